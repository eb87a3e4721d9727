// The quit warning and the outcome panels share the top of the level: whichever comes later
// shows above the other, and the back key closes a level whose panel is up.
#include "tests/device/device_fixture.h"

namespace device_testing {
namespace {

TEST_F(DeviceTest, WarningShowsAboveTheWonPanelAndASecondPressClosesKeepingTheUnlock) {
    commando::Level& l = openLevelOne();
    ticks(5);
    l.youWinScreen();
    ASSERT_EQ(save()->getInt("bolumNo", 0), 2);
    ticks(20);
    firstBack();
    const pf::DisplayObject* panel = l.getChildByName("youWinMc");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(warningShows());
    EXPECT_EQ(indexOn(*l.quit.quitUyarMc), topIndex());
    EXPECT_GT(indexOn(*l.quit.quitUyarMc), indexOn(*panel));

    backAt(0.5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(levelOpen());
    EXPECT_FALSE(app->device().exitRequested());
    EXPECT_EQ(save()->getInt("bolumNo", 0), 2);
    // Once the new card has turned, it is armed too.
    ticks(40);
    EXPECT_EQ(traced()["armedCards"], (std::vector<int>{1, 2}));
}

TEST_F(DeviceTest, PanelShowsAboveTheWarningWhichFadesBeneathItAndComesBackOnTop) {
    commando::Level& l = openLevelOne();
    ticks(5);
    firstBack();
    ticks(5);
    l.commando->isDead = true;
    ticks(2);
    ASSERT_TRUE(l.youLost);
    const pf::DisplayObject* panel = l.getChildByName("youLoseMc");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(indexOn(*panel), topIndex());
    EXPECT_LT(indexOn(*l.quit.quitUyarMc), indexOn(*panel));

    backAt(1.6);
    // The first warning went as usual beneath the panel; this press showed a new one above it.
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(warningShows());
    EXPECT_EQ(indexOn(*l.quit.quitUyarMc), topIndex());
    EXPECT_EQ(l.getChildByName("youLoseMc"), panel);

    back();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(levelOpen());
    EXPECT_EQ(save()->getInt("bolumNo", 0), 1);
}

}  // namespace
}  // namespace device_testing
