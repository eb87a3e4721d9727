// Bullets on the helicopter and on the figures: a hit on a health clip's earlier frame
// wounds, any other hit kills.
#include <algorithm>

#include "actors/bullet.h"
#include "runtime/combat/bullet_targets.h"
#include "runtime/combat/hit_steps.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/level.h"
#include "runtime/sound/pain_sound.h"

namespace commando {
namespace {

bool held(const Level& level) {
    return level.cursors.my_bullets != nullptr;
}

// The commando's shots hurt everyone but him; every other shot hurts only him.
bool mayHit(const Bullet& bullet, const Figure& figure) {
    const bool mine = bullet.name() == "comBullet";
    const bool him = figure.name() == "commando";
    return mine != him;
}

// A splash where the bullet struck, turned with the one it struck, and a cry.
void wound(Level& level, pf::Clip& health, const Bullet& bullet, double facing) {
    health.nextFrame();
    fillSlot(level.slots.kan, "kanMc", *level.myBackground, bullet.x(), bullet.y())
        .setScaleX(facing);
    consumeBullet(level);
    playPainSound(level.sounds);
}

void hitFigure(Level& level, Figure& figure, const Bullet& bullet) {
    auto* health = figure.childAs<pf::Clip>("health");
    if (health && !onLastFrame(*health)) {
        wound(level, *health, bullet, figure.scaleX());
        return;
    }
    showDeath(level, figure, health != nullptr);
    figure.setVisible(false);
    consumeBullet(level);
    figure.isDead = true;
}

}  // namespace

void hitHelicopter(Level& level, Bullet& bullet) {
    const FigurePtr heli = level.roster[Kind::heli];
    if (!held(level) || !heli || heli->parent() != level.heliContainer.get()) return;
    auto* body = heli->childAs<pf::Clip>("heliInto");
    if (!body || !bullet.hitTestObject(*body)) return;
    if (bullet.name() == "heliBullet" && !level.config.hits.heliHitByOwnBullets) {
        return;
    }
    auto* health = body->childAs<pf::Clip>("health");
    if (!health) return;
    if (!onLastFrame(*health)) {
        wound(level, *health, bullet, heli->scaleX());
        return;
    }
    fillSlot(level.slots.boom, "boomMc", *level.myBackground, heli->x(), heli->y());
    heli->setVisible(false);
    consumeBullet(level);
    heli->isDead = true;
    level.heliContainer->removeChild(heli.get());
}

void hitFigures(Level& level, Bullet& bullet, BulletTargets& targets) {
    // Only the figures whose ghost the bullet overlaps can take it; the loop visits those and
    // ends where the full loop does.
    int end = 0;
    if (held(level)) {
        for (const int i : targets.figures()) {
            if (!held(level)) break;
            level.cursors.insSay = i;
            end = i + 1;
            level.cursors.ins = std::dynamic_pointer_cast<Figure>(level.insContainer->childAt(i));
            Figure* figure = level.cursors.ins.get();
            // A hidden figure is dead or out of play: it takes no bullet, whatever its flags.
            if (!figure || !figure->visible()) continue;
            if (!figure->ghost || !bullet.hitTestObject(*figure->ghost)) continue;
            if (mayHit(bullet, *figure)) hitFigure(level, *figure, bullet);
        }
    }
    level.cursors.insSay = std::max(end, level.insContainer->numChildren());
    level.cursors.ins.reset();
}

}  // namespace commando
