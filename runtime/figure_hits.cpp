// Bullets on the helicopter and on the figures: a hit on a health clip's earlier frame
// wounds, any other hit kills.
#include "actors/bullet.h"
#include "runtime/effect_slot.h"
#include "runtime/hit_steps.h"
#include "runtime/level.h"
#include "runtime/pain_sound.h"

namespace commando {
namespace {

bool held(const Level& level) {
    return level.my_bullets != nullptr;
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

void hitFigures(Level& level, Bullet& bullet) {
    for (level.insSay = 0; level.insSay < level.insContainer->numChildren(); ++level.insSay) {
        level.ins = std::dynamic_pointer_cast<Figure>(level.insContainer->childAt(level.insSay));
        Figure* figure = level.ins.get();
        // A hidden figure is dead or out of play: it takes no bullet, whatever its flags.
        if (!held(level) || !figure || !figure->visible()) continue;
        if (!figure->ghost || !bullet.hitTestObject(*figure->ghost)) continue;
        if (mayHit(bullet, *figure)) hitFigure(level, *figure, bullet);
    }
    level.ins.reset();
}

}  // namespace commando
