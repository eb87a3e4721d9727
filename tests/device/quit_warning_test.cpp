// The back key inside a level: the first press shows the warning for a second and a half; a
// press while it shows closes the level and brings back the level select, a later one shows
// the warning again.
#include <ostream>

#include "tests/device/device_fixture.h"

namespace device_testing {
namespace {

TEST_F(DeviceTest, FirstPressShowsTheWarningOnTopAtTheMarker) {
    commando::Level& l = openLevelOne();
    ticks(5);
    firstBack();
    pf::Clip& warning = *l.quit.quitUyarMc;
    ASSERT_TRUE(warningShows());
    EXPECT_EQ(indexOn(warning), topIndex());
    EXPECT_EQ(warning.x(), l.placed._ortala->x());
    EXPECT_EQ(warning.y(), l.placed._ortala->y());
    EXPECT_EQ(warning.alpha(), 0);
    EXPECT_FALSE(l.quit.quitFinished);
    EXPECT_EQ(l.quit.quitCountDown, 1);
    ASSERT_NE(l.quit.quitTimer, nullptr);
    EXPECT_EQ(l.quit.quitTimer->delay(), 1000);
    EXPECT_EQ(l.quit.quitTimer->repeatCount(), 1);
    // The key was kept from leaving the game, and play goes on under the warning.
    EXPECT_FALSE(app->device().exitRequested());
    EXPECT_EQ(music(), 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(DeviceTest, WarningRunsItsCourseOnTheClock) {
    commando::Level& l = openLevelOne();
    firstBack();
    pf::Clip& warning = *l.quit.quitUyarMc;
    auto at = [&](double seconds) {
        const auto frame = firstPressFrame + static_cast<uint64_t>(std::lround(seconds * 30));
        while (app->frame() < frame) app->tick();
    };
    at(0.15);
    EXPECT_GT(warning.alpha(), 0);
    EXPECT_LT(warning.alpha(), 1);
    at(0.4);
    EXPECT_EQ(warning.alpha(), 1);
    at(0.95);
    EXPECT_EQ(warning.alpha(), 1);
    EXPECT_EQ(l.quit.quitCountDown, 1);
    at(1.0);
    EXPECT_EQ(l.quit.quitCountDown, 0);
    at(1.25);
    EXPECT_GT(warning.alpha(), 0);
    EXPECT_LT(warning.alpha(), 1);
    EXPECT_TRUE(warningShows());
    EXPECT_FALSE(l.quit.quitFinished);
    at(1.6);
    EXPECT_FALSE(warningShows());
    EXPECT_TRUE(l.quit.quitFinished);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(levelOpen());
}

struct SecondPress {
    double seconds;
    bool closes;
};

void PrintTo(const SecondPress& p, std::ostream* out) {
    *out << p.seconds << " s, " << (p.closes ? "closes" : "new warning");
}

class SecondPressTest : public DeviceTest, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(SecondPressTest, ClosesWhileTheWarningShowsAndStartsAnotherOnceItHasGone) {
    commando::Level& l = openLevelOne();
    ticks(5);
    firstBack();
    const pf::Timer* firstTimer = l.quit.quitTimer.get();
    backAt(GetParam().seconds);
    EXPECT_FALSE(app->device().exitRequested());
    if (GetParam().closes) {
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(modulesAlive(), 0);
        EXPECT_FALSE(levelOpen());
        // The level select, as the card left it.
        EXPECT_DOUBLE_EQ(strip().x(), -1600);
        EXPECT_EQ(traced()["loading"], false);
        return;
    }
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(levelOpen());
    ASSERT_TRUE(warningShows());
    EXPECT_EQ(l.quit.quitUyarMc->alpha(), 0);
    EXPECT_FALSE(l.quit.quitFinished);
    EXPECT_EQ(l.quit.quitCountDown, 1);
    EXPECT_NE(l.quit.quitTimer.get(), firstTimer);
    // The new warning has its own second and a half.
    ticks(46);
    EXPECT_FALSE(warningShows());
    EXPECT_TRUE(l.quit.quitFinished);
    EXPECT_EQ(closes, 0);
}

INSTANTIATE_TEST_SUITE_P(AfterTheFirst, SecondPressTest,
                         ::testing::Values(SecondPress{0.5, true}, SecondPress{1.2, true},
                                           SecondPress{1.4, true}, SecondPress{1.6, false},
                                           SecondPress{2.0, false}),
                         [](const auto& info) {
                             return "At" + std::to_string(std::lround(info.param.seconds * 10)) +
                                    "Tenths";
                         });

// The shell's own back handler ran first, while the level was still open, and left the key
// to the level; only a press with no level open leaves the game.
TEST_F(DeviceTest, ThePressThatClosesTheLevelDoesNotLeaveTheGame) {
    openLevelOne();
    firstBack();
    backAt(0.5);
    ASSERT_EQ(closes, 1);
    EXPECT_FALSE(app->device().exitRequested());
    ticks(10);
    EXPECT_FALSE(app->device().exitRequested());
    back();
    EXPECT_TRUE(app->device().exitRequested());
}

}  // namespace
}  // namespace device_testing
