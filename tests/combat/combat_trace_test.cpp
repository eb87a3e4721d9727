// What a headless run records of the combat each frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

class CombatTraceTest : public CombatTest {
  protected:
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
    shot(1000, 500);
    EXPECT_EQ(combat()["bullets"], 2);
    ticks(1);
    EXPECT_EQ(combat()["bullets"], 1);
    EXPECT_EQ(combat()["slots"]["kanEffect"],
              (nlohmann::json{{"clip", "kanEffectMc"}, {"frame", 1}}));
    ticks(3);
    EXPECT_EQ(combat()["slots"]["kanEffect"]["frame"], 4);
    level->youLoseScreen();
    EXPECT_EQ(combat()["panel"], "youLoseMc");
}

TEST_F(CombatTraceTest, ALevelWithoutBombsHasNoBombCount) {
    field(2);
    EXPECT_TRUE(combat()["bombs"].is_null());
    EXPECT_EQ(combat()["bullets"], 0);
}

}  // namespace
}  // namespace combat_testing
