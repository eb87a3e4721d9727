// The bullet and bomb passes: every projectile is settled by the first test that fires on
// it, in a fixed order of tests.
#include <string>

#include "actors/bomba_mc.h"
#include "actors/bullet.h"
#include "runtime/effect_slot.h"
#include "runtime/hit_steps.h"
#include "runtime/level.h"

namespace commando {
namespace {

// A bullet has flown its course after this many frames, whoever fired it.
constexpr int kBulletRange = 20;
// A bomb explodes where it lies after this many frames.
constexpr int kBombRange = 30;
bool held(const Level& level) {
    return level.my_bullets != nullptr;
}

bool overlaps(const pf::DisplayObject& a, const pf::DisplayObject* b) {
    return b && a.hitTestObject(*b);
}

void barrelStep(Level& level, Bullet& bullet) {
    for (level.sayi_barrel = 1; level.sayi_barrel <= level.total_barrel; ++level.sayi_barrel) {
        level.my_barrels = level.myBackground->getChildByName(level.barrelName(level.sayi_barrel));
        pf::DisplayObject* barrel = level.my_barrels;
        if (!held(level) || !overlaps(bullet, barrel) || !barrel->visible()) continue;
        fillSlot(level.slots.boom, "boomMc", *level.myBackground, barrel->x() + barrel->width() / 2,
                 barrel->y() + barrel->height() / 2);
        barrel->setVisible(false);
        consumeBullet(level);
    }
}

// A block stops bullets whether it is drawn or not.
void blockStep(Level& level, Bullet& bullet) {
    for (level.sayi_block = 1; level.sayi_block <= level.total_block; ++level.sayi_block) {
        level.my_blocks = level.myBackground->getChildByName(level.blockName(level.sayi_block));
        if (held(level) && overlaps(bullet, level.my_blocks)) consumeBullet(level);
    }
}

}  // namespace

void consumeBullet(Level& level) {
    level.offFrame("bulletHitControl");
    level.bulletContainer->removeChild(level.my_bullets);
    level.my_bullets = nullptr;
}

void Level::bulletHitControl() {
    if (!bulletContainer) return;
    const HitConfig& rules = config.hits;
    // By index, counting afresh each time: the bullet behind one taken out moves into its
    // place and waits for a later pass.
    for (int i = 0; i < bulletContainer->numChildren(); ++i) {
        const pf::DisplayPtr keep = bulletContainer->childAt(i);
        auto* bullet = dynamic_cast<Bullet*>(keep.get());
        my_bullets = bullet;
        if (!bullet) continue;
        if (bullet->range >= kBulletRange) consumeBullet(*this);
        forEachProp([this, bullet](Prop& prop) { prop.takeBullet(*this, *bullet); });
        barrelStep(*this, *bullet);
        blockStep(*this, *bullet);
        if (rules.heliStep) hitHelicopter(*this, *bullet);
        hitFigures(*this, *bullet);
    }
    my_bullets = nullptr;
}

void Level::bombHitControl() {
    if (!bombContainer) return;
    for (int i = 0; i < bombContainer->numChildren(); ++i) {
        const pf::DisplayPtr keep = bombContainer->childAt(i);
        my_bombs = keep.get();
        const auto* bomb = dynamic_cast<const bombaMc*>(my_bombs);
        if (!bomb || bomb->range < kBombRange) continue;
        fillSlot(slots.boom, "boomMc", *myBackground, my_bombs->x(), my_bombs->y());
        bombContainer->removeChild(my_bombs);
        offFrame("bombHitControl");
    }
    my_bombs = nullptr;
}

}  // namespace commando
