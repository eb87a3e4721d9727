// What a headless run records of the combat each frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

class CombatTraceTest : public CombatTest {
  protected:
    // Takes a fresh trace at each call, so every check reads the state of that moment, even
    // between ticks.
    nlohmann::json combat() {
        nlohmann::json out;
        app->trace(out);
        return out["combat"];
    }
};

TEST_F(CombatTraceTest, CountsProjectilesFollowsTheSlotsAndNamesThePanel) {
    field(1);
    spawn("kelAdam", 2000, 540);
    untilPassesRun();
    EXPECT_EQ(combat()["bullets"], 0);
    EXPECT_EQ(combat()["bombs"], 0);
    EXPECT_TRUE(combat()["slots"]["kanEffect"].is_null());
    EXPECT_TRUE(combat()["panel"].is_null());
    shot(2000, 500);
    // Nothing stands at x 1000, so this bullet outlasts the tick while the one on the enemy is
    // taken: the count goes from 2 to 1.
    shot(1000, 500);
    EXPECT_EQ(combat()["bullets"], 2);
    ticks(1);
    EXPECT_EQ(combat()["bullets"], 1);
    EXPECT_EQ(combat()["slots"]["kanEffect"],
              (nlohmann::json{{"clip", "kanEffectMc"}, {"frame", 1}}));
    // The effect was on frame 1 in the tick that made it and moves on one frame a tick, so three
    // more bring it to 4.
    ticks(3);
    EXPECT_EQ(combat()["slots"]["kanEffect"]["frame"], 4);
    level->youLoseScreen();
    EXPECT_EQ(combat()["panel"], "youLoseMc");
}

TEST_F(CombatTraceTest, EveryBulletInFlightIsListedWithItsPlaceAndRange) {
    field(1);
    untilPassesRun();
    // With nothing in flight the list is an empty array, not null.
    EXPECT_EQ(combat()["bulletList"], nlohmann::json::array());
    shot(1000, 500, "comBullet", 7);
    shot(1500, 450, "heliBullet");
    // Read without a tick in between, so places and ranges are exactly those given to shot(), in
    // the order the bullets were added.
    const auto list = combat()["bulletList"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0],
              (nlohmann::json{{"name", "comBullet"}, {"x", 1000.0}, {"y", 500.0}, {"range", 7}}));
    EXPECT_EQ(list[1]["name"], "heliBullet");
    EXPECT_EQ(list[1]["x"], 1500.0);
}

TEST_F(CombatTraceTest, ALevelWithoutBombsHasNoBombCount) {
    field(2);
    // Null says that the level has no bomb container; 0 would mean a container with no bomb in it,
    // as in level 1.
    EXPECT_TRUE(combat()["bombs"].is_null());
    EXPECT_EQ(combat()["bullets"], 0);
}

}  // namespace
}  // namespace combat_testing
