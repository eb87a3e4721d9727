// The bullet and bomb passes: every projectile is settled by the first test that fires on
// it, in a fixed order of tests.
#include <algorithm>
#include <vector>

#include "actors/bomba_mc.h"
#include "actors/bullet.h"
#include "runtime/combat/bullet_targets.h"
#include "runtime/combat/hit_steps.h"
#include "runtime/effects/effect_slot.h"
#include "runtime/level.h"

namespace commando {
namespace {

// A bullet has flown its course after this many frames, whoever fired it.
constexpr int kBulletRange = 20;
// A bomb explodes where it lies after this many frames.
constexpr int kBombRange = 30;
bool held(const Level& level) {
    return level.cursors.my_bullets != nullptr;
}

bool overlaps(const pf::DisplayObject& a, const pf::DisplayObject* b) {
    return b && a.hitTestObject(*b);
}

// Barrel or block number n as the world finds it.
using Obstacle = pf::DisplayObject* (BulletTargets::*)(int);

// The loop over the obstacles numbered 1 to `count`. Only those in `near` can take the bullet,
// so only they are visited; the loop ends where the full one does, past the last and holding
// it.
template <class Test>
void eachNear(Level& level, BulletTargets& targets, const std::vector<int>& near, Obstacle at,
              int count, int& cursor, pf::DisplayObject*& current, const Test& test) {
    for (const int n : near) {
        if (!held(level)) break;
        cursor = n;
        current = (targets.*at)(cursor);
        test(current);
    }
    if (count >= 1) current = (targets.*at)(count);
    cursor = std::max(count, 0) + 1;
}

const std::vector<int> kNone;

void barrelStep(Level& level, Bullet& bullet, BulletTargets& targets) {
    eachNear(level, targets, held(level) ? targets.barrels() : kNone, &BulletTargets::barrel,
             level.total_barrel, level.cursors.sayi_barrel, level.cursors.my_barrels,
             [&level, &bullet](pf::DisplayObject* barrel) {
                 if (!overlaps(bullet, barrel) || !barrel->visible()) return;
                 fillSlot(level.slots.boom, "boomMc", *level.myBackground,
                          barrel->x() + barrel->width() / 2, barrel->y() + barrel->height() / 2);
                 barrel->setVisible(false);
                 consumeBullet(level);
             });
}

// A block stops bullets whether it is drawn or not.
void blockStep(Level& level, Bullet& bullet, BulletTargets& targets) {
    eachNear(level, targets, held(level) ? targets.blocks() : kNone, &BulletTargets::block,
             level.total_block, level.cursors.sayi_block, level.cursors.my_blocks,
             [&level, &bullet](pf::DisplayObject* block) {
                 if (overlaps(bullet, block)) consumeBullet(level);
             });
}

}  // namespace

void consumeBullet(Level& level) {
    level.offFrame("bulletHitControl");
    level.bulletContainer->removeChild(level.cursors.my_bullets);
    level.cursors.my_bullets = nullptr;
}

void Level::takeHeldBullet() {
    consumeBullet(*this);
}

void Level::bulletHitControl() {
    if (!bulletContainer) return;
    const HitConfig& rules = config.hits;
    BulletTargets& targets = targets_;
    // Whatever ran since the world step may have moved an obstacle.
    targets.forget();
    // By index, counting afresh each time: the bullet behind one taken out moves into its
    // place and waits for a later pass.
    for (int i = 0; i < bulletContainer->numChildren(); ++i) {
        const pf::DisplayPtr keep = bulletContainer->childAt(i);
        auto* bullet = dynamic_cast<Bullet*>(keep.get());
        cursors.my_bullets = bullet;
        if (!bullet) continue;
        if (bullet->range >= kBulletRange) consumeBullet(*this);
        forEachProp([this, bullet](Prop& prop) { prop.takeBullet(*this, *bullet); });
        if (held(*this)) targets.aim(*bullet);
        barrelStep(*this, *bullet, targets);
        blockStep(*this, *bullet, targets);
        if (rules.heliStep) hitHelicopter(*this, *bullet);
        hitFigures(*this, *bullet, targets);
        // A hit changes what the next bullet meets.
        if (!held(*this)) targets.forget();
    }
    cursors.my_bullets = nullptr;
}

void Level::bombHitControl() {
    if (!bombContainer) return;
    for (int i = 0; i < bombContainer->numChildren(); ++i) {
        const pf::DisplayPtr keep = bombContainer->childAt(i);
        cursors.my_bombs = keep.get();
        const auto* bomb = dynamic_cast<const bombaMc*>(cursors.my_bombs);
        if (!bomb || bomb->range < kBombRange) continue;
        fillSlot(slots.boom, "boomMc", *myBackground, cursors.my_bombs->x(), cursors.my_bombs->y());
        bombContainer->removeChild(cursors.my_bombs);
        offFrame("bombHitControl");
    }
    cursors.my_bombs = nullptr;
}

}  // namespace commando
