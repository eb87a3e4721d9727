// Opening, showing, closing and reloading modules through the real loader.
#include "tests/shell/shell_fixture.h"

namespace {

using shell_tests::ShellTest;

class ModuleHostTest : public ShellTest {
  protected:
    // How the test module "name" ends: after `frames` frames, with `event`.
    void plan(const std::string& name, int64_t frames, const std::string& event, bool wins) {
        auto p = probe();
        p->set(name + ".closeAt", frames);
        p->set(name + ".closeWith", event);
        p->set(name + ".wins", int64_t{wins ? 1 : 0});
    }
    int64_t probed(const std::string& key) { return probe()->getInt(key, -1); }
    bool shown() { return traced()["bolumAcik"].get<bool>(); }
    bool loading() { return traced()["loading"].get<bool>(); }
};

TEST_F(ModuleHostTest, ACardAboveTheHighestLevelDoesNothing) {
    startWithBolumNo(int64_t{3});
    toLevelSelect();
    const int started = sound->started;
    tap(card(5));
    ticks(2);
    EXPECT_EQ(card(5).currentFrame(), 1);
    EXPECT_FALSE(loading());
    EXPECT_FALSE(shown());
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_01");
    EXPECT_EQ(sound->started, started);
    EXPECT_EQ(probed("bolum_07.loads"), -1);
}

TEST_F(ModuleHostTest, AnArmedCardOpensItsModuleOverTheStrip) {
    startWithBolumNo(int64_t{7});
    toLevelSelect();
    const int started = sound->started;
    tap(card(7));
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_07");
    EXPECT_EQ(save()->flushCount(), 0);  // the choice is not flushed
    EXPECT_EQ(sound->started, started + 1);
    EXPECT_EQ(probed("bolum_07.loads"), 1);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(loading());
    auto* loader = dynamic_cast<pf::ModuleLoader*>(root().getChildAt(root().numChildren() - 1));
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(app->focusRoot(), loader->content());
    EXPECT_DOUBLE_EQ(strip().x(), -1600);  // still under the module, unchanged
}

TEST_F(ModuleHostTest, ACardWithoutItsModuleLeavesTheLoadingClipAndSaysWhy) {
    withoutModules();
    startWithBolumNo(int64_t{2});
    toLevelSelect();
    ::testing::internal::CaptureStderr();
    tap(card(2));
    ticks(5);
    // The loading clip covers the screen, so the next press lands on it, not on a card.
    tap(card(1));
    ticks(5);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loading());
    EXPECT_FALSE(shown());
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_02");
    EXPECT_NE(err.find("bolum_02.so"), std::string::npos) << err;
    EXPECT_NE(err.find("no such module file"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const pf::Rect cover = topClip()->getBounds(nullptr);
    EXPECT_LE(cover.left, 0);
    EXPECT_LE(cover.top, 0);
    EXPECT_GE(cover.right, 1600);
    EXPECT_GE(cover.bottom, 900);
}

TEST_F(ModuleHostTest, CloseAfterAWinTurnsTheNewCardAndOpensItOnlyInTheLastPass) {
    startWithBolumNo(int64_t{7});
    plan("bolum_07", 5, "closeChild", true);
    toLevelSelect();
    tap(card(7));
    ASSERT_GT(ticksUntil("bolumAcik", false), 0);
    EXPECT_EQ(probed("bolum_07.afterDispatch"), 1);  // its handler went on after the close
    EXPECT_EQ(save()->getInt("bolumNo", -1), 8);
    for (const auto& m : app->modules()) EXPECT_FALSE(m->alive()) << m->name();
    EXPECT_EQ(root().numChildren(), 1);  // only the strip is left
    EXPECT_DOUBLE_EQ(strip().x(), -1600);
    EXPECT_EQ(armedCards(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    // Show card 7 locked by hand: the middle step must turn it, the card of the last
    // arming pass, and not card 8.
    card(7).gotoAndStop(1);
    ticks(7);
    EXPECT_LT(card(8).scaleX(), 0.9);
    EXPECT_EQ(card(7).currentFrame(), 1);
    ticks(8);  // 0.5 s after the close: the middle step
    EXPECT_EQ(card(7).currentFrame(), 2);
    EXPECT_EQ(card(8).currentFrame(), 1);
    ticks(14);  // growing back, still locked
    EXPECT_EQ(card(8).currentFrame(), 1);
    EXPECT_EQ(armedCards().size(), 7u);
    app->tick();  // the last step's arming pass
    EXPECT_EQ(card(8).currentFrame(), 2);
    EXPECT_DOUBLE_EQ(card(8).scaleX(), 1);
    EXPECT_EQ(armedCards(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ModuleHostTest, ReplayReloadsBehindTheSameLoadingClipAsOftenAsAsked) {
    startWithBolumNo(int64_t{7});
    plan("bolum_07", 3, "closeChildReplay", true);
    probe()->set("bolum_07.closeWith.3", std::string("closeChild"));
    toLevelSelect();
    tap(card(7));
    ASSERT_GT(ticksUntil("loading", true), 0);  // the first replay
    pf::Clip* loadingClip = topClip();
    EXPECT_TRUE(shown());                // bolumAcik stays true while reloading
    EXPECT_EQ(armedCards().size(), 8u);  // card 8 at once...
    EXPECT_EQ(card(8).currentFrame(), 2);
    EXPECT_DOUBLE_EQ(card(8).scaleX(), 1);  // ...without the animation

    // While the module reloads, back is not the shell's: a listener after it that keeps the
    // platform from quitting sees the game stay.
    app->device().addEventListener(pf::ev::keyDown, "stand-in",
                                   [](pf::Event& e) { e.preventDefault(); });
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_FALSE(app->device().exitRequested());
    EXPECT_FALSE(loading());
    app->device().removeEventListener(pf::ev::keyDown, "stand-in");

    ASSERT_GT(ticksUntil("loading", true), 0);  // the second replay
    EXPECT_EQ(topClip(), loadingClip);
    EXPECT_EQ(topClip()->currentFrame(), 1);
    ASSERT_GT(ticksUntil("bolumAcik", false), 0);
    EXPECT_EQ(probed("bolum_07.loads"), 3);
    // Only the first win was of the highest level; the later ones raise nothing.
    EXPECT_EQ(save()->getInt("bolumNo", -1), 8);
    EXPECT_FALSE(loading());
    ticks(7);
    EXPECT_LT(card(8).scaleX(), 0.9);  // the close spins the newest card
}

TEST_F(ModuleHostTest, BackWhileAModuleIsShownIsLeftToTheModule) {
    startWithBolumNo(int64_t{7});
    toLevelSelect();
    tap(card(7));
    ASSERT_TRUE(shown());
    app->deviceKey(pf::key::back);
    app->tick();
    EXPECT_FALSE(app->device().exitRequested());
    EXPECT_TRUE(shown());
}

TEST_F(ModuleHostTest, TheEndlessModeLeavesTheRecordAndTheStripAsTheyWere) {
    startWithBolumNo(int64_t{4});
    save()->set("simdikiBolum", std::string("bolum_02"));
    plan("endless_1", 4, "closeChild", false);
    tap(child("but_exit"));
    EXPECT_EQ(probed("endless_1.loads"), 1);
    EXPECT_TRUE(shown());
    ASSERT_GT(ticksUntil("bolumAcik", false), 0);
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_02");
    EXPECT_EQ(save()->getInt("bolumNo", -1), 4);
    EXPECT_DOUBLE_EQ(strip().x(), 0);
    ticks(7);
    EXPECT_LT(card(4).scaleX(), 0.9);
    ticks(30);
    EXPECT_DOUBLE_EQ(card(4).scaleX(), 1);
}

TEST_F(ModuleHostTest, AModuleThatKeepsTalkingAfterItsCloseIsNotAnswered) {
    startWithBolumNo(int64_t{7});
    plan("bolum_07", 2, "closeChild", false);
    probe()->set("bolum_07.thenDispatch", std::string("closeChildReplay"));
    toLevelSelect();
    tap(card(7));
    ASSERT_GT(ticksUntil("bolumAcik", false), 0);
    ticks(5);
    EXPECT_EQ(probed("bolum_07.loads"), 1);
    EXPECT_FALSE(loading());
    EXPECT_FALSE(shown());
}

TEST_F(ModuleHostTest, OpenOnStartTakesTheButtonsWayArmedOrNot) {
    start({.openOnStart = "bolum_07"});
    EXPECT_EQ(probed("bolum_07.loads"), -1);  // not before the menu is up
    app->tick();
    EXPECT_EQ(probed("bolum_07.loads"), 1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_07");
    EXPECT_EQ(armedCards(), std::vector<int>{1});

    TearDown();
    SetUp();
    save()->set("simdikiBolum", std::string("bolum_05"));
    start({.openOnStart = "endless_1"});
    app->tick();
    EXPECT_EQ(probed("endless_1.loads"), 1);
    EXPECT_EQ(save()->getText("simdikiBolum", ""), "bolum_05");

    for (const char* wrong : {"bolum_21", "bolum_7", "probe_module", "../bolum_07"})
        EXPECT_THROW(commando::makeShell({.openOnStart = wrong, .art = &art}), std::runtime_error)
            << wrong;
}

TEST_F(ModuleHostTest, TheTraceCarriesTheShellsState) {
    startWithBolumNo(int64_t{2});
    const nlohmann::json t = traced();
    EXPECT_EQ(t["bolumNo"], 2);
    EXPECT_EQ(t["simdikiBolum"], "bolum_01");
    EXPECT_EQ(t["stripX"], 0.0);
    EXPECT_EQ(t["armedCards"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(t["bolumAcik"], false);
    EXPECT_EQ(t["loading"], false);
}

}  // namespace
