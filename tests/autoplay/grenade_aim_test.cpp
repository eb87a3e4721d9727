// The scripted player aims grenades by where they burst: its model of the flight must agree
// with the launcher's grenades, thrown over a floor, up, level and down, facing either way,
// bursting in the air or after landing. One throw per level: a burst near him kills him.
#include <gtest/gtest.h>

#include <memory>

#include "actors/bomba_mc.h"
#include "runtime/combat/grenade_launcher.h"
#include "tests/runtime/level_fixture.h"
#include "tools/autoplay/grenade_aim.h"

namespace autoplay_testing {
namespace {

using autoplay::burstPoint;
using autoplay::Sight;

constexpr double kFloor = 600;
constexpr double kHeroY = kFloor - 60;

class FloorLauncherLevel : public commando::LauncherLevel {
  public:
    FloorLauncherLevel() : LauncherLevel(config()) {
        using namespace runtime_testing;
        myBackground->addChild(box("extent", 0, 0, 20000, 1));
        myBackground->addChild(figure("commando", 5000, kHeroY));
        myBackground->addChild(obstacle("block_1", 0, kFloor, 20000, 100));
        setUp();
    }

  private:
    static commando::LevelConfig config() {
        commando::LevelConfig c = runtime_testing::counts(8, 0, 1);
        c.map.clear();
        return c;
    }
    void scenerio() override {}
};

struct Throw {
    double aim;
    double facing;
};

class GrenadeAimTest : public runtime_testing::LevelTest,
                       public ::testing::WithParamInterface<Throw> {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        launcher = std::make_shared<FloorLauncherLevel>();
        stage().addChild(launcher);
        ticks(3);
    }
    void TearDown() override {
        stage().removeChild(launcher.get());
        launcher.reset();
        LevelTest::TearDown();
    }

    // Throws with this aim and follows the grenade to its last frame before the burst.
    pf::Point burstOf(double aim, double facing) {
        commando::Level& l = *launcher;
        l.commando->setScaleX(facing);
        l.weapon.rifle->setRotation(aim);
        // Tapped as a player taps, until the launcher is ready.
        pf::Event tap(pf::ev::tap);
        while (l.bombContainer->numChildren() == 0) {
            ticks(1);
            l.shoot_rifle(tap);
        }
        auto grenade = std::dynamic_pointer_cast<commando::bombaMc>(l.bombContainer->childAt(0));
        pf::Point last{grenade->x(), grenade->y()};
        // It bursts after its 30th push; a while longer is a fault of its own.
        for (int frame = 0; grenade->parent() && frame < 60; ++frame) {
            last = {grenade->x(), grenade->y()};
            ticks(1);
        }
        EXPECT_EQ(grenade->parent(), nullptr) << "the grenade never burst";
        ticks(5);
        return last;
    }

    std::shared_ptr<FloorLauncherLevel> launcher;
};

TEST_P(GrenadeAimTest, TheModelBurstsWhereTheLaunchersGrenadeDoes) {
    const commando::Figure& hero = *launcher->commando;
    Sight s;
    s.x = hero.x();
    s.y = hero.y();
    const pf::DisplayObject* floor = launcher->myBackground->getChildByName("block_1");
    s.blocks = {floor->getBounds(launcher->myBackground.get())};
    const pf::Point model = burstPoint(s, GetParam().aim, GetParam().facing);
    const pf::Point real = burstOf(GetParam().aim, GetParam().facing);
    EXPECT_NEAR(model.x, real.x, 10);
    EXPECT_NEAR(model.y, real.y, 10);
}

INSTANTIATE_TEST_SUITE_P(Aims, GrenadeAimTest,
                         ::testing::Values(Throw{-29, 1}, Throw{-15, 1}, Throw{0, 1}, Throw{19, 1},
                                           Throw{-29, -1}, Throw{-8, -1}, Throw{10, -1}));

}  // namespace
}  // namespace autoplay_testing
