#include "endless/spawner.h"

#include <memory>

#include "actors/bombali_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/mini_mc.h"
#include "actors/terror_mc.h"
#include "platform/random.h"
#include "runtime/level.h"

namespace commando {
namespace {

constexpr int kDraws = 10;
constexpr double kLeftOverhang = 100;
constexpr double kDropY = -300;

using Drop = void (*)(Level&, double x);

template <class K>
void drop(Level& level, double x) {
    level.spawn<K>(*level.insContainer, x, kDropY);
}

// Index = the draw; 0 is the empty draw.
constexpr Drop kDrops[kDraws] = {
    nullptr,         drop<terrorMc>,       drop<kelAdamMc>, drop<chainSawMc>, drop<deccalMc>,
    drop<kilicliMc>, drop<bomberTerrorMc>, drop<bombaliMc>, drop<jetMc>,      drop<miniMc>,
};

}  // namespace

SpawnDraw drawEnemy(const Level& level) {
    SpawnDraw d;
    d.kind = static_cast<int>(pf::random() * kDraws);
    // Truncated toward zero, as the left overhang can make it negative.
    d.x = static_cast<int>(pf::random() * level.myBackground->width() - kLeftOverhang);
    return d;
}

void dropEnemy(Level& level, const SpawnDraw& draw) {
    if (draw.kind <= 0 || draw.kind >= kDraws) return;
    kDrops[draw.kind](level, draw.x);
}

}  // namespace commando
