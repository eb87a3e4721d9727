// The bomb's own flight (slowing, falling, landing, sliding down a wall) under a thrower's
// mover, and its end in the bomb pass at range 30.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/bomb_flight.h"
#include "actors/bomba_mc.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using commando::bombaMc;
using commando::BombPtr;

class BombTest : public ActorTest {
  protected:
    // Level 14's containers, the commando far to the left on a floor, and `more` blocks
    // after it: the bomb tests the highest-numbered block last.
    void blocks(const std::vector<std::array<double, 4>>& more) {
        make(counts(14, 0, 1 + static_cast<int>(more.size())), [&more](FixtureLevel& l) {
            l.add(figure("commando", 100, 9940));
            l.add(obstacle("block_1", 0, 10000, 20000, 100));
            for (size_t i = 0; i < more.size(); ++i) {
                const auto& b = more[i];
                l.add(obstacle("block_" + std::to_string(i + 2), b[0], b[1], b[2], b[3]));
            }
        });
        thrower = std::make_shared<pf::Clip>();
        level->myBackground->addChild(thrower);
        ticks(2);
    }
    // A throw to the right from (x, y), as a thrower makes it.
    BombPtr bomb(double x, double y) {
        auto b = std::make_shared<bombaMc>();
        level->bombContainer->addChild(b);
        b->force = 30;
        b->setPosition(x, y);
        commando::flyBomb(*thrower, b, [](bombaMc& m) {
            m.setX(m.x() + m.force);
            ++m.range;
        });
        return b;
    }
    bool flying(const bombaMc& b) const { return b.parent() == level->bombContainer.get(); }

    pf::ClipPtr thrower;
};

TEST_F(BombTest, InTheOpenItSlowsFallsFromForce25AndExplodesWhereItIsAtRange30) {
    blocks({});
    auto b = bomb(1000, 0);
    for (int step = 1; step <= 30; ++step) {
        ticks(1);
        ASSERT_EQ(b->force, std::max(0, 30 - step));
        ASSERT_EQ(b->gravityAllow, step >= 5);
        ASSERT_EQ(b->range, step);
    }
    // Its own step comes before its mover in every frame: 29 + 28 + ... + 0 sideways, and
    // 1 + 2 + ... + 25 down from its sixth step on.
    EXPECT_EQ(b->x(), 1000 + 435);
    EXPECT_EQ(b->y(), 325);
    ASSERT_TRUE(flying(*b));
    ticks(1);
    EXPECT_FALSE(flying(*b));
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_EQ(level->slots.boom->x(), 1435);
    EXPECT_EQ(level->slots.boom->y(), 325);
}

TEST_F(BombTest, ItLandsOnABlockBelowAndRestsThereUntilItExplodes) {
    blocks({{900, 600, 2000, 100}});
    auto b = bomb(1000, 400);
    for (int i = 0; i < 30 && b->force > 0; ++i) ticks(1);
    ASSERT_EQ(b->force, 0);
    ASSERT_TRUE(b->grounded);
    const double x = b->x();
    EXPECT_EQ(b->y(), 600 - b->height() / 2);
    while (b->range < 30) {
        ticks(1);
        ASSERT_EQ(b->x(), x) << "no longer pushed sideways";
        ASSERT_NEAR(b->y(), 600 - b->height() / 2, 1.0);
    }
    const double y = b->y();
    ticks(1);
    EXPECT_FALSE(flying(*b));
    EXPECT_EQ(level->slots.boom->x(), x);
    EXPECT_EQ(level->slots.boom->y(), y);
}

TEST_F(BombTest, StoppedUnderABlockBeforeForce25ItSlidesOnlyWhileTouchingAndThenHangs) {
    // A wall whose top is above the bomb, 80 ahead of it; the floor far below.
    blocks({{1080, 300, 300, 200}});
    auto b = bomb(1000, 400);
    for (int i = 0; i < 10 && b->force > 0; ++i) ticks(1);
    ASSERT_EQ(b->force, 0);
    EXPECT_FALSE(b->gravityAllow) << "its force never came down to 25";
    const double x = b->x();
    double y = b->y();
    int slid = 0;
    while (b->range < 30) {
        ticks(1);
        ASSERT_EQ(b->x(), x);
        const double dy = b->y() - y;
        ASSERT_TRUE(dy == 10 || dy == 0) << dy;
        if (dy == 0) {
            ASSERT_FALSE(b->hitTestObject(*level->myBackground->getChildByName("block_2")));
        }
        slid += dy == 10;
        y = b->y();
    }
    EXPECT_GT(slid, 0);
    EXPECT_LT(y, 9000) << "it hangs in the air rather than falling to the floor";
    ticks(1);
    EXPECT_FALSE(flying(*b));
    EXPECT_EQ(level->slots.boom->y(), y);
}

TEST_F(BombTest, AfterAnExplosionTheNextFrameHasNoBombPass) {
    blocks({});
    auto first = bomb(1000, 0);
    auto second = bomb(3000, 0);
    ticks(30);
    ASSERT_EQ(first->range, 30);
    ASSERT_EQ(second->range, 30);
    ticks(1);
    EXPECT_FALSE(flying(*first));
    EXPECT_TRUE(flying(*second)) << "it moved into the first one's place behind the pass";
    const auto firstBlast = level->slots.boom;
    ticks(1);
    EXPECT_TRUE(flying(*second)) << "no bomb pass in the frame after an explosion";
    EXPECT_EQ(level->slots.boom, firstBlast);
    ticks(1);
    EXPECT_FALSE(flying(*second));
    EXPECT_NE(level->slots.boom, firstBlast);
    EXPECT_EQ(level->slots.boom->x(), second->x());
}

TEST_F(BombTest, EveryBombIsTraced) {
    blocks({});
    auto b = bomb(1000, 0);
    ticks(7);
    nlohmann::json out;
    app->trace(out);
    ASSERT_EQ(out["bombs"].size(), 1u);
    const auto& traced = out["bombs"][0];
    EXPECT_EQ(traced["x"], b->x());
    EXPECT_EQ(traced["y"], b->y());
    EXPECT_EQ(traced["force"], 23);
    EXPECT_EQ(traced["range"], 7);
    EXPECT_EQ(traced["grounded"], false);
}

}  // namespace
}  // namespace actors_testing
