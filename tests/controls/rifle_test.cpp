// The rifle: the muzzle marker, the shot and its bullet, the magazine and its reload by taps.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/bullet.h"
#include "tests/controls/controls_fixture.h"

namespace controls_testing {
namespace {

using commando::Bullet;

class RifleTest : public LevelOneTest {
  protected:
    // The newest bullet, if the latest tap fired one (it has moved once since).
    Bullet* newest() {
        auto& bullets = *level->bulletContainer;
        if (bullets.numChildren() == 0) return nullptr;
        auto* b = dynamic_cast<Bullet*>(bullets.getChildAt(bullets.numChildren() - 1));
        return b && b->range == 1 ? b : nullptr;
    }
    // One tap on the shoot button and the frame that takes it; whether it fired.
    bool shoot() {
        player->tap(*level->placed.shootBut);
        ticks(1);
        return newest() != nullptr;
    }
    void untilRifleShows(int frame) {
        for (int i = 0; i < 60 && level->weapon.rifle->currentFrame() != frame; ++i) ticks(1);
        ASSERT_EQ(level->weapon.rifle->currentFrame(), frame);
    }
};

TEST_F(RifleTest, TheRifleSitsOnTheCommandoWithTheMarkerAtItsMuzzle) {
    ASSERT_EQ(level->weapon.rifle->parent(), &hero());
    ASSERT_EQ(level->weapon.riflePoint->parent(), &hero());
    // On top of his own children, the marker above the rifle.
    EXPECT_EQ(hero().getChildIndex(level->weapon.riflePoint.get()), hero().numChildren() - 1);
    EXPECT_EQ(hero().getChildIndex(level->weapon.rifle.get()), hero().numChildren() - 2);
    EXPECT_EQ(level->weapon.rifle->x(), -25);
    EXPECT_EQ(level->weapon.rifle->y(), 25);
    EXPECT_DOUBLE_EQ(level->weapon.riflePoint->x(), -25 + 173);
    EXPECT_DOUBLE_EQ(level->weapon.riflePoint->y(), 25);
    EXPECT_EQ(level->weapon.riflePoint->numChildren(), 0);
}

struct Shot {
    double facing;
};

class ShotTest : public RifleTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(ShotTest, ABulletLeavesTheMarkerAndFliesFortyAFrameAlongTheAim) {
    const double facing = GetParam().facing;
    hero().setScaleX(facing);
    ticks(1);
    const double x = hero().x();
    const double y = hero().y();
    ASSERT_TRUE(shoot());
    Bullet& bullet = *newest();
    EXPECT_EQ(bullet.name(), "comBullet");
    EXPECT_EQ(bullet.rotation(), 0);
    EXPECT_EQ(bullet.x(), x + facing * (148 + 40));
    EXPECT_EQ(bullet.y(), y + 25);
    EXPECT_EQ(playing(*sound, kShotSound), 1);
    EXPECT_EQ(level->weapon.rifleMaxBullet, 19);

