// The endless module as the player reaches it: the shell's endless button opens it, a run
// ends at the score panel, and the panel's buttons go back to the menu or start a new run.
#include <nlohmann/json.hpp>

#include "runtime/level.h"
#include "tests/support/shell_session.h"

namespace endless_testing {
namespace {

class EndlessFromShellTest : public testing_support::ShellSessionTest {
  protected:
    // From the main menu's endless button to a run that has ended with 10 points.
    commando::Level* endedRun() {
        press(*strip().getChildByName("but_exit"));
        ticks(2);
        commando::Level* level = shown();
        if (!level) return nullptr;
        EXPECT_EQ(app->modules().back()->name(), "endless_1");
        EXPECT_TRUE(traced().contains("endless"));
        level->roster[commando::Kind::chainSaw]->isDead = true;
        ticks(1);
        level->commando->isDead = true;
        ticks(1);
        EXPECT_TRUE(level->youWon);
        ticks(3.5 * pf::kFrameRate + 1);  // the panel has dropped into place
        return level;
    }
    pf::Clip& inside(commando::Level& level) {
        return *level.childAs<pf::Clip>("youWinMc")->childAs<pf::Clip>("youWinInside");
    }
};

TEST_F(EndlessFromShellTest, TheEndlessButtonOpensARunThatEndsAtTheScorePanel) {
    save()->set("simdikiBolum", std::string("bolum_03"));
    commando::Level* level = endedRun();
    ASSERT_NE(level, nullptr);
    pf::Clip& panel = inside(*level);
    EXPECT_EQ(panel.childAs<pf::TextField>("scoreText")->text, "10");
    EXPECT_EQ(panel.childAs<pf::TextField>("bestText")->text, "10");
    EXPECT_EQ(save()->getInt("bolumNo", -1), 1);
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_03");

    int closes = 0;
    level->addEventListener("closeChild", "count", [&closes](pf::Event&) { ++closes; });
    press(*panel.getChildByName("nextLevel"));
    ticks(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(modulesAlive(), 0);
    EXPECT_FALSE(traced()["bolumAcik"].get<bool>());
    EXPECT_FALSE(traced().contains("endless"));
    EXPECT_DOUBLE_EQ(strip().x(), 0);  // back on the main menu, where the button was
}

TEST_F(EndlessFromShellTest, PlayAgainStartsANewRunFromNothing) {
    commando::Level* first = endedRun();
    ASSERT_NE(first, nullptr);
    press(*inside(*first).getChildByName("playAgain"));
    ticks(1);
    ASSERT_EQ(modulesAlive(), 1);
    EXPECT_EQ(app->modules().back()->name(), "endless_1");
    commando::Level* again = shown();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->youWon);
    EXPECT_EQ(save()->getInt("score", -1), 0);
    EXPECT_EQ(save()->getInt("best", -1), 10);
    ticks(1);
    EXPECT_EQ(traced()["endless"]["spawner"]["draws"], 0);
    EXPECT_EQ(again->insContainer->numChildren(), 5);
}

}  // namespace
}  // namespace endless_testing
