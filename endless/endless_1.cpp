#include "endless/endless_1.h"

#include <cstdint>

#include "actors/chain_saw_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/terror_mc.h"
#include "endless/endless_config.h"
#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/art/tiled_map.h"
#include "platform/module.h"
#include "runtime/script/script_actions.h"

namespace commando {
namespace {

pf::TextField* numberField(const pf::Container& root, const std::string& name) {
    const auto* plate = root.childAs<pf::Clip>(name);
    return plate ? plate->childAs<pf::TextField>("number") : nullptr;
}

}  // namespace

Endless1::Endless1()
    : Level(endlessConfig()),
      traceKey_("endless@" + std::to_string(reinterpret_cast<uintptr_t>(this))) {
    // Level 7's map, whose world the run is fought on, carries the score plates in a layer
    // that only this module shows.
    pf::art::TiledMap::load(pf::App::get().assetPath(config.map))
        .populate(*this, "endless", pf::art::library());
    scoreText = numberField(*this, "scoreText");
    bestText = numberField(*this, "bestText");
    setUp();
    // A new run. Like the counts, it waits for the next flush, the run's first removal.
    sharedData->set("score", int64_t{0});
    addRunTracer();
}

Endless1::~Endless1() {
    if (pf::App::exists()) pf::App::get().removeTracer(traceKey_);
}

// Level 7's first wave, with a rifleman where level 7 has its flame-thrower.
void Endless1::scenerio() {
    spawn<terrorMc>(figures(), 3333, 150);
    spawn<kelAdamMc>(figures(), 4800, 200);
    spawn<terrorMc>(figures(), 2550, 300);
    spawn<chainSawMc>(figures(), 850, 1230);
    armRefill(1);
}

// Two children are the commando and one enemy: top up to two. Nothing else adds figures,
// so once fewer are left the test never holds again.
void Endless1::armRefill(int which) {
    scenario.chain(
        {{"refill_" + std::to_string(which), [this] { return insContainer->numChildren() == 2; },
          [this] { selectEnemy(); }}},
        [this, which] { armRefill(which == 1 ? 2 : 1); });
}

void Endless1::selectEnemy() {
    lastDraw_ = drawEnemy(*this);
    ++draws_;
    if (lastDraw_.kind != 0) ++spawns_;
    dropEnemy(*this, lastDraw_);
}

}  // namespace commando

COMMANDO_MODULE(commando::Endless1)
