// Once a level has closed, nothing of it acts: its quit timer does not tick, its fades do not
// move, the end of the warning never comes, and device events reach only the shell.
#include "tests/device/device_fixture.h"

namespace device_testing {
namespace {

enum class ClosedBy { returnDuringFadeIn, secondPressDuringFadeOut };

class AfterClosingTest : public DeviceTest, public ::testing::WithParamInterface<ClosedBy> {};

TEST_P(AfterClosingTest, TheWarningsTimerAndFadesStopWithTheLevel) {
    commando::Level& l = openLevelOne();
    keepLevel();
    ticks(5);
    firstBack();
    if (GetParam() == ClosedBy::returnDuringFadeIn) {
        ticks(3);
        app->activate();
        ticks(1);
    } else {
        backAt(1.2);
    }
    ASSERT_EQ(closes, 1);
    ASSERT_EQ(modulesAlive(), 0);
    const double alpha = l.quit.quitUyarMc->alpha();
    const int countDown = l.quit.quitCountDown;
    const int ticked = l.quit.quitTimer->currentCount();
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);

    ticks(90);
    EXPECT_EQ(l.quit.quitUyarMc->alpha(), alpha);
    EXPECT_EQ(l.quit.quitCountDown, countDown);
    EXPECT_EQ(l.quit.quitTimer->currentCount(), ticked);
    EXPECT_FALSE(l.quit.quitFinished);
    EXPECT_EQ(l.quit.quitUyarMc->parent(), &l);

    // Device events now reach the shell alone.
    app->deactivate();
    app->activate();
    app->deviceKey(pf::key::home);
    ticks(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(app->globalVolume(), 1);
    back();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app->device().exitRequested());
    EXPECT_EQ(l.quit.quitUyarMc->alpha(), alpha);
}

INSTANTIATE_TEST_SUITE_P(Level, AfterClosingTest,
                         ::testing::Values(ClosedBy::returnDuringFadeIn,
                                           ClosedBy::secondPressDuringFadeOut),
                         [](const auto& info) {
                             return std::string(info.param == ClosedBy::returnDuringFadeIn
                                                    ? "ReturnDuringFadeIn"
                                                    : "SecondPressDuringFadeOut");
                         });

}  // namespace
}  // namespace device_testing
