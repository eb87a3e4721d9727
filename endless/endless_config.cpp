#include "endless/endless_config.h"

namespace commando {
namespace {

LevelConfig build() {
    using S = LevelSound;
    using K = Kind;
    LevelConfig c;
    // Outside 1 ... 20, so every per-level table gives its endless row.
    c.number = 0;
    c.map = "maps/bolum_07.tmj";
    c.totalBarrel = 2;
    c.totalBlock = 29;
    // No pain sounds of its own: a wound builds the four cries when it needs one. No lost
    // panel, so no fail jingle either.
    c.sounds = {S::reloadRifle, S::rifle, S::winner, S::jump, S::drums};
    c.bombContainer = true;
    c.volumeKinds = {K::terror,       K::kelAdam, K::chainSaw, K::deccal, K::kilicli,
                     K::bomberTerror, K::bombali, K::jet,      K::mini};
    c.clamps = {true, true, true, true};
    return c;
}

}  // namespace

const LevelConfig& endlessConfig() {
    static const LevelConfig config = build();
    return config;
}

}  // namespace commando
