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
#include "runtime/script_actions.h"

namespace commando {
namespace {

constexpr int kDraws = 10;
constexpr double kLeftOverhang = 100;
constexpr double kDropY = -300;

using Drop = void (*)(Level&, double x);

template <class K>
void drop(FigurePtr Level::*field, Level& level, double x) {
    spawn<K>(level.*field, *level.insContainer, x, kDropY);
}

// Index = the draw; 0 is the empty draw.
constexpr Drop kKinds[kDraws] = {
    nullptr,
    [](Level& l, double x) { drop<terrorMc>(&Level::terror, l, x); },
    [](Level& l, double x) { drop<kelAdamMc>(&Level::kelAdam, l, x); },
    [](Level& l, double x) { drop<chainSawMc>(&Level::chainSaw, l, x); },
    [](Level& l, double x) { drop<deccalMc>(&Level::deccal, l, x); },
    [](Level& l, double x) { drop<kilicliMc>(&Level::kilicli, l, x); },
    [](Level& l, double x) { drop<bomberTerrorMc>(&Level::bomberTerror, l, x); },
    [](Level& l, double x) { drop<bombaliMc>(&Level::bombali, l, x); },
    [](Level& l, double x) { drop<jetMc>(&Level::jet, l, x); },
    [](Level& l, double x) { drop<miniMc>(&Level::mini, l, x); },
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
    kKinds[draw.kind](level, draw.x);
}

}  // namespace commando
