// The won and lost outcomes: the first one stands, hides the controls, stops the music,
// plays its jingle and drops its panel; winning the highest unlocked level unlocks the next;
// the panel's buttons close the level with one module event.
#include <gtest/gtest.h>

#include <limits>

#include "platform/art/library.h"
#include "runtime/lifecycle/progression.h"
#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

class OutcomeTest : public CombatTest {
  protected:
    // A level with its controls and the marker placed as a map places them.
    CombatLevel& withControls(int number = 3) {
        // The level being played is also the highest one unlocked, so a win in this level raises
        // bolumNo from 3 to 4 and a loss leaves it at 3.
        save()->set("simdikiBolum", std::string("bolum_03"));
        save()->set("bolumNo", int64_t{3});
        CombatLevel& l = field(number, 0, 1, [](CombatLevel& lv) {
            pf::art::Library& art = pf::art::library();
            const struct {
                const char* name;
                const char* symbol;
                double x, y;
            } placed[] = {{"joystick", "joystickMc", 200, 700},
                          {"oklar", "oklarMc", 200, 700},
                          {"jumpBut", "jumpButtonMc", 1300, 720},
                          {"shootBut", "shootButtonMc", 1480, 640},
                          {"_ortala", "ortala", 800, 450}};
            // These go into the level under the names it looks its parts up by. `_ortala` is the
            // marker at 800, 450 where the outcome panel later appears.
            for (const auto& p : placed) {
                auto c = art.create(p.symbol);
                c->setName(p.name);
                c->setPosition(p.x, p.y);
                lv.addChild(c);
            }
        });
        // Both closing events are written to `sent` in the order they come, so a test can check
        // which one was sent and that it came once.
        for (const char* e : {"closeChild", "closeChildReplay"}) {
            l.addEventListener(e, "test", [this, e](pf::Event&) { sent.push_back(e); });
        }
        return l;
    }
    // The tests write through one call and read through another, and the level's code does its own
    // lookup, so the calls have to give the same record.
    pf::StorePtr save() { return pf::SharedObject::getLocal("vornData", "/"); }
    // Counts direct children of the level only, and gives 0 while no panel is up. The helpers
    // below dereference what they find, so they may be used only once the panel is there.
    int panels(const std::string& name) const {
        int n = 0;
        for (const auto& c : level->children()) n += c->name() == name;
        return n;
    }
    pf::Clip& panel(const std::string& name) { return *level->childAs<pf::Clip>(name); }
    pf::Clip& part(const std::string& panelName, const std::string& inside) {
        return *panel(panelName).childAs<pf::Clip>(inside);
    }
    pf::DisplayObject& button(const std::string& panelName, const std::string& inside,
                              const std::string& name) {
        return *part(panelName, inside).getChildByName(name);
    }
    // Taken in top-of-tree space, where touches are given, so it holds for a button nested in a
    // panel. It is the middle at the moment of the call, which matters while the card still drops.
    pf::Point middle(const pf::DisplayObject& o) const {
        const pf::Rect r = o.getBounds(nullptr);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void tap(const pf::DisplayObject& o) {
        const pf::Point p = middle(o);
        app->touchDown(0, p.x, p.y);
        app->touchUp(0, p.x, p.y);
    }
    int music() const { return playing("sesler/backSound/"); }

    std::vector<std::string> sent;
};

struct Outcome {
    const char* panel;
    const char* inside;
    const char* jingle;
    bool won;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.panel;
}

class PanelTest : public OutcomeTest, public ::testing::WithParamInterface<Outcome> {
  protected:
    // Lets one test body run for both outcomes, each through the same call the level uses.
    void reach() {
        if (GetParam().won) {
            level->youWinScreen();
        } else {
            level->youLoseScreen();
        }
    }
};

TEST_P(PanelTest, FadesInAtTheMarkerThenItsCardDropsWithTheDrums) {
    const Outcome& o = GetParam();
    withControls();
    // The music has to be playing first, or finding it silent after the outcome would prove
    // nothing.
    ticks(2);
    ASSERT_EQ(music(), 1);
    reach();
    EXPECT_EQ(level->youWon, o.won);
    EXPECT_EQ(level->youLost, !o.won);
    for (pf::Clip* c : {level->placed.joystick, level->placed.jumpBut, level->placed.shootBut,
                        level->placed.oklar}) {
        EXPECT_FALSE(c->visible());
    }
    EXPECT_EQ(music(), 0);
    EXPECT_EQ(playing(o.jingle), 1);
    ASSERT_EQ(panels(o.panel), 1);
    pf::Clip& p = panel(o.panel);
    // The last child is drawn on top, so the panel covers the world and the hidden controls.
    EXPECT_EQ(level->getChildIndex(&p), level->numChildren() - 1);
    EXPECT_EQ(p.x(), 800);
    EXPECT_EQ(p.y(), 450);
    EXPECT_EQ(p.alpha(), 0);
    pf::Clip& card = part(o.panel, o.inside);
    // The card waits 1000 above its place inside the panel and stays there until the fade is over.
    EXPECT_EQ(card.y(), -1000);

    // Half of the fade, which takes 30 ticks: the panel is partly seen, while the card has not
    // moved and its drum sound has not started.
    ticks(15);
    EXPECT_GT(p.alpha(), 0);
    EXPECT_LT(p.alpha(), 1);
    EXPECT_EQ(card.y(), -1000);
    EXPECT_EQ(playing("sesler/madde/21.mp3"), 0);
    ticks(15);  // one second after the outcome
    EXPECT_EQ(p.alpha(), 1);
    EXPECT_EQ(playing("sesler/madde/21.mp3"), 1);
    // 70 ticks after the outcome the card is on its way; the check asks only that it has left its
    // start, not how far it has come.
    ticks(40);
    EXPECT_GT(card.y(), -1000);
    // 15 + 15 + 40 + 36 makes 106 ticks, one more than the 105 that 3.5 seconds take at 30 a
    // second.
    ticks(36);  // 3.5 s in all
    EXPECT_EQ(card.y(), 0);
    // Nothing pauses behind it, and no frame of the panel was set.
    EXPECT_TRUE(level->hasFrame("gravityCode"));
    EXPECT_EQ(p.currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PanelTest,
    ::testing::Values(Outcome{"youWinMc", "youWinInside", "sesler/madde/09.mp3", true},
                      Outcome{"youLoseMc", "youLoseInside", "sesler/madde/07.mp3", false}));

TEST_P(PanelTest, TheFirstOutcomeStandsAlone) {
    withControls();
    ticks(2);
    // The later calls try the other outcome as well as the same one again, and none may change the
    // flags, add a panel or touch the record.
    reach();
    level->youWinScreen();
    level->youLoseScreen();
    reach();
    EXPECT_EQ(level->youWon, GetParam().won);
    EXPECT_EQ(level->youLost, !GetParam().won);
    EXPECT_EQ(panels("youWinMc") + panels("youLoseMc"), 1);
    EXPECT_EQ(panels(GetParam().panel), 1);
    // A win after a loss must not unlock a level, and a repeated win must not count twice: 3
    // becomes 4, not 5, with a single flush.
    EXPECT_EQ(save()->getInt("bolumNo", 0), GetParam().won ? 4 : 3);
    EXPECT_EQ(save()->flushCount(), GetParam().won ? 1 : 0);
}

TEST_F(OutcomeTest, TheCommandoDyingAfterAWinLeavesTheWonPanelAlone) {
    withControls();
    ticks(2);
    level->youWinScreen();
    // Set by hand after the win; three ticks give the level's own step time to notice his death,
    // which would otherwise lose the level.
    level->commando->isDead = true;
    ticks(3);
    EXPECT_FALSE(level->youLost);
    EXPECT_EQ(panels("youLoseMc"), 0);
    EXPECT_EQ(panels("youWinMc"), 1);
}

struct Progress {
    int64_t bolumNo;
    const char* simdikiBolum;
    // The bolumNo expected after the win; equal to the first field where nothing may change.
    int64_t after;
};

void PrintTo(const Progress& p, std::ostream* os) {
    *os << p.simdikiBolum << " won with bolumNo " << p.bolumNo;
}

class ProgressionTest : public OutcomeTest, public ::testing::WithParamInterface<Progress> {};

TEST_P(ProgressionTest, OnlyWinningTheHighestUnlockedLevelRaisesIt) {
    withControls();
    // Replaces what withControls() stored. The win reads the record when it happens, so setting it
    // after the level is built is in time.
    save()->set("bolumNo", GetParam().bolumNo);
    save()->set("simdikiBolum", std::string(GetParam().simdikiBolum));
    level->youWinScreen();
    const bool raised = GetParam().after != GetParam().bolumNo;
    EXPECT_EQ(save()->getInt("bolumNo", 0), GetParam().after);
    // A win that changes nothing must not write the record out either.
    EXPECT_EQ(save()->flushCount(), raised ? 1 : 0);
}

// With 3 unlocked, winning 2 or 4 changes nothing and winning 3 gives 4. The steps from 9 and 10
// cover names going from a leading zero to two full digits, and 28 stays 28, where the count ends.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressionTest,
                         ::testing::Values(Progress{3, "bolum_03", 4}, Progress{3, "bolum_02", 3},
                                           Progress{3, "bolum_04", 3}, Progress{9, "bolum_09", 10},
                                           Progress{10, "bolum_10", 11},
                                           Progress{20, "bolum_20", 21},
                                           Progress{28, "bolum_28", 28}));

// A number too large to be whole already opens every level: a win leaves it as stored.
TEST_F(OutcomeTest, WinningLevelOneUnderAHugeNumberLeavesItAsStored) {
    withControls();
    // The second name carries the largest int64_t, equal to one of the stored numbers: the level
    // won is then the highest one, and adding one would overflow. The stored 1e308 does not fit an
    // int64_t at all.
    for (const char* won : {"bolum_01", "bolum_9223372036854775807"}) {
        for (const pf::StoreValue& huge :
             {pf::StoreValue{1e308}, pf::StoreValue{std::numeric_limits<int64_t>::max()}}) {
            save()->set("bolumNo", huge);
            save()->set("simdikiBolum", std::string(won));
            // Called directly, because a level takes only its first outcome and could not be won
            // four times over.
            commando::applyProgression(*save());
            EXPECT_EQ(*save()->get("bolumNo"), huge) << won;
        }
    }
    EXPECT_EQ(save()->flushCount(), 0);
}

TEST_F(OutcomeTest, ALostLevelLeavesTheSaveRecordAlone) {
    withControls();
    // A copy of the whole record, so a change to some other key would show as well.
    const auto before = save()->data();
    level->youLoseScreen();
    EXPECT_EQ(save()->data(), before);
    EXPECT_EQ(save()->flushCount(), 0);
}

struct Press {
    bool won;
    const char* button;
    const char* event;
};

void PrintTo(const Press& p, std::ostream* os) {
    *os << p.button;
}

class ButtonTest : public OutcomeTest, public ::testing::WithParamInterface<Press> {
  protected:
    pf::DisplayObject& pressed() {
        return GetParam().won ? button("youWinMc", "youWinInside", GetParam().button)
                              : button("youLoseMc", "youLoseInside", GetParam().button);
    }
};

TEST_P(ButtonTest, ATapClosesTheLevelWithItsEventOnce) {
    withControls();
    ticks(2);
    // Checked beforehand so that its absence after the tap means the closing removed it.
    ASSERT_TRUE(app->device().hasEventListener(pf::ev::activate));
    GetParam().won ? level->youWinScreen() : level->youLoseScreen();
    // Two seconds in, the card is between its start and its place, and the buttons on it must
    // already answer.
    ticks(60);  // the card is still dropping
    ASSERT_GT(part(GetParam().won ? "youWinMc" : "youLoseMc",
                   GetParam().won ? "youWinInside" : "youLoseInside")
                  .y(),
              -1000);
    pf::DisplayObject& b = pressed();
    EXPECT_TRUE(b.buttonMode);
    tap(b);
    ticks(1);
    // Comparing the whole list also rules out a second event or the other button's event in the
    // same tap.
    EXPECT_EQ(sent, std::vector<std::string>{GetParam().event});
    EXPECT_TRUE(level->gameClosed);
    // The level's device handlers are off the application object.
    EXPECT_FALSE(app->device().hasEventListener(pf::ev::activate));
    EXPECT_FALSE(app->device().hasEventListener(pf::ev::deactivate));
    EXPECT_FALSE(app->device().hasEventListener(pf::ev::keyDown));
    // Where no shell took the level away, a closed level still sends nothing more.
    tap(b);
    ticks(1);
    EXPECT_EQ(sent.size(), 1u);
}

// The replay event belongs to the two buttons that start the level again; the other two close it
// with closeChild, whether it was won or lost.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest,
                         ::testing::Values(Press{true, "nextLevel", "closeChild"},
                                           Press{true, "playAgain", "closeChildReplay"},
                                           Press{false, "quitGame", "closeChild"},
                                           Press{false, "tryAgain", "closeChildReplay"}));

