// How the bullet pass differs between levels; the bomb pass is the same everywhere.
#pragma once

namespace commando {

struct HitConfig {
    // Level 2's gate switches `dm1` and `dm2` take the commando's bullets.
    bool switches = false;
    // The helicopter in `heli` is tested between the blocks and the figures.
    bool heliStep = false;
    // Level 11: the helicopter's own bullets hurt it too.
    bool heliHitByOwnBullets = false;
    // Level 14: a tank dies into `holoMc`.
    bool tankHologram = false;
    // The endless mode: every death is the plain explosion, without a cry.
    bool plainDeaths = false;
};

// Levels 1 ... 20; any other number is the endless mode.
const HitConfig& hitConfig(int levelNumber);

}  // namespace commando
