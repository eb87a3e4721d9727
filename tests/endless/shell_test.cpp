// The endless module as the player reaches it: the shell's endless button opens it, a run
// ends at the score panel, and the panel's buttons go back to the menu or start a new run.
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/module.h"
#include "platform/store.h"
#include "runtime/level.h"
#include "shell/shell.h"
#include "tests/support/app_fixture.h"

namespace endless_testing {
namespace {

class EndlessFromShellTest : public testing_support::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // The game's own modules, not the shell tests' stand-ins.
        app.reset();
        auto backend = std::make_unique<testing_support::RecordingSound>();
        sound = backend.get();
        pf::AppConfig config;
        config.moduleDir = COMMANDO_MODULE_DIR;
        config.assetDir = std::string(COMMANDO_SOURCE_DIR) + "/assets";
        config.seed = 7;
        config.sound = std::move(backend);
        app = std::make_unique<pf::App>(std::move(config));
        folder = std::filesystem::temp_directory_path() /
                 ("commando-endless-shell-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        pf::SharedObject::closeAll();
        pf::SharedObject::setFolder(folder);
        shell = commando::makeShell({});
        stage().addChild(shell);
        ticks(1);
    }
    void TearDown() override {
        shell.reset();
        AppTest::TearDown();
        pf::SharedObject::closeAll();
        std::filesystem::remove_all(folder);
    }

    pf::StorePtr save() { return pf::SharedObject::getLocal("vornData", "/"); }
    nlohmann::json traced() {
        nlohmann::json out;
        app->trace(out);
        return out;
    }
    pf::Container& root() { return *std::dynamic_pointer_cast<pf::Container>(shell); }
    pf::Clip& strip() { return *root().childAs<pf::Clip>("backgroundMc"); }
    void press(const pf::DisplayObject& o) {
        const pf::Rect r = o.getBounds(nullptr);
        const double x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        app->touchDown(0, x, y);
        app->touchUp(0, x, y);
    }
    commando::Level* shown() {
        commando::Level* level = nullptr;
        for (const auto& child : root().children()) {
            if (auto* loader = dynamic_cast<pf::ModuleLoader*>(child.get())) {
                if (auto* l = dynamic_cast<commando::Level*>(loader->content())) level = l;
            }
        }
        return level;
    }
    int modulesAlive() const {
        int n = 0;
        for (const auto& m : app->modules()) n += m->alive();
        return n;
    }
    // From the main menu's endless button to a run that has ended with 10 points.
    commando::Level* endedRun() {
        press(*strip().getChildByName("but_exit"));
        ticks(2);
        commando::Level* level = shown();
        if (!level) return nullptr;
        EXPECT_EQ(app->modules().back()->name(), "endless_1");
        EXPECT_TRUE(traced().contains("endless"));
        level->chainSaw->isDead = true;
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

    std::filesystem::path folder;
    pf::DisplayPtr shell;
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
