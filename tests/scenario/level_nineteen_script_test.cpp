// Level 19's script on its real module: the chain of steps with the spawns it places, and the
// six barrels up on the beams, which the gunfire of the script's own spawns does not reach
// while the commando makes his way along the road.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using commando::Kind;

constexpr double kFloorY = 700;

class LevelNineteenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_19");
    }
    std::pair<double, double> at(Kind kind) const {
        const auto& f = level->roster[kind];
        return f ? std::pair{f->x(), f->y()} : std::pair{-1.0, -1.0};
    }
    std::vector<std::string> barrelsGone() const {
        std::vector<std::string> gone;
        for (int n = 1; n <= 6; ++n) {
            const std::string name = "barrel_" + std::to_string(n);
            const auto* barrel = level->myBackground->getChildByName(name);
            if (!barrel || !barrel->visible()) gone.push_back(name);
        }
        return gone;
    }
};

TEST_F(LevelNineteenScript, TheStartSetAndTheChainPlaceTheirSpawnsInOrder) {
    EXPECT_EQ(level->roster[Kind::bomberTerror]->x(), 1260);
    EXPECT_NEAR(level->roster[Kind::mini]->x(), 1100, 20);  // he walks from the first frame
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});

    putCommando(1420, kFloorY);
    ASSERT_NE(untilFired("story_1.ekle_1"), 0u);
    EXPECT_EQ(at(Kind::terror), (std::pair{2000.0, -150.0}));
    EXPECT_EQ(at(Kind::jet), (std::pair{2500.0, 0.0}));

    // The sub-step of story_2 waits for x 2500, not for the chainsaw man.
    putCommando(2000, kFloorY);
    ASSERT_NE(untilFired("story_2"), 0u);
    level->roster[Kind::chainSaw]->isDead = true;
    putCommando(2500, kFloorY);
    ASSERT_NE(untilFired("story_2.ekle_1"), 0u);
    EXPECT_EQ(at(Kind::terror), (std::pair{3550.0, -100.0}));
    EXPECT_EQ(at(Kind::jet), (std::pair{1750.0, -150.0}));

    putCommando(3250, kFloorY);
    ASSERT_NE(untilFired("story_3.ekle"), 0u);
    EXPECT_EQ(level->roster[Kind::flameBuba]->scaleX(), -1);
    EXPECT_EQ(at(Kind::kelAdam), (std::pair{4750.0, 250.0}));
    EXPECT_EQ(at(Kind::terror), (std::pair{2330.0, 0.0}));
    putCommando(4580, kFloorY);
    ASSERT_NE(untilFired("story_3.ekle_1"), 0u);
    EXPECT_EQ(at(Kind::bomberTerror), (std::pair{5225.0, -50.0}));

    // Past 5400 the rifleman, the jet-pack and then the bomber from behind with the minigun
    // man, one frame apart.
    putCommando(5400, kFloorY);
    const uint64_t f = untilFired("story_4");
    ASSERT_NE(f, 0u);
    EXPECT_EQ(untilFired("story_4.ekle_1"), f + 1);
    EXPECT_EQ(untilFired("story_4.ekle_2"), f + 2);
    EXPECT_EQ(at(Kind::bombali), (std::pair{4400.0, 0.0}));
    EXPECT_EQ(at(Kind::mini), (std::pair{8000.0, 600.0}));
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_4.ekle_3"});

    putCommando(8100, kFloorY);
    ASSERT_NE(untilFired("story_4.ekle_3"), 0u);
    EXPECT_EQ(at(Kind::chainSaw), (std::pair{8850.0, -100.0}));
    EXPECT_EQ(at(Kind::bombali), (std::pair{7100.0, 0.0}));
    EXPECT_FALSE(level->youWon);
    killEnemies();
    for (int i = 0; i < 5 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
}

// He walks the road to each threshold and stands there while what the script sent lands and
// fires at him (at where he stands, once he is down): every shot passes under the beams, and
// all six barrels are still there.
TEST_F(LevelNineteenScript, TheSpawnsGunfireLeavesTheBarrelsOnTheBeams) {
    const std::vector<double> road = {700,  1420, 2000, 2500, 3250, 4000,
                                      4580, 5400, 6200, 7000, 8100, 8600};
    std::set<const pf::DisplayObject*> shotsAtHim;
    for (double x : road) {
        for (int frame = 0; frame < 120; ++frame) {
            putCommando(x, kFloorY);
            ticks(1);
            for (const auto& shot : level->bulletContainer->children()) {
                if (shot->name() != "comBullet") shotsAtHim.insert(shot.get());
            }
            ASSERT_EQ(barrelsGone(), std::vector<std::string>{}) << "at x " << x;
        }
    }
    // The script ran to its end and its gunmen did shoot.
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});
    EXPECT_GT(shotsAtHim.size(), 50u);
}

}  // namespace
}  // namespace scenario_testing
