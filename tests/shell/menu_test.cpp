// The strip between the main menu and the level select, and the back key on the shell.
#include <limits>

#include "platform/store_value_reading.h"

#include "tests/shell/shell_fixture.h"

namespace {

using shell_tests::ShellTest;

TEST_F(ShellTest, PlaySlidesToTheLevelSelectWithItsSoundAndBackSlidesHome) {
    start();
    const int startedBefore = sound->started;
    press(child("but_play"));
    EXPECT_EQ(sound->started, startedBefore + 1);
    EXPECT_NE(
        sound->paths[static_cast<size_t>(sound->voices.begin()->second.sound)].find("game/01.mp3"),
        std::string::npos);
    ticks(10);
    EXPECT_LT(strip().x(), -800);  // back ease-out runs ahead early...
    bool overshot = false;
    for (int n = 0; n < 19; ++n) {
        app->tick();
        overshot = overshot || strip().x() < -1600;
    }
    EXPECT_TRUE(overshot);  // ...past the level select, and settles back on it
    app->tick();
    EXPECT_DOUBLE_EQ(strip().x(), -1600);
    EXPECT_DOUBLE_EQ(traced()["stripX"].get<double>(), -1600);

    press(child("but_back"));
    EXPECT_EQ(sound->started, startedBefore + 2);
    ticks(30);
    EXPECT_DOUBLE_EQ(strip().x(), 0);
}

TEST_F(ShellTest, EachSlideToTheLevelSelectSpinsTheCardOfTheHighestLevel) {
    startWithBolumNo(int64_t{9});
    press(child("but_play"));
    ticks(7);
    EXPECT_LT(card(9).scaleX(), 0.9);
    EXPECT_EQ(card(8).scaleX(), 1);
    EXPECT_EQ(card(9).currentFrame(), 2);  // nothing was unlocked: it stays open throughout
    ticks(24);
    EXPECT_DOUBLE_EQ(card(9).scaleX(), 1);
    EXPECT_DOUBLE_EQ(card(9).scaleY(), 1);
    EXPECT_NEAR(card(9).rotation(), 0, 1e-9);
    // Home and back again: the same card spins again.
    press(child("but_back"));
    ticks(30);
    press(child("but_play"));
    ticks(7);
    EXPECT_LT(card(9).scaleX(), 0.9);
}

TEST_F(ShellTest, ASecondSpinOfACardStillBringsItBackToFullSize) {
    startWithBolumNo(int64_t{3});
    press(child("but_play"));
    ticks(10);
    press(child("but_back"));
    press(child("but_play"));  // while the first spin is shrinking the card
    ticks(60);
    EXPECT_DOUBLE_EQ(card(3).scaleX(), 1);
    EXPECT_DOUBLE_EQ(card(3).scaleY(), 1);
}

TEST_F(ShellTest, ALevelBeyondTheLastCardArmsAndSpinsNothing) {
    startWithBolumNo(int64_t{21});
    EXPECT_EQ(armedCards().size(), 20u);
    toLevelSelect();
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(card(n).scaleX(), 1) << n;
    // A number from a damaged record is no reason to hang.
    TearDown();
    SetUp();
    startWithBolumNo(std::numeric_limits<int64_t>::max());
    toLevelSelect();
    EXPECT_EQ(armedCards().size(), 20u);
}

// Too large for a whole number: all twenty open, as 99 opens them; the record keeps its value.
TEST_F(ShellTest, ANumberTooLargeToBeWholeArmsEveryCardAndStaysAsStored) {
    for (const pf::StoreValue& huge : {pf::StoreValue{1e308}, pf::StoreValue{std::string("1e308")},
                                       pf::StoreValue{std::string("99999999999999999999")}}) {
        SCOPED_TRACE(pf::storeValueAsText(huge).value_or("?"));
        startWithBolumNo(huge);
        toLevelSelect();
        EXPECT_EQ(armedCards().size(), 20u);
        EXPECT_EQ(*save()->get("bolumNo"), huge);
        TearDown();
        SetUp();
    }
}

TEST_F(ShellTest, BackLeavesTheGameFromBothScreensAndWhileALoadIsPending) {
    withoutModules();
    start();
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_TRUE(app->device().exitRequested());

    app->device().clearExit();
    toLevelSelect();
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_TRUE(app->device().exitRequested());

    app->device().clearExit();
    press(card(1));  // its module is not there: the loading clip stays, nothing is shown
    EXPECT_TRUE(traced()["loading"].get<bool>());
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_TRUE(app->device().exitRequested());
}

TEST_F(ShellTest, OtherKeysAreNotTheShells) {
    start();
    bool menuSeenByPlatform = false;
    app->device().addEventListener(pf::ev::keyDown, "after", [&](pf::Event& e) {
        menuSeenByPlatform = !e.defaultPrevented && e.keyCode == pf::key::menu;
    });
    app->deviceKey(pf::key::menu);
    app->tick();
    EXPECT_TRUE(menuSeenByPlatform);
    EXPECT_FALSE(app->device().exitRequested());
}

}  // namespace
