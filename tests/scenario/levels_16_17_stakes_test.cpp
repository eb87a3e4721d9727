// The stake pits of levels 16 and 17 on their real modules and maps: the commando falling in
// dies on the spikes, on the rim he is unhurt, and an enemy falls through them unhurt.
#include <gtest/gtest.h>

#include "actors/terror_mc.h"
#include "runtime/script/script_actions.h"
#include "tests/scenario/drop_level_fixture.h"

namespace scenario_testing {
namespace {

struct Pit {
    const char* level;
    // The spikes span left ... left + 280, tips at y 790; the floor stops at their ends.
    double left;
    double middle() const { return left + 140; }
};

class StakePit : public DropLevelTest, public ::testing::WithParamInterface<Pit> {
  protected:
    void SetUp() override {
        DropLevelTest::SetUp();
        openLevel(GetParam().level);
    }
};

TEST_P(StakePit, TheCommandoFallingInDiesOnTheSpikes) {
    putCommando(GetParam().middle(), kFloorY);
    commando::Figure& hero = *level->commando;
    for (int i = 0; i < 30 && !hero.isDead; ++i) ticks(1);
    ASSERT_TRUE(hero.isDead);
    EXPECT_LT(hero.y(), 790);  // on the spikes, not by the fall below 900
    EXPECT_FALSE(hero.visible());
    ASSERT_NE(level->slots.blood, nullptr);
    EXPECT_EQ(level->slots.blood->x(), hero.x());
    EXPECT_EQ(level->slots.blood->parent(), level->myBackground.get());
    EXPECT_EQ(plays("sesler/orvel/01.mp3"), 1);
    EXPECT_TRUE(level->youLost);
}

// On either rim, his rifle reaching out over the pit, he is unhurt. The foes his walk there
// drops in are shot down as they come, so none of their bullets can be what fells him.
TEST_P(StakePit, OnTheRimHeIsUnhurt) {
    for (const double x : {GetParam().left - 15, GetParam().left + 295}) {
        putCommando(x, kFloorY);
        for (int i = 0; i < 20; ++i) {
            shootDownAll();
            ticks(1);
        }
        EXPECT_FALSE(level->commando->isDead) << x;
        EXPECT_EQ(level->commando->y(), kFloorY) << x;
    }
}

// An enemy falls through the spikes unhurt and is taken by the fall below 900, with no blood.
TEST_P(StakePit, AnEnemyFallsThroughTheSpikesUnhurt) {
    auto enemy =
        level->spawn<commando::terrorMc>(*level->insContainer, GetParam().middle(), kFloorY);
    const pf::DisplayObject* stake = level->myBackground->getChildByName("kazik");
    ASSERT_NE(stake, nullptr);
    bool crossed = false;
    for (int i = 0; i < 40 && enemy->parent(); ++i) {
        ticks(1);
        if (enemy->parent() && enemy->y() <= 900 && stake->hitTestObject(*enemy)) {
            crossed = true;
            EXPECT_FALSE(enemy->isDead) << "at y " << enemy->y();
        }
    }
    EXPECT_TRUE(crossed);
    EXPECT_EQ(enemy->parent(), nullptr);
    EXPECT_GT(enemy->y(), 900);
    EXPECT_TRUE(enemy->visible());
    EXPECT_EQ(level->slots.blood, nullptr);
    EXPECT_FALSE(level->commando->isDead);
}

INSTANTIATE_TEST_SUITE_P(Levels, StakePit,
                         ::testing::Values(Pit{"bolum_16", 5720}, Pit{"bolum_17", 7720}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace scenario_testing
