// The death table: the effect a killed figure leaves, chosen by whether it had a health
// clip and by its name.
#include <string>

#include "runtime/effect_slot.h"
#include "runtime/hit_steps.h"
#include "runtime/level.h"
#include "runtime/pain_sound.h"

namespace commando {
namespace {

// Where the swordsmen's and the chainsaw man's deaths are drawn from, above the origin.
constexpr double kRaised = 50;
// The tank's wreck lies off its origin.
constexpr double kWreckRight = 300;
constexpr double kWreckDown = 320;

// The bones keep the head the rifleman wore.
void showBones(Level& level, const Figure& figure) {
    pf::Clip& bones = fillSlot(level.slots.kemikEffect, "kemikEffectMc", *level.myBackground,
                               figure.x(), figure.y());
    auto* head = figure.childAs<pf::Clip>("kafa");
    auto* boneHead = bones.childAs<pf::Clip>("kafa");
    if (head && boneHead) boneHead->gotoAndStop(head->currentFrame());
}

// The rows with a named effect; false for the names that get the plain explosion.
bool showNamedDeath(Level& level, const Figure& f, bool hadHealth) {
    const std::string& name = f.name();
    pf::Container& world = *level.myBackground;
    if (hadHealth) {
        if (name == "chainSaw") {
            fillSlot(level.slots.chainDie, "chainDieMc", world, f.x(), f.y() - kRaised)
                .setScaleX(f.scaleX());
        } else if (name == "deccal") {
            fillSlot(level.slots.deccalDie, "deccalDieMc", world, f.x(), f.y())
                .setScaleX(f.scaleX());
        } else if (name == "tank" && level.config.hits.tankHologram) {
            fillSlot(level.slots.holo, "holoMc", world, f.x() + kWreckRight, f.y() + kWreckDown);
        } else {
            return false;
        }
        return true;
    }
    if (name == "terror") {
        showBones(level, f);
    } else if (name == "kelAdam") {
        fillSlot(level.slots.kanEffect, "kanEffectMc", world, f.x(), f.y());
    } else if (name == "kilicli" || name == "kilicliSab") {
        // The swordsman falls the other way.
        fillSlot(level.slots.kilicliDie, "kilicliDieMc", world, f.x(), f.y() - kRaised)
            .setScaleX(-f.scaleX());
    } else {
        return false;
    }
    return true;
}

}  // namespace

void showDeath(Level& level, const Figure& figure, bool hadHealth) {
    if (!level.config.hits.plainDeaths && showNamedDeath(level, figure, hadHealth)) {
        playPainSound(level.sounds);
        return;
    }
    // The explosion makes its own sound and, as the newest blast, kills what it touches.
    fillSlot(level.slots.boom, "boomMc", *level.myBackground, figure.x(), figure.y());
}

}  // namespace commando
