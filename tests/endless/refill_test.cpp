// The refill spawner: one draw a frame while the commando has exactly one enemy left, nine
// kinds or nothing, and no draw ever again once the field is empty.
#include <map>
#include <set>

#include "tests/endless/endless_fixture.h"

namespace endless_testing {
namespace {

using commando::Kind;

struct Drawn {
    const char* tag;
    Kind kind;
};

// By the value of the draw.
const std::map<int, Drawn> kKinds = {
    {1, {"terror", Kind::terror}},     {2, {"kelAdam", Kind::kelAdam}},
    {3, {"chainSaw", Kind::chainSaw}}, {4, {"deccal", Kind::deccal}},
    {5, {"kilicli", Kind::kilicli}},   {6, {"bomberTerror", Kind::bomberTerror}},
    {7, {"bombali", Kind::bombali}},   {8, {"jet", Kind::jet}},
    {9, {"mini", Kind::mini}},
};

class RefillTest : public EndlessTest {
  protected:
    // The start set but the bald gunman, the one farthest from the commando, taken out.
    Figure* leaveOne() {
        Figure* kept = level->roster[Kind::kelAdam].get();
        for (Figure* f : enemies()) {
            if (f != kept) shoot(*f);
        }
        // A pass skips the figure behind one it removes: the last of the three leaves in
        // the next frame, whose refill test then makes the first draw.
        ticks(1);
        EXPECT_EQ(figures(), 3);
        return kept;
    }
    // One frame in which the spawner draws; a figure it dropped is taken out again in the
    // next frame's world step, before that frame's draw.
    nlohmann::json drawOnce() {
        const int before = draws();
        if (figures() == 3) shoot(*newest());
        ticks(1);
        EXPECT_EQ(draws(), before + 1);
        return run()["spawner"];
    }
};

TEST_F(RefillTest, NothingIsDrawnUntilOneEnemyIsLeftThenOneDrawAFrame) {
    ASSERT_EQ(figures(), 5);
    EXPECT_EQ(level->insContainer->getChildAt(0), level->commando.get());
    // One at a time, nearest the commando first: no draw while two or more are left.
    for (Figure* f : {level->roster[Kind::chainSaw].get(), level->roster[Kind::terror].get()}) {
        shoot(*f);
        ticks(1);
        EXPECT_EQ(draws(), 0);
    }
    ASSERT_EQ(figures(), 3);
    ticks(20);
    EXPECT_EQ(draws(), 0);

    // The last but one leaves in the world step; the refill test later in the same frame
    // sees the count it left.
    shoot(*enemies().front());
    ticks(1);
    EXPECT_EQ(draws(), 1);

    // A draw every frame, at most one figure each, until one comes.
    for (int frame = 0; figures() == 2 && frame < 60; ++frame) ticks(1);
    ASSERT_EQ(figures(), 3);
    const nlohmann::json spawner = run()["spawner"];
    const int kind = spawner["lastKind"].get<int>();
    Figure* dropped = newest();
    EXPECT_EQ(dropped->name(), kKinds.at(kind).tag);
    EXPECT_EQ(level->roster[kKinds.at(kind).kind].get(), dropped);
    EXPECT_EQ(dropped->x(), spawner["lastX"].get<int>());
    EXPECT_EQ(dropped->y(), -300);
    EXPECT_EQ(spawner["spawns"].get<int>(), 1);

    // Two enemies again: the spawner waits.
    const int drawn = draws();
    ticks(30);
    EXPECT_EQ(draws(), drawn);
}

TEST_F(RefillTest, EveryDrawGivesOneOfNineKindsOrNothingAnywhereAlongTheWorld) {
    leaveOne();
    const double width = level->myBackground->width();
    std::set<int> seen;
    int spawns = 0;
    for (int i = 0; i < 300; ++i) {
        const nlohmann::json s = drawOnce();
        const int kind = s["lastKind"].get<int>();
        const int x = s["lastX"].get<int>();
        seen.insert(kind);
        EXPECT_GE(x, -100);
        EXPECT_LT(x, width - 100);
        if (kind == 0) {
            EXPECT_EQ(figures(), 2) << "draw " << i;
            continue;
        }
        ++spawns;
        ASSERT_EQ(figures(), 3) << "draw " << i;
        EXPECT_EQ(newest()->name(), kKinds.at(kind).tag) << "draw " << i;
        EXPECT_EQ(s["spawns"].get<int>(), spawns);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(level->youWon);
}

TEST_F(RefillTest, ANoneDrawDrawsAgainNextFrameAndAnEmptyFieldStopsTheSpawnerForGood) {
    Figure* last = leaveOne();
    auto untilNone = [&] {
        for (int i = 0; i < 200; ++i) {
            if (drawOnce()["lastKind"].get<int>() == 0) return true;
        }
        return false;
    };
    ASSERT_TRUE(untilNone());
    // Nothing came: the count is still two, and the other refill step draws again.
    EXPECT_EQ(figures(), 2);
    ASSERT_TRUE(untilNone());

    // The last enemy leaves before the next draw could bring another.
    shoot(*last);
    const int drawn = draws();
    ticks(1);
    EXPECT_EQ(figures(), 1);
    ticks(150);
    EXPECT_EQ(draws(), drawn);
    EXPECT_EQ(figures(), 1);
    EXPECT_TRUE(run()["spawner"]["exhausted"].get<bool>());
    // Its step is still there, testing every frame.
    EXPECT_EQ(level->scenario.liveSteps().size(), 1u);
    EXPECT_FALSE(level->youWon);
}

// With the commando first in the container, a pass takes out at most one of two enemies
// killed together, so the spawner is called with one left: only a none-draw stops it.
TEST_F(RefillTest, TwoEnemiesKilledTogetherLeaveOneForTheSpawnerToSee) {
    leaveOne();
    for (int i = 0; i < 200 && (figures() != 3 || newest()->isDead); ++i) ticks(1);
    ASSERT_EQ(figures(), 3);
    ASSERT_FALSE(newest()->isDead);
    for (Figure* f : enemies()) shoot(*f);
    const int drawn = draws();
    ticks(1);
    EXPECT_EQ(draws(), drawn + 1);
    EXPECT_GE(figures(), 2);
}

}  // namespace
}  // namespace endless_testing
