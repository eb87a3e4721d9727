// The rifleman: keep-off distance and facing, the aim within its limits, and its shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "actors/terror_mc.h"
#include "platform/art/library.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::terrorMc;

class RiflemanTest : public ActorTest {};

// Where a rifleman starts, relative to the commando in units of its own R (offset = k * R +
// extra), and where it ends up.
struct KeepOff {
    const char* name;
    double rs;     // multiples of R
    double extra;  // plus this
    double scale;  // its facing when placed
    bool walks;
};

class KeepOffTest : public RiflemanTest, public ::testing::WithParamInterface<KeepOff> {};

TEST_P(KeepOffTest, WalksOnlyFromInsideItsBandAndStopsAtR) {
    const KeepOff& c = GetParam();
    arena(6000);
    hero().setVisible(false);  // his death by a stray shot would end the level
    ticks(3);
    auto t = enemy<terrorMc>(0);
    const double r = t->randomNum;
    ASSERT_TRUE(r >= 300 && r <= 800 && std::fmod(r, 100) == 0) << r;
    const double start = hero().x() + c.rs * r + c.extra;
    t->setX(start);
    t->setScaleX(c.scale);
    ticks(1);
    EXPECT_EQ(t->isWalking, c.walks);
    EXPECT_EQ(t->x() != start, c.walks);
    ticks(600);
    EXPECT_FALSE(t->isWalking);
    // It turns toward him and stops at R, never nearer.
    if (start > hero().x()) {
        EXPECT_EQ(t->scaleX(), -1);
        if (c.walks) {
            EXPECT_LE(t->x(), hero().x() + r);
            EXPECT_GT(t->x(), hero().x() + r - 8);
        } else {
            EXPECT_EQ(t->x(), start);
        }
    } else {
        EXPECT_EQ(t->scaleX(), 1);
        if (c.walks) {
            EXPECT_GE(t->x(), hero().x() - r);
            EXPECT_LT(t->x(), hero().x() - r + 8);
        } else {
            EXPECT_EQ(t->x(), start);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, KeepOffTest,
                         ::testing::Values(KeepOff{"rightInsideBand", 1, 300, 1, true},
                                           KeepOff{"rightAtFarBound", 1, 500, 1, false},
                                           KeepOff{"rightBeyondBand", 1, 2000, 1, false},
                                           KeepOff{"rightAtR", 1, 0, -1, false},
                                           KeepOff{"leftFarAway", 0, -5000, 1, true},
                                           KeepOff{"leftAtR", -1, 0, 1, false},
                                           KeepOff{"leftJustInsideR", -1, 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiflemanTest, KeepsItsFacingWithinAHundredOfTheCommando) {
    arena(3000);
    hero().setVisible(false);
    auto t = enemy<terrorMc>(3000 + 100);  // placed facing right, with him behind it
    ticks(5);
    EXPECT_EQ(t->scaleX(), 1);
    t->setX(3000 + 101);
    ticks(1);
    EXPECT_EQ(t->scaleX(), -1);
    t->setX(3000 - 100);
    ticks(5);
    EXPECT_EQ(t->scaleX(), -1);
    t->setX(3000 - 101);
    ticks(1);
    EXPECT_EQ(t->scaleX(), 1);
}

// The aim of a frame is taken with the facing the frame began with.
struct Aim {
    const char* name;
    double dx, dy;  // the commando, relative to the rifleman
    double scale;
    double rotation;  // the rifle's after the frame
};

class AimTest : public RiflemanTest, public ::testing::WithParamInterface<Aim> {};

TEST_P(AimTest, TurnsTheRifleWithinItsLimits) {
    const Aim& c = GetParam();
    sky(3000, 500);
    auto t = enemy<terrorMc>(3000 - c.dx, 500 - c.dy, c.scale);
    ticks(1);
    EXPECT_NEAR(t->keles->rotation(), c.rotation, 1e-9);
}

// 60 rotation units per radian: straight behind is 60 * pi = 188.5, which the rotation holds
// as -171.5, so the clamp sends it to the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, AimTest,
    ::testing::Values(Aim{"ahead", 600, 0, 1, 0}, Aim{"aheadLeft", -600, 0, -1, 0},
                      Aim{"slightlyAbove", 600, -30, 1, std::atan2(-30, 600) * 60},
                      Aim{"slightlyAboveLeft", -600, -30, -1, std::atan2(-30, 600) * 60},
                      Aim{"steeplyAbove", 100, -400, 1, -35}, Aim{"steeplyBelow", 100, 400, 1, 20},
                      Aim{"straightBehind", -200, 0, 1, -35},
                      Aim{"straightBehindFacingLeft", 200, 0, -1, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiflemanTest, WithTheCommandoBehindItTurnsAfterTheAim) {
    sky(3000, 500);
    auto t = enemy<terrorMc>(3200, 500);
    ticks(1);
    EXPECT_EQ(t->keles->rotation(), -35);
    EXPECT_EQ(t->scaleX(), -1);
    ticks(1);
    EXPECT_EQ(t->keles->rotation(), 0);
}

// Waits for the rifleman's first shot; the commando is hidden, so it flies on.
class RiflemanShotTest : public RiflemanTest {
  protected:
    std::shared_ptr<Bullet> firstShot() {
        EXPECT_GT(until([this] { return !bullets().empty(); }), 0);
        EXPECT_EQ(bullets().size(), 1u);
        return bullets().empty() ? nullptr : bullets().front();
    }
};

TEST_F(RiflemanShotTest, LeavesFromTheMuzzleAndFliesParallelToTheLineToTheCommando) {
    sky(3000, 500);
    hero().setVisible(false);
    // Left of him inside its keep-off distance, so it stands, and 120 below him.
    auto t = enemy<terrorMc>(0, 620);
    const double dx = t->randomNum - 50;
    t->setX(hero().x() - dx);
    auto b = firstShot();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->range, 0);
    EXPECT_EQ(b->name().rfind("instance", 0), 0u) << "enemy bullets keep the default name";
    // 168 from the rifle's origin, which sits 20 left of and 15 below the rifleman's.
    EXPECT_NEAR(std::hypot(b->x() - (t->x() - 20), b->y() - (t->y() + 15)), 168, 1e-9);
    EXPECT_EQ(b->rotation(), t->keles->rotation());
    const double x0 = b->x(), y0 = b->y();
    ticks(1);
    EXPECT_EQ(b->range, 1);
    EXPECT_NEAR(std::hypot(b->x() - x0, b->y() - y0), 25, 1e-9);
    EXPECT_NEAR((b->y() - y0) / (b->x() - x0), -120 / dx, 1e-9);
    EXPECT_GT(b->x(), x0);
}

TEST_F(RiflemanShotTest, FacingLeftLeavesFromTheMirroredMuzzleAndFliesLeft) {
    sky(3000, 500);
    hero().setVisible(false);
    // Right of him inside its keep-off distance, and 120 above him.
    auto t = enemy<terrorMc>(0, 380, -1);
    const double dx = t->randomNum - 50;
    t->setX(hero().x() + dx);
    auto b = firstShot();
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->x(), t->x() - t->kelesPoint->x(), 1e-9);
    EXPECT_NEAR(b->y(), t->y() + t->kelesPoint->y(), 1e-9);
    EXPECT_EQ(b->rotation(), -t->keles->rotation());
    const double x0 = b->x(), y0 = b->y();
    ticks(1);
    EXPECT_NEAR(b->x() - x0, -25 * std::cos(std::atan2(120, dx)), 1e-9);
    EXPECT_NEAR((b->y() - y0) / (b->x() - x0), -120 / dx, 1e-9);
}

TEST_F(RiflemanShotTest, EachShotSoundsAndLeavesAFlashThatGoesOnceItHasPlayed) {
    sky(3000, 500);
    hero().setVisible(false);
    auto t = enemy<terrorMc>(2400, 500);
    std::set<std::shared_ptr<Bullet>> shots;  // held, so that no address is used twice
    int mostFlashes = 0;
    for (int i = 0; i < 600; ++i) {
        ticks(1);
        bool shot = false;
        for (const auto& b : bullets()) shot = shots.insert(b).second || shot;
        if (!shot) continue;
        // At a shot the marker holds the new flash, turned as the rifle is, and only flashes
        // still playing besides it.
        EXPECT_EQ(t->spare.get(), t->kelesPoint->getChildAt(t->kelesPoint->numChildren() - 1));
        EXPECT_EQ(t->spare->rotation(), t->keles->rotation());
        for (int c = 0; c + 1 < t->kelesPoint->numChildren(); ++c) {
            const auto* flash = dynamic_cast<const pf::Clip*>(t->kelesPoint->getChildAt(c));
            ASSERT_NE(flash, nullptr);
            EXPECT_LT(flash->currentFrame(), flash->totalFrames());
        }
        mostFlashes = std::max(mostFlashes, t->kelesPoint->numChildren());
    }
    ASSERT_GE(shots.size(), 3u);
    EXPECT_LT(mostFlashes, static_cast<int>(shots.size()));
    // A flash plays once and rests on a frame that draws and measures nothing.
    auto flash = pf::art::library().create("spareMc");
    t->kelesPoint->addChild(flash);
    EXPECT_FALSE(flash->getBounds(nullptr).empty());
    ticks(3 * flash->totalFrames());
    EXPECT_EQ(flash->currentFrame(), flash->totalFrames());
    EXPECT_TRUE(flash->getBounds(nullptr).empty());
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    EXPECT_EQ(playing("sesler/madde/24.mp3"), 1);
    EXPECT_TRUE(t->terrorSoundChannel()->playing());
}

TEST_F(RiflemanShotTest, GoesOnShootingAfterTheOutcome) {
    sky(3000, 500);
    hero().setVisible(false);
    level->youWon = true;
    enemy<terrorMc>(2400, 500);
    EXPECT_GT(until([this] { return !bullets().empty(); }), 0);
}

TEST_F(RiflemanTest, JumpsOnlyFromStandingAndNotAgainBeforeItLands) {
    arena(3000);
    hero().setVisible(false);
    auto t = enemy<terrorMc>(3000 + 50);
    ASSERT_GT(until([&] { return !t->jumpIzin; }), 0);
    const double top = t->y();
    int airborne = 0;
    while (!t->jumpIzin && airborne < 100) {
        ticks(1);
        ++airborne;
    }
    // The tween lasts 0.4 s, 12 frames, and lifts it toward 200 above where it stood.
    EXPECT_EQ(airborne, 12);
    EXPECT_LT(t->y(), top - 100);
    ASSERT_GT(until([&] { return t->gravity == 0; }), 0);
    EXPECT_EQ(t->y(), kStand);
}

}  // namespace
}  // namespace actors_testing
