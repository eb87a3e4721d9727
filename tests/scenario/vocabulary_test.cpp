// The words of the scripts: their triggers, the spawn protocol, forced kills, hint fades and
// the camera re-centre, on a small level built in code.
#include <gtest/gtest.h>

#include "platform/event.h"
#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"
#include "tests/runtime/level_fixture.h"

namespace scenario_testing {
namespace {

using commando::Facing;
using runtime_testing::box;
using runtime_testing::counts;
using runtime_testing::figure;
using runtime_testing::FixtureLevel;
using runtime_testing::obstacle;

// A bare figure held as the latest of kind K.
template <commando::Kind K>
struct Stub : commando::Figure {
    static constexpr commando::Kind kind = K;
};

// A figure that notes what it finds when it is added, as an actor sets itself up there.
class Probe : public commando::Figure {
  public:
    // Held where a flame-thrower would be.
    static constexpr commando::Kind kind = commando::Kind::flameBuba;
    Probe() {
        addChild(box("ghost", -20, -100, 40, 220));
        addChild(box("ghostBottom", -20, 0, 40, 120));
        bindParts();
        addEventListener(pf::ev::added, "probe", [this](pf::Event&) {
            atAdd = {x(), y()};
            scaleAtAdd = scaleX();
            if (auto* ins = parent()) {
                topAtAdd = ins->getChildAt(ins->numChildren() - 1) == this;
            }
            heldAtAdd = roster && roster->get() == this;
        });
    }
    static inline commando::FigurePtr* roster = nullptr;
    pf::Point atAdd{-1, -1};
    double scaleAtAdd = 0;
    bool topAtAdd = false;
    bool heldAtAdd = false;
};

class VocabularyTest : public runtime_testing::LevelTest {
  protected:
    void TearDown() override {
        Probe::roster = nullptr;
        LevelTest::TearDown();
    }
    FixtureLevel& world(int number = 1) {
        make(counts(number, 0, 1), [](FixtureLevel& l) {
            l.add(figure("commando", 500, 600));
            l.add(obstacle("block_1", 0, 700, 12000, 100));
        });
        ticks(2);
        return *level;
    }
};

struct Threshold {
    double x;
    bool beyond;
    bool atLeast;
};

class ThresholdTest : public VocabularyTest, public ::testing::WithParamInterface<Threshold> {};

TEST_P(ThresholdTest, GreaterAndAtLeastDifferOnlyOnTheMark) {
    world();
    level->commando->setX(GetParam().x);
    level->controls.commandoPoint = {GetParam().x, 300};
    EXPECT_EQ(commando::commandoBeyond(*level, 2200), GetParam().beyond);
    EXPECT_EQ(commando::commandoAtLeast(*level, 2200), GetParam().atLeast);
    EXPECT_EQ(commando::screenBeyond(*level, 2200), GetParam().beyond);
}

INSTANTIATE_TEST_SUITE_P(Marks, ThresholdTest,
                         ::testing::Values(Threshold{2199.5, false, false},
                                           Threshold{2200, false, true},
                                           Threshold{2200.5, true, true}));

TEST_F(VocabularyTest, AnEmptyRosterFieldHoldsNoCondition) {
    world();
    EXPECT_FALSE(commando::latestDead(level->roster[commando::Kind::terror]));
    EXPECT_FALSE(
        commando::latestIn(level->roster[commando::Kind::terror].get(), level->insContainer.get()));
    EXPECT_TRUE(commando::allClear(*level));
    EXPECT_TRUE(commando::commandoAlive(*level));
}

// The roster field names the latest of its kind only: its death holds the dead test while
// the earlier one still stands against the all-clear.
TEST_F(VocabularyTest, TwoOfAKindTheLatestsDeathCountsAndTheFirstStillBlocksTheClear) {
    world();
    auto& ins = *level->insContainer;
    auto first = level->spawn<Stub<commando::Kind::terror>>(ins, 3000, 600);
    auto latest = level->spawn<Stub<commando::Kind::terror>>(ins, 4000, 600);
    EXPECT_EQ(level->roster[commando::Kind::terror], latest);
    latest->isDead = true;
    EXPECT_TRUE(commando::latestDead(level->roster[commando::Kind::terror]));
    ticks(1);
    EXPECT_EQ(latest->parent(), nullptr);
    EXPECT_TRUE(commando::latestDead(
        level->roster[commando::Kind::terror]));  // the field outlives the removal
    EXPECT_FALSE(commando::latestIn(level->roster[commando::Kind::terror].get(), &ins));
    EXPECT_FALSE(commando::allClear(*level));
    first->isDead = true;
    ticks(1);
    EXPECT_TRUE(commando::allClear(*level));
}

// Made, held in its field, added on top, and only then placed and turned: a figure sets
// itself up at the origin facing right.
TEST_F(VocabularyTest, ASpawnIsHeldAddedOnTopAndThenPlacedAndTurned) {
    world();
    Probe::roster = &level->roster[commando::Kind::flameBuba];
    spawn("terror", 900, 600);
    auto probe = level->spawn<Probe>(*level->insContainer, 4150, 300, Facing::left);
    EXPECT_TRUE(probe->heldAtAdd);
    EXPECT_TRUE(probe->topAtAdd);
    EXPECT_EQ(probe->atAdd.x, 0);
    EXPECT_EQ(probe->atAdd.y, 0);
    EXPECT_EQ(probe->scaleAtAdd, 1);
    EXPECT_EQ(probe->x(), 4150);
    EXPECT_EQ(probe->y(), 300);
    EXPECT_EQ(probe->scaleX(), -1);
    EXPECT_EQ(level->insContainer->getChildAt(0), level->commando.get());

    auto own = level->spawn<Probe>(*level->insContainer, 100, 0);
    EXPECT_EQ(own->scaleX(), 1);
    EXPECT_EQ(level->roster[commando::Kind::flameBuba], own);
}

// Made dead, as a helicopter shot down is.
struct DeadHeli : Probe {
    static constexpr commando::Kind kind = commando::Kind::heli;
    DeadHeli() { isDead = true; }
};

TEST_F(VocabularyTest, TheHelicopterIsMarkedAliveBeforeItGoesIn) {
    make(counts(2, 0, 0), [](FixtureLevel& l) { l.add(figure("commando", 500, 600)); });
    Probe::roster = &level->roster[commando::Kind::heli];
    auto spawned = level->spawnAlive<DeadHeli>(*level->heliContainer, 9650, 200);
    EXPECT_TRUE(spawned->heldAtAdd);
    EXPECT_FALSE(spawned->isDead);
    EXPECT_EQ(spawned->parent(), level->heliContainer.get());
    EXPECT_EQ(spawned->x(), 9650);
}

// A forced kill leaves the figure on screen for the rest of the frame; the next world step
// takes it away with no blast and no hiding. One already gone is left as it is.
TEST_F(VocabularyTest, AForcedKillTakesTheFigureAwayInTheNextWorldStepWithoutAnEffect) {
    world();
    auto enemy = level->spawn<Stub<commando::Kind::kelAdam>>(*level->insContainer, 900, 600);
    ticks(1);
    commando::forceKill(level->roster[commando::Kind::kelAdam]);
    EXPECT_EQ(enemy->parent(), level->insContainer.get());
    ticks(1);
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_TRUE(enemy->visible());
    EXPECT_EQ(level->slots.boom, nullptr);
    commando::forceKill(level->roster[commando::Kind::kelAdam]);
    commando::forceKill(level->roster[commando::Kind::chainSaw]);  // never spawned
    ticks(1);
    EXPECT_FALSE(level->youLost);
}

TEST_F(VocabularyTest, AForcedKillOfTheHelicopterMarksItAndLeavesItFlying) {
    make(counts(3, 0, 1), [](FixtureLevel& l) {
        l.add(figure("commando", 500, 600));
        l.add(obstacle("block_1", 0, 700, 12000, 100));
    });
    auto heli = level->spawnAlive<Stub<commando::Kind::heli>>(*level->heliContainer, 8000, 0);
    ticks(1);
    commando::forceKill(level->roster[commando::Kind::heli]);
    ticks(3);
    EXPECT_TRUE(heli->isDead);
    EXPECT_EQ(heli->parent(), level->heliContainer.get());
    EXPECT_TRUE(commando::latestDead(level->roster[commando::Kind::heli]));
}

TEST_F(VocabularyTest, AHintFadesToNothingInASecondAndStaysInPlace) {
    world();
    auto hint = obstacle("uyar_jump", 680, 720, 100, 100);
    level->add(hint);
    commando::fadeOut(hint.get());
    ticks(15);
    EXPECT_GT(hint->alpha(), 0);
    EXPECT_LT(hint->alpha(), 1);
    ticks(16);
    EXPECT_EQ(hint->alpha(), 0);
    EXPECT_EQ(hint->parent(), level->myBackground.get());
    EXPECT_EQ(hint->x(), 680);
    commando::fadeOut(nullptr);  // a hint the map lacks
}

// The locked form: the stick is held, the world eases over 0.2 s so that the commando
// stands at the screen x, and the stick is free again when it ends.
TEST_F(VocabularyTest, ALockedRecentreHoldsTheStickUntilTheWorldHasEased) {
    world(14);
    level->myBackground->setX(-1000);
    level->controls.commandoPoint = {1300, 300};
    commando::lockedRecentre(*level, 800, 5700);
    EXPECT_FALSE(level->controls.joyAllow);
    EXPECT_EQ(level->controls.myBackgroundFirstWidth, 5700);
    ticks(3);
    EXPECT_FALSE(level->controls.joyAllow);
    EXPECT_LT(level->myBackground->x(), -1000);
    EXPECT_GT(level->myBackground->x(), -1500);
    ticks(4);
    EXPECT_EQ(level->myBackground->x(), -1500);
    EXPECT_TRUE(level->controls.joyAllow);
}

TEST_F(VocabularyTest, AnOpenRecentreEasesOnlyWhenHeStandsRightOfTheMark) {
    world(13);
    level->myBackground->setX(-1000);
    level->controls.commandoPoint = {800, 300};
    commando::openRecentre(*level, 800);
    ticks(20);
    EXPECT_EQ(level->myBackground->x(), -1000);

    level->controls.commandoPoint = {1100, 300};
    commando::openRecentre(*level, 800);
    EXPECT_TRUE(level->controls.joyAllow);
    ticks(8);
    EXPECT_GT(level->myBackground->x(), -1300);
    ticks(10);
    EXPECT_EQ(level->myBackground->x(), -1300);
    EXPECT_TRUE(level->controls.joyAllow);
}

}  // namespace
}  // namespace scenario_testing
