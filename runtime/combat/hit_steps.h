// The steps of the bullet pass on the bullet it holds in `my_bullets`; a step that fires
// consumes that bullet, and the later steps then find none.
#pragma once

namespace commando {

class Bullet;
class BulletTargets;
class Figure;
class Level;

// Takes the held bullet out of its container, lets go of it, and takes the pass off the
// frame event; the frame loop's rules leave the next frame without a pass.
void consumeBullet(Level& level);

// The helicopter in `heli`, while it is in heliContainer.
void hitHelicopter(Level& level, Bullet& bullet);

// The figures of insContainer in child order, by the friend/foe rule; the first one hit
// takes the bullet. Only those `targets` finds for the bullet are tested.
void hitFigures(Level& level, Bullet& bullet, BulletTargets& targets);

// The death effect the figure's name picks, and the cry that goes with it.
void showDeath(Level& level, const Figure& figure, bool hadHealth);

}  // namespace commando
