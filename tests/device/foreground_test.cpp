// The app leaving and regaining the foreground, and the menu and home keys, with a level open:
// leaving silences everything, coming back abandons the level and brings back the shell's
// screens; the two keys silence everything and play goes on.
#include "tests/device/device_fixture.h"

namespace device_testing {
namespace {

TEST_F(DeviceTest, LeavingSilencesEverySoundAndComingBackClosesTheLevel) {
    commando::Level& l = openLevelOne();
    ticks(5);
    ASSERT_EQ(music(), 1);
    app->deactivate();
    ticks(1);
    EXPECT_EQ(app->globalVolume(), 0);
    EXPECT_EQ(playing(), 0);
    // Only silenced: the level stays and runs on.
    EXPECT_TRUE(levelOpen());
    EXPECT_FALSE(l.gameClosed);
    ticks(30);
    EXPECT_EQ(music(), 0);

    app->activate();
    ticks(1);
    EXPECT_EQ(app->globalVolume(), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(modulesAlive(), 0);
    EXPECT_FALSE(levelOpen());
    EXPECT_DOUBLE_EQ(strip().x(), -1600);
    EXPECT_EQ(traced()["armedCards"], (std::vector<int>{1}));
    EXPECT_EQ(traced()["loading"], false);
    EXPECT_FALSE(app->device().exitRequested());
}

enum class Showing { warning, wonPanel, lostPanel };

class ReturnTest : public DeviceTest, public ::testing::WithParamInterface<Showing> {};

TEST_P(ReturnTest, ComingBackClosesTheLevelWhateverItShows) {
    commando::Level& l = openLevelOne();
    ticks(5);
    switch (GetParam()) {
        case Showing::warning:
            firstBack();
            break;
        case Showing::wonPanel:
            l.youWinScreen();
            break;
        case Showing::lostPanel:
            l.commando->isDead = true;
            break;
    }
    ticks(10);
    app->deactivate();
    app->activate();
    ticks(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(levelOpen());
    EXPECT_EQ(modulesAlive(), 0);
    // A won level keeps the unlock stored at its win.
    EXPECT_EQ(save()->getInt("bolumNo", 0), GetParam() == Showing::wonPanel ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Level, ReturnTest,
                         ::testing::Values(Showing::warning, Showing::wonPanel, Showing::lostPanel),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Showing::warning:
                                     return std::string("Warning");
                                 case Showing::wonPanel:
                                     return std::string("WonPanel");
                                 case Showing::lostPanel:
                                     return std::string("LostPanel");
                             }
                             return std::string();
                         });

class SilencingKeyTest : public DeviceTest, public ::testing::WithParamInterface<int> {};

TEST_P(SilencingKeyTest, StopsEverySoundAndPlayGoesOnWithLaterSoundsHeard) {
    commando::Level& l = openLevelOne();
    ticks(5);
    ASSERT_EQ(music(), 1);
    app->deviceKey(GetParam());
    ticks(1);
    EXPECT_EQ(playing(), 0);
    EXPECT_TRUE(levelOpen());
    EXPECT_TRUE(l.quit.quitFinished);
    EXPECT_FALSE(warningShows());
    EXPECT_FALSE(app->device().exitRequested());
    EXPECT_EQ(app->globalVolume(), 1);

    press(*l.placed.shootBut);
    ticks(1);
    EXPECT_EQ(playing("sesler/madde/23.mp3"), 1);  // the rifle
    ticks(60);
    EXPECT_EQ(music(), 0);
    EXPECT_EQ(closes, 0);
}

INSTANTIATE_TEST_SUITE_P(Device, SilencingKeyTest, ::testing::Values(pf::key::home, pf::key::menu),
                         [](const auto& info) {
                             return std::string(info.param == pf::key::home ? "Home" : "Menu");
                         });

}  // namespace
}  // namespace device_testing
