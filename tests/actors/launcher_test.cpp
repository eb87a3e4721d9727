// The grenade launcher of levels 8, 9 and 13: a tap throws only while the launcher shows its
// frame 1, and the grenade flies along the aim by its own force until range 30.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/bomba_mc.h"
#include "runtime/combat/grenade_launcher.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::bombaMc;

constexpr const char* kThrowSound = "sesler/madde/23.mp3";

// Level 8 built in code: the commando on a floor, the launcher mounted on him.
class LauncherFixture : public commando::LauncherLevel {
  public:
    LauncherFixture() : LauncherLevel(withoutMap()) {
        myBackground->addChild(runtime_testing::box("extent", 0, 0, 20000, 1));
        myBackground->addChild(figure("commando", 1000, kHeroY));
        myBackground->addChild(obstacle("block_1", 0, kFloor, 20000, 100));
        setUp();
    }

  private:
    static commando::LevelConfig withoutMap() {
        commando::LevelConfig c = counts(8, 0, 1);
        c.map.clear();
        return c;
    }
    void scenerio() override {}
};

class LauncherTest : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        launcherLevel = std::make_shared<LauncherFixture>();
        stage().addChild(launcherLevel);
        ticks(3);
    }
    void TearDown() override {
        stage().removeChild(launcherLevel.get());
        launcherLevel.reset();
        ActorTest::TearDown();
    }
    commando::LauncherLevel& l() const { return *launcherLevel; }
    void tap() {
        pf::Event e(pf::ev::tap);
        l().shoot_rifle(e);
    }
    std::shared_ptr<bombaMc> grenade() const {
        if (l().bombContainer->numChildren() == 0) return nullptr;
        return std::dynamic_pointer_cast<bombaMc>(l().bombContainer->childAt(0));
    }

    std::shared_ptr<LauncherFixture> launcherLevel;
};

TEST_F(LauncherTest, TheCommandoCarriesTheLauncher) {
    ASSERT_NE(l().weapon.rifle, nullptr);
    EXPECT_EQ(l().weapon.rifle->totalFrames(), pf::art::library().symbol("launcherMc").frames);
    EXPECT_EQ(l().weapon.rifle->parent(), l().commando.get());
    EXPECT_TRUE(l().weapon.rifle->isPlaying());
    // The symbol means the rifle again once the level is set up.
    EXPECT_EQ(pf::art::library().create("rifleMc")->totalFrames(),
              pf::art::library().symbol("rifleMc").frames);
}

class LauncherFrameTest : public LauncherTest, public ::testing::WithParamInterface<int> {};

TEST_P(LauncherFrameTest, ATapThrowsOnlyOnTheLaunchersFrameOne) {
    const bool throws = GetParam() == 1;
    l().weapon.rifle->gotoAndStop(GetParam());
    mark();
    tap();
    EXPECT_TRUE(l().weapon.rifle->isPlaying()) << "every tap plays it";
    EXPECT_EQ(l().bombContainer->numChildren(), throws ? 1 : 0);
    EXPECT_EQ(plays(kThrowSound), throws ? 1 : 0);
    EXPECT_EQ(l().slots.spare != nullptr, throws);
    EXPECT_EQ(l().weapon.rifleMaxBullet, 20) << "no magazine";
}

INSTANTIATE_TEST_SUITE_P(Frames, LauncherFrameTest, ::testing::Values(1, 2, 7, 12));

TEST_F(LauncherTest, FacingEitherWayTheGrenadeFliesAlongTheAimByItsForceAndExplodesAt30) {
    for (const double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        l().commando->setScaleX(facing);
        ticks(1);
        while (l().weapon.rifle->currentFrame() != 1) ticks(1);
        const pf::DisplayObject& muzzle = *l().weapon.riflePoint;
        const double startX = l().commando->x() + facing * muzzle.x();
        const double startY = l().commando->y() + muzzle.y();
        tap();
        auto g = grenade();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->x(), startX);
        EXPECT_EQ(g->y(), startY);
        EXPECT_EQ(g->force, 30);
        EXPECT_EQ(g->rotation(), facing * l().weapon.rifle->rotation());
        // Level aim: each frame takes it on by the force left after that frame's one less,
        // 29, 28, ... until it lands on the block below on frame 10 and lies there.
        constexpr double kAhead[] = {29, 57, 84, 110, 135, 159, 182, 204, 225, 225};
        constexpr double kDrop[] = {0, 0, 0, 0, 0, 1, 3, 6, 10, 12};
        for (int frame = 1; frame <= 30; ++frame) {
            ticks(1);
            const int i = std::min(frame, 10) - 1;
            ASSERT_EQ(g->x(), startX + facing * kAhead[i]) << "frame " << frame;
            ASSERT_EQ(g->y(), startY + kDrop[i]) << "frame " << frame;
            ASSERT_EQ(g->range, frame);
        }
        const double x = g->x();
        const double y = g->y();
        ticks(1);
        EXPECT_EQ(grenade(), nullptr);
        ASSERT_NE(l().slots.boom, nullptr);
        EXPECT_EQ(l().slots.boom->x(), x);
        EXPECT_EQ(l().slots.boom->y(), y);
        ticks(3);
    }
}

}  // namespace
}  // namespace actors_testing
