// Level 15's script on its real module: the last wave is placed behind the commando, as far
// back as the start, and the cannon fires on after the win.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/bomba_mc.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

using K = commando::Kind;

// Standing on the floor: its top less the feet box's half height.
constexpr double kStandY = 1000;
constexpr double kFloorTop = 1100;

class LevelFifteenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_15");
    }
    // Parked at each trigger in turn, the figures of the chain shot down as they come.
    void toTheCannon(double x) {
        for (double at : {1500.0, 2000.0, 3500.0}) {
            shootDownAll();
            putCommando(at, kStandY);
            ticks(3);
        }
        shootDownAll();
        putCommando(x, kStandY);
        ASSERT_NE(untilFired("story_4"), 0u);
    }
    std::vector<std::shared_ptr<commando::bombaMc>> bombs() const {
        std::vector<std::shared_ptr<commando::bombaMc>> out;
        for (const auto& child : level->bombContainer->children()) {
            if (auto b = std::dynamic_pointer_cast<commando::bombaMc>(child)) out.push_back(b);
        }
        return out;
    }
};

TEST_F(LevelFifteenScript, TheFirstTwoTriggersMeetTheirEdges) {
    struct Case {
        double x;
        const char* step;
        bool fires;
    };
    for (const Case c : {Case{1420, "story_1", false}, Case{1421, "story_1", true},
                         Case{1999, "story_2", false}, Case{2000, "story_2", true}}) {
        putCommando(c.x, kStandY);
        ticks(3);
        EXPECT_EQ(live(c.step), !c.fires) << c.step << " at " << c.x;
    }
}

TEST_F(LevelFifteenScript, TheLastWaveComesFromBehindAndLandsOnTheFloor) {
    toTheCannon(5100);
    ASSERT_NE(level->roster[K::tenekePoint], nullptr);
    EXPECT_EQ(level->roster[K::tenekePoint]->parent(), level->myBackground.get());
    EXPECT_EQ(level->roster[K::tenekePoint]->x(), 5582);
    EXPECT_EQ(level->roster[K::tenekePoint]->y(), 687);
    EXPECT_EQ(level->roster[K::deccal]->x(), 6666);

    // One group a frame: the chainsaw man 2000 back, the rifleman at 3500, then the rifleman
    // and the bald gunman together, 4000 and 3000 back from wherever he stands by then.
    ticks(1);
    EXPECT_EQ(level->roster[K::chainSaw]->x(), 3100);
    putCommando(5300, kStandY);
    ticks(1);
    EXPECT_EQ(level->roster[K::terror]->x(), 3500);
    const commando::FigurePtr secondRifleman = level->roster[K::terror];
    putCommando(5400, kStandY);
    ticks(1);
    EXPECT_EQ(level->roster[K::terror]->x(), 1400);
    EXPECT_EQ(level->roster[K::kelAdam]->x(), 2400);
    EXPECT_EQ(level->roster[K::terror]->y(), 0);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_5"});

    const std::vector<commando::FigurePtr> late = {level->roster[K::chainSaw], secondRifleman,
                                                   level->roster[K::terror],
                                                   level->roster[K::kelAdam]};
    ticks(45);
    for (const auto& f : late) {
        EXPECT_EQ(f->y(), kStandY) << f->name() << " at " << f->x();
        EXPECT_EQ(f->parent(), level->insContainer.get()) << f->name();
    }
}

TEST_F(LevelFifteenScript, TheCannonsBombsLandOnBlocksAndTheWinComesWhileItFires) {
    toTheCannon(5000);
    putCommando(300, kStandY);
    std::shared_ptr<commando::bombaMc> bomb;
    for (int i = 0; i < 3000 && !bomb; ++i) {
        ticks(1);
        shootDownAll();
        for (const auto& b : bombs()) {
            if (b->x() > 5400) bomb = b;
        }
    }
    ASSERT_NE(bomb, nullptr) << "the cannon never fired";
    while (!bomb->grounded && bomb->range < 29) ticks(1);
    ASSERT_TRUE(bomb->grounded);
    // On the sandbags before the cannon, and still there when it goes off at range 30.
    const pf::DisplayObject* under = nullptr;
    for (int k = 1; k <= level->total_block; ++k) {
        const auto* block = level->myBackground->getChildByName("block_" + std::to_string(k));
        if (block && bomb->x() >= block->x() && bomb->x() <= block->x() + block->width() &&
            bomb->y() == block->y() - bomb->height() / 2) {
            under = block;
        }
    }
    ASSERT_NE(under, nullptr);
    EXPECT_LT(under->y(), kFloorTop);
    EXPECT_LT(bomb->x(), 5582 - 300);
    const double x = bomb->x();
    while (bomb->parent()) ticks(1);
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_DOUBLE_EQ(level->slots.boom->x(), x);

    for (int i = 0; i < 10 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
    EXPECT_EQ(level->roster[K::tenekePoint]->parent(), level->myBackground.get());
}

}  // namespace
}  // namespace scenario_testing
