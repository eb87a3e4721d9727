#include "endless/endless_config.h"

#include "endless/spawner.h"

namespace commando {
namespace {

LevelConfig build() {
    using S = LevelSound;
    return {
        .map = "maps/bolum_07.tmj",
        .totalBarrel = 2,
        .totalBlock = 29,
        // No pain sounds of its own: a wound builds the four cries when it needs one. No lost
        // panel, so no fail jingle either.
        .sounds = {S::reloadRifle, S::rifle, S::winner, S::jump, S::drums},
        .bombContainer = true,
        // The kinds the spawner drops, and no other.
        .volumeKinds = droppedKinds(),
        .clamps = {.top = true, .bottom = true, .left = true},
        .controls = {.jump = JumpKind::twiceNoDust},
        // Every death is the plain explosion, without a cry.
        .hits = {.plainDeaths = true},
    };
}

}  // namespace

const LevelConfig& endlessConfig() {
    static const LevelConfig config = build();
    return config;
}

}  // namespace commando
