#include "endless/endless_config.h"

namespace commando {
namespace {

LevelConfig build() {
    using S = LevelSound;
    using K = Kind;
    return {
        .map = "maps/endless_1.tmj",
        .totalBarrel = 2,
        .totalBlock = 29,
        // No pain sounds of its own: a wound builds the four cries when it needs one. No lost
        // panel, so no fail jingle either.
        .sounds = {S::reloadRifle, S::rifle, S::winner, S::jump, S::drums},
        .bombContainer = true,
        .volumeKinds = {K::terror, K::kelAdam, K::chainSaw, K::deccal, K::kilicli, K::bomberTerror,
                        K::bombali, K::jet, K::mini},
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