    // Turning round does not turn a bullet already on its way.
    hero().setScaleX(-facing);
    ticks(2);
    EXPECT_EQ(bullet.x(), x + facing * (148 + 120));
    EXPECT_EQ(bullet.y(), y + 25);
    EXPECT_EQ(bullet.range, 3);
}

INSTANTIATE_TEST_SUITE_P(Facings, ShotTest, ::testing::Values(Shot{1}, Shot{-1}));

// The marker is moved before the joystick aims, so a tap in the next gap leaves from where
// the previous aim put it, along the new aim.
TEST_F(RifleTest, AShotAfterTheAimChangedLeavesFromTheLastFramesMarker) {
    level->controls.allowWalking = false;
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        player->hold(*level, facing * 100, 0);
        ticks(20);  // the aim and the marker at rest
        ASSERT_EQ(hero().scaleX(), facing);
        const pf::Point before = {level->weapon.riflePoint->x(), level->weapon.riflePoint->y()};
        // Down and ahead of him.
        const double direction = facing > 0 ? 0.3 : M_PI - 0.3;
        player->steer(*level, std::cos(direction) * 200, std::sin(direction) * 200);
        ticks(1);
        const double aim = level->weapon.rifle->rotation();
        ASSERT_GT(aim, 5);
        EXPECT_EQ(level->weapon.riflePoint->x(), before.x);
        EXPECT_EQ(level->weapon.riflePoint->y(), before.y);

        ASSERT_TRUE(shoot());
        const Bullet& bullet = *newest();
        const double a = aim / 60;
        EXPECT_NEAR(bullet.x(), hero().x() + facing * (before.x + std::cos(a) * 40), 1e-9);
        EXPECT_NEAR(bullet.y(), hero().y() + before.y + std::sin(a) * 40, 1e-9);
        EXPECT_EQ(bullet.rotation(), facing * aim);
        EXPECT_EQ(level->slots.spare->rotation(), aim);
        EXPECT_EQ(level->slots.spare->parent(), level->weapon.riflePoint.get());
        // Now the marker has followed.
        EXPECT_NEAR(level->weapon.riflePoint->x(), -25 + std::cos(a) * 173, 1e-9);
        EXPECT_NEAR(level->weapon.riflePoint->y(), 25 + std::sin(a) * 173, 1e-9);
        player->letGo(900, 200);
        ticks(30);
    }
}

TEST_F(RifleTest, TwentyShotsThenTheReloadCompletesOnATapOnFrameTwentyFive) {
    for (int shot = 1; shot <= 20; ++shot) ASSERT_TRUE(shoot()) << shot;
    EXPECT_EQ(level->weapon.rifleMaxBullet, 0);
    EXPECT_FALSE(level->weapon.rifleReloading);

    // The clip has been running since the start; taps on other frames do nothing.
    untilRifleShows(5);
    const int sounds = sound->started;
    EXPECT_FALSE(shoot());
    EXPECT_TRUE(level->weapon.rifleReloading);
    EXPECT_EQ(sound->started, sounds);

    untilRifleShows(25);
    ASSERT_TRUE(shoot());
    EXPECT_EQ(level->weapon.rifleMaxBullet, 19);
    EXPECT_FALSE(level->weapon.rifleReloading);
    EXPECT_EQ(level->weapon.rifle->currentFrame(), 1);
    EXPECT_FALSE(level->weapon.rifle->isPlaying());

    // From rest on frame 1 the first tap on an empty magazine starts the reload with its sound.
    for (int shot = 1; shot <= 19; ++shot) ASSERT_TRUE(shoot()) << shot;
    ticks(30);  // the shots' sounds end
    EXPECT_FALSE(shoot());
    EXPECT_EQ(playing(*sound, kReloadSound), 1);
    EXPECT_TRUE(level->weapon.rifle->isPlaying());
    EXPECT_TRUE(level->weapon.rifleReloading);
    // Each time a tap finds frame 1 the sound plays again.
    untilRifleShows(1);
    EXPECT_FALSE(shoot());
    EXPECT_EQ(playing(*sound, kReloadSound), 2);
    untilRifleShows(25);
    EXPECT_TRUE(shoot());
    EXPECT_EQ(level->weapon.rifleMaxBullet, 19);
}

TEST_F(RifleTest, ABulletsMoverLeavesWithIt) {
    ASSERT_TRUE(shoot());
    Bullet* bullet = newest();
    const auto keep = bullet->self();
    const size_t handlers = app->frameHandlerCount();
    level->bulletContainer->removeChild(bullet);  // as the hit pass does
    EXPECT_EQ(app->frameHandlerCount(), handlers - 1);
    EXPECT_FALSE(bullet->hasEventListener(pf::ev::removed));
    const double x = bullet->x();
    ticks(2);
    EXPECT_EQ(bullet->x(), x);
}

TEST_F(RifleTest, TwoQuickShotsLeaveTheFirstFlashOnTheMarker) {
    player->tap(*level->placed.shootBut);
    player->tap(*level->placed.shootBut);
    ticks(1);
    EXPECT_EQ(level->weapon.rifleMaxBullet, 18);
    EXPECT_EQ(playing(*sound, kShotSound), 2);
    ASSERT_EQ(level->weapon.riflePoint->numChildren(), 2);
    EXPECT_EQ(level->weapon.riflePoint->getChildAt(1), level->slots.spare.get());
}

TEST_F(ControlsFixtureTest, LevelFivesShootButtonOnlyClicks) {
    build(5);
    const int frame = level->weapon.rifle->currentFrame();
    player->tap(*level->placed.shootBut);
    ticks(1);
    EXPECT_EQ(playing(*sound, kClickSound), 1);
    EXPECT_TRUE(level->sounds.commandoSoundChannel->playing());
    EXPECT_EQ(level->weapon.rifleMaxBullet, 20);
    EXPECT_EQ(level->slots.spare, nullptr);
    EXPECT_EQ(level->weapon.riflePoint->numChildren(), 0);
    EXPECT_EQ(level->weapon.rifle->currentFrame(), frame + 1);  // left playing as it was
}

TEST_F(ControlsFixtureTest, TheGrenadeLevelsMountTheWeaponHigherWithAShorterMuzzle) {
    build(8);
    EXPECT_EQ(level->weapon.rifle->x(), -25);
    EXPECT_EQ(level->weapon.rifle->y(), 20);
    EXPECT_DOUBLE_EQ(level->weapon.riflePoint->x(), -25 + 138);
}

}  // namespace
}  // namespace controls_testing
