// How the bullet pass differs between levels; the bomb pass is the same everywhere.
#pragma once

namespace commando {

struct HitConfig {
    // The helicopter in `heli` is tested between the blocks and the figures.
    bool heliStep = false;
    // The helicopter's own bullets hurt it too.
    bool heliHitByOwnBullets = false;
    // A tank dies into `holoMc`.
    bool tankHologram = false;
    // Every death is the plain explosion, without a cry.
    bool plainDeaths = false;

    bool operator==(const HitConfig&) const = default;
};

}  // namespace commando
