// The panels' way back to the shell, with the real shell and level 1's real module: the won
// panel's next button returns to the level select with the newly unlocked card turning, and
// the lost panel's retry button builds the level afresh.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/module.h"
#include "runtime/level.h"
#include "tests/support/shell_session.h"

namespace combat_testing {
namespace {

class ShellRoundTripTest : public testing_support::ShellSessionTest {
  protected:
    // The level card's module, shown over the level select.
    commando::Level* openLevelOne() { return openFromCard(1); }
    pf::DisplayObject& button(commando::Level& level, const char* panel, const char* inside,
                              const char* name) {
        return *level.childAs<pf::Clip>(panel)->childAs<pf::Clip>(inside)->getChildByName(name);
    }
};

TEST_F(ShellRoundTripTest, NextLevelReturnsToTheLevelSelectWithTheNewCardTurning) {
    commando::Level* level = openLevelOne();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(save()->getText("simdikiBolum", ""), "bolum_01");
    int closes = 0;
    level->addEventListener("closeChild", "count", [&closes](pf::Event&) { ++closes; });
    ticks(5);
    level->youWinScreen();
    EXPECT_EQ(save()->getInt("bolumNo", 0), 2);
    ticks(3.5 * pf::kFrameRate + 1);
    press(button(*level, "youWinMc", "youWinInside", "nextLevel"));
    // Taps arrive between frames; the shell answers inside the tap, so the level is gone
    // before that frame's handlers run.
    ticks(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(modulesAlive(), 0);
    EXPECT_FALSE(traced()["bolumAcik"].get<bool>());
    EXPECT_FALSE(traced().contains("combat"));
    EXPECT_DOUBLE_EQ(strip().x(), -1600);
    ticks(7);
    EXPECT_LT(card(2).scaleX(), 0.9);  // the unlock animation of the new highest card
    ticks(30);
    EXPECT_EQ(card(2).currentFrame(), 2);
    EXPECT_DOUBLE_EQ(card(2).scaleX(), 1);
    EXPECT_EQ(traced()["armedCards"], (std::vector<int>{1, 2}));
    EXPECT_EQ(traced()["loading"], false);
}

TEST_F(ShellRoundTripTest, TryAgainBuildsTheLevelAfresh) {
    commando::Level* first = openLevelOne();
    ASSERT_NE(first, nullptr);
    ticks(1);
    const nlohmann::json fresh = traced();
    ASSERT_TRUE(fresh.contains("level") && fresh.contains("combat"));
    ticks(40);
    first->commando->isDead = true;
    ticks(2);
    ASSERT_TRUE(first->youLost);
    ticks(3.5 * pf::kFrameRate + 1);
    press(button(*first, "youLoseMc", "youLoseInside", "tryAgain"));
    // The tap unloads the level, and the load it asks for is answered between the same
    // frames.
    ticks(1);
    // The closed level is gone from the module list once nothing of it runs.
    ASSERT_EQ(app->modules().size(), 1u);
    EXPECT_TRUE(app->modules().back()->alive());
    EXPECT_FALSE(traced()["loading"].get<bool>());
    EXPECT_TRUE(traced()["bolumAcik"].get<bool>());
    commando::Level* again = nullptr;
    for (const auto& child : root().children()) {
        if (auto* loader = dynamic_cast<pf::ModuleLoader*>(child.get())) {
            again = dynamic_cast<commando::Level*>(loader->content());
        }
    }
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->youWon || again->youLost || again->gameClosed);
    EXPECT_TRUE(again->controls.allowWalking);
    EXPECT_FALSE(again->commando->isDead);
    EXPECT_TRUE(again->commando->visible());
    EXPECT_EQ(again->slots.boom, nullptr);
    EXPECT_EQ(again->getChildByName("youLoseMc"), nullptr);
    // Every traced field of the level and of its combat as in the same frame of the first
    // load: the load's own frame and two more.
    ticks(2);
    nlohmann::json now = traced();
    for (const char* part : {"level", "combat"}) {
        EXPECT_EQ(now[part], fresh[part]) << part;
    }
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_01");
    EXPECT_EQ(save()->getInt("bolumNo", 0), 1);
}

}  // namespace
}  // namespace combat_testing