TEST_F(OutcomeTest, AButtonGrowsUnderThePointerAndShrinksBackWhenItLeaves) {
    withControls();
    ticks(2);
    level->youWinScreen();
    // The drop is over after about 105 ticks, so the button no longer moves and the point taken
    // below stays on it.
    ticks(110);
    pf::DisplayObject& b = button("youWinMc", "youWinInside", "nextLevel");
    const pf::Point over = middle(b);
    // A move without a press: the button has 16 ticks to reach exactly 1.15.
    app->touchMove(0, over.x, over.y);
    ticks(16);
    EXPECT_DOUBLE_EQ(b.scaleX(), 1.15);
    EXPECT_DOUBLE_EQ(b.scaleY(), 1.15);
    // Near the top edge, off the button. Five ticks later it must have begun to shrink, and 31
    // after leaving it must be back at exactly 1.
    app->touchMove(0, 800, 40);
    ticks(5);
    EXPECT_NE(b.scaleX(), 1.15);
    ticks(26);
    EXPECT_DOUBLE_EQ(b.scaleX(), 1);
    EXPECT_DOUBLE_EQ(b.scaleY(), 1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(OutcomeTest, TheHiddenJoystickTakesNoNewPress) {
    withControls();
    ticks(2);
    level->youLoseScreen();
    // The joystick is hidden but still has its bounds, so the press lands right where it would be
    // grabbed if it were shown.
    const pf::Point p = middle(*level->placed.joystick);
    app->touchDown(0, p.x, p.y);
    ticks(1);
    EXPECT_FALSE(level->controls._isDragging);
    app->touchUp(0, p.x, p.y);
}

// Level 5 is won by being caught: no panel, and straight back to the level select.
TEST_F(OutcomeTest, LevelFiveCaughtClosesAtOnceWithoutAPanel) {
    save()->set("simdikiBolum", std::string("bolum_05"));
    save()->set("bolumNo", int64_t{5});
    // Built without controls or a marker, since this outcome puts up no panel that would need
    // them.
    make(counts(5, 0, 1), [](CombatLevel& l) {
        l.add(figure("commando", 200, 540));
        l.add(obstacle("block_1", 0, 600, 6000, 100));
    });
    level->addEventListener("closeChild", "test",
                            [this](pf::Event&) { sent.push_back("closeChild"); });
    // Put in the roster by hand, because the win is expected to take this figure off the display.
    level->roster[commando::Kind::dreska] = spawn("dreska", 600, 540);
    ticks(2);
    // The number of sounds started so far; if it is unchanged after the win, no jingle was played.
    const int started = sound->started;
    level->youWinScreen();
    EXPECT_TRUE(level->youWon);
    EXPECT_EQ(level->roster[commando::Kind::dreska]->parent(), nullptr);
    // The win still counts as progress although no panel shows it: 5 becomes 6, and the record is
    // flushed once.
    EXPECT_EQ(save()->getInt("bolumNo", 0), 6);
    EXPECT_EQ(save()->flushCount(), 1);
    // No tick has passed since the call, so the event is sent from within youWinScreen() itself.
    EXPECT_EQ(sent, std::vector<std::string>{"closeChild"});
    EXPECT_TRUE(level->gameClosed);
    EXPECT_EQ(panels("youWinMc"), 0);
    EXPECT_EQ(sound->started, started);
    EXPECT_EQ(music(), 1);
    // The level is already won and closed, so a second call must not send the event again.
    level->youWinScreen();
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
}  // namespace combat_testing
