// The death table: the effect a killed figure leaves, chosen by whether it had a health
// clip and by the kind its name tags.
#include "actors/kind.h"
#include "runtime/combat/hit_steps.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/level.h"
#include "runtime/sound/pain_sound.h"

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

// The effects a health clip is drawn with: the others are for figures without one.
bool drawnWithHealth(DeathEffect effect) {
    return effect == DeathEffect::chainDie || effect == DeathEffect::deccalDie ||
           effect == DeathEffect::holo;
}

// False for the figures that get the plain explosion: those of no kind, of a kind without an
// effect of its own, or whose health clip does not match their effect's.
bool showNamedDeath(Level& level, const Figure& f, bool hadHealth) {
    const KindRow* row = rowTagged(f.name());
    if (!row || row->death == DeathEffect::boom || drawnWithHealth(row->death) != hadHealth)
        return false;
    pf::Container& world = *level.myBackground;
    switch (row->death) {
        case DeathEffect::chainDie:
            fillSlot(level.slots.chainDie, "chainDieMc", world, f.x(), f.y() - kRaised)
                .setScaleX(f.scaleX());
            return true;
        case DeathEffect::deccalDie:
            fillSlot(level.slots.deccalDie, "deccalDieMc", world, f.x(), f.y())
                .setScaleX(f.scaleX());
            return true;
        case DeathEffect::holo:
            if (!level.config.hits.tankHologram) return false;
            fillSlot(level.slots.holo, "holoMc", world, f.x() + kWreckRight, f.y() + kWreckDown);
            return true;
        case DeathEffect::bones:
            showBones(level, f);
            return true;
        case DeathEffect::kanEffect:
            fillSlot(level.slots.kanEffect, "kanEffectMc", world, f.x(), f.y());
            return true;
        case DeathEffect::kilicliDie:
            // The swordsman falls the other way.
            fillSlot(level.slots.kilicliDie, "kilicliDieMc", world, f.x(), f.y() - kRaised)
                .setScaleX(-f.scaleX());
            return true;
        case DeathEffect::boom:
            break;
    }
    return false;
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
