// The per-level steps of a figure's pass: stakes, the vertical camera follow, the fall death
// and the water's splash check, each where its level's hooks ask for it.
#include "platform/art/library.h"
#include "runtime/level.h"
#include "runtime/physics_hooks_config.h"

namespace commando {
namespace {

// A stake harms only a commando coming down on it from more than this above its top.
constexpr double kStakeDrop = 50;
constexpr double kSplashLeft = 200;
constexpr double kSplashUp = 150;

void stakeKill(Level& level) {
    Figure& hero = *level.commando;
    level.blood = pf::art::library().create("bloodMc");
    hero.setVisible(false);
    level.myBackground->addChild(level.blood);
    level.blood->setPosition(hero.x(), hero.y());
    if (level.orvelScreamSound) {
        if (auto channel = level.orvelScreamSound->play()) level.commandoSoundChannel = channel;
    }
    hero.isDead = true;
}

// Every pass looks at the commando, whoever the pass is for: enemies walk over stakes unhurt.
void stakes(Level& level, const PhysicsHooks& hooks) {
    Figure& hero = *level.commando;
    for (const std::string& name : hooks.stakes) {
        const pf::DisplayObject* stake = level.myBackground->getChildByName(name);
        if (!stake || hero.isDead) continue;
        if (stake->hitTestObject(hero) && stake->y() > hero.y() + kStakeDrop) stakeKill(level);
    }
}

void follow(Level& level, const CameraFollow& camera) {
    const Figure& hero = *level.commando;
    level.commandoPoint = hero.localToGlobal({0, 0});
    if (hero.y() < camera.limit && !hero.isDead) {
        World& world = *level.myBackground;
        world.setY(world.y() - (level.commandoPoint.y - camera.anchor));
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

void splashControl(Level& level, Figure& figure) {
    if (level.water && !figure.isDead) {
        const bool inWater = figure.hitTestObject(*level.water);
        if (inWater && figure.splashIzin) {
            figure.splashIzin = false;
            if (level.splashSound) level.splashSound->play();
            level.splash = pf::art::library().create("splashMc");
            level.splashContainer->addChild(level.splash);
            level.splash->setPosition(figure.x() - kSplashLeft, figure.y() - kSplashUp);
        } else if (!inWater) {
            figure.splashIzin = true;
        }
    }
    pf::ClipPtr& latest = level.splash;
    if (latest && latest->parent() == level.splashContainer.get() &&
        latest->currentFrame() == latest->totalFrames()) {
        level.splashContainer->removeChild(latest.get());
    }
}

}  // namespace

void Level::beforeBlast(Figure& /*figure*/) {
    const PhysicsHooks& hooks = physicsHooks(config.number);
    if (!hooks.stakes.empty()) stakes(*this, hooks);
}

void Level::afterRemoval(Figure& figure) {
    const PhysicsHooks& hooks = physicsHooks(config.number);
    if (hooks.follow) follow(*this, *hooks.follow);
    if (hooks.fallDepth) fallDeath(*this, figure, *hooks.fallDepth);
}

void Level::afterPhysics(Figure& figure) {
    if (physicsHooks(config.number).splash && splashContainer) splashControl(*this, figure);
}

}  // namespace commando
