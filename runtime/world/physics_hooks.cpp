// The config's steps of a figure's pass: the vertical camera follow and the fall death.
#include "runtime/level.h"

namespace commando {
namespace {

void follow(Level& level, const CameraFollow& camera) {
    const Figure& hero = *level.commando;
    level.controls.commandoPoint = hero.localToGlobal({0, 0});
    if (hero.y() < camera.limit && !hero.isDead) {
        World& world = *level.myBackground;
        world.setY(world.y() - (level.controls.commandoPoint.y - camera.anchor));
    }
}

// Nothing is hidden and nothing plays: the removal step takes the figure away later.
void fallDeath(Level& level, Figure& figure, double depth) {
    Figure& hero = *level.commando;
    if (hero.y() > depth && !hero.isDead) hero.isDead = true;
    if (figure.parent() == level.insContainer.get() && figure.y() > depth && !figure.isDead) {
        figure.isDead = true;
    }
}

}  // namespace

void Level::followAndFall(Figure& figure) {
    const PhysicsHooks& hooks = config.hooks;
    if (hooks.follow) follow(*this, *hooks.follow);
    if (hooks.fallDepth) fallDeath(*this, figure, *hooks.fallDepth);
}

}  // namespace commando
