// The bullet pass among several targets at once, one pass run by hand: what a pass that
// tests each bullet only against what lies near it could get wrong. The child order decides
// between overlapping figures, a hit earlier in the pass changes what a later bullet meets,
// edges that only touch do not overlap, and the loop cursors end where the full loops end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/event.h"
#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

// A figure spawned after the commando, in table order; with `health` frames it is wounded
// before it dies.
struct Target {
    const char* name;
    double x;
    int health = 0;
};

// Where a bullet's left edge goes against the first target's ghost: at the given x, exactly
// on the ghost's right edge, or the least step inside it.
enum class Edge { free, touching, stepIn };

struct Shot {
    double x;
    const char* name = "comBullet";
    Edge edge = Edge::free;
};

struct Case {
    const char* title;
    int barrels;
    std::vector<Target> targets;
    std::vector<Shot> shots;
    // Per target: '.' untouched, 'x' dead, a digit the health frame it was wounded to.
    const char* targetsAfter;
    // Per shot: 'f' still in flight, '.' taken.
    const char* shotsAfter;
    bool barrelStands = true;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.title;
}

// Lays nothing open to a hit: the commando is at 200, the floor's top at 600.
constexpr Shot kAside{1000};
constexpr double kShotY = 500;

// Moves the bullet along x until its box's left edge in top-of-tree space is `edge`, or the
// nearest value a placement reaches below it.
void putLeftEdgeOn(Bullet& b, double edge) {
    for (int i = 0; i < 4 && b.getBounds(nullptr).left != edge; ++i) {
        b.setX(b.x() + (edge - b.getBounds(nullptr).left));
    }
    while (b.getBounds(nullptr).left > edge) b.setX(std::nextafter(b.x(), -INFINITY));
    while (b.getBounds(nullptr).left < edge) b.setX(std::nextafter(b.x(), INFINITY));
}

class CrowdedPassTest : public CombatTest, public ::testing::WithParamInterface<Case> {
  protected:
    // Cursors no loop leaves, to see which ones the pass sets.
    void scrambleCursors() {
        level->cursors.sayi_barrel = level->cursors.sayi_block = level->cursors.insSay = -7;
        level->cursors.my_barrels = level->cursors.my_blocks = level->commando.get();
        level->cursors.ins = level->commando;
    }
    void expectCursorsAtTheLoopsEnds(int barrels) {
        pf::Container& world = *level->myBackground;
        EXPECT_EQ(level->cursors.sayi_barrel, barrels + 1);
        EXPECT_EQ(level->cursors.my_barrels,
                  barrels == 0 ? level->commando.get()
                               : world.getChildByName("barrel_" + std::to_string(barrels)));
        EXPECT_EQ(level->cursors.sayi_block, 2);
        EXPECT_EQ(level->cursors.my_blocks, world.getChildByName("block_1"));
        EXPECT_EQ(level->cursors.insSay, level->insContainer->numChildren());
        EXPECT_EQ(level->cursors.ins, nullptr);
        EXPECT_EQ(level->cursors.my_bullets, nullptr);
    }
};

TEST_P(CrowdedPassTest, EachBulletIsTakenByWhatTheFullPassWouldGiveIt) {
    const Case& c = GetParam();
    field(1, c.barrels);
    std::vector<FigurePtr> targets;
    for (const Target& t : c.targets) {
        if (t.health > 0) {
            targets.push_back(tough(t.name, t.x, 540, t.health));
            level->insContainer->addChild(targets.back());
        } else {
            targets.push_back(spawn(t.name, t.x, 540));
        }
    }
    std::vector<BulletPtr> shots;
    for (const Shot& s : c.shots) {
        shots.push_back(shot(s.x, kShotY, s.name));
        if (s.edge == Edge::free) continue;
        const double ghostRight = targets.front()->ghost->getBounds(nullptr).right;
        putLeftEdgeOn(*shots.back(), ghostRight);
        if (s.edge == Edge::touching) {
            ASSERT_EQ(shots.back()->getBounds(nullptr).left, ghostRight);
        } else {
            while (shots.back()->getBounds(nullptr).left >= ghostRight) {
                shots.back()->setX(std::nextafter(shots.back()->x(), -INFINITY));
            }
        }
    }
    scrambleCursors();

    level->bulletHitControl();

    for (std::size_t i = 0; i < targets.size(); ++i) {
        const char want = c.targetsAfter[i];
        const FigurePtr& f = targets[i];
        EXPECT_EQ(f->isDead, want == 'x') << "target " << i;
        EXPECT_EQ(f->visible(), want != 'x') << "target " << i;
        if (f->health && want != 'x') {
            EXPECT_EQ(f->health->currentFrame(), want == '.' ? 1 : want - '0') << "target " << i;
        }
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(inFlight(shots[i]), c.shotsAfter[i] == 'f') << "shot " << i;
    }
    if (c.barrels > 0) {
        EXPECT_EQ(level->myBackground->getChildByName("barrel_1")->visible(), c.barrelStands);
    }
    expectCursorsAtTheLoopsEnds(c.barrels);
}

// After a taken bullet the next one moves into its index and waits for a later pass, so a
// bullet meant to be tested after a hit in the same pass comes behind one set aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrowdedPassTest,
    ::testing::Values(
        Case{"the first in child order, though it stands right of the other",
             0,
             {{"kelAdam", 2010}, {"terror", 2000}},
             {{2005}},
             "x.",
             "."},
        Case{"a figure killed earlier in the pass lets a later bullet through to the next",
             0,
             {{"terror", 2000}, {"kelAdam", 2010}},
             {{2005}, kAside, {2005}},
             "xx",
             ".f."},
        Case{"a wounded figure takes the next bullet of the same pass",
             0,
             {{"kelAdam", 2000, 3}},
             {{2000}, kAside, {2000}},
             "3",
             ".f."},
        Case{"a barrel blown earlier in the pass lets a later bullet through to the figure",
             1,
             {{"terror", 3035}},
             {{3035}, kAside, {3035}},
             "x",
             ".f.",
             false},
        Case{"an enemy's bullet passes the enemies it overlaps and the commando's takes one",
             2,
             {{"terror", 2000}, {"kelAdam", 2005}},
             {{2003, ""}, {2003}},
             "x.",
             "f."},
        Case{"a bullet whose edge only touches a ghost's flies on",
             0,
             {{"terror", 2000}},
             {{0, "comBullet", Edge::touching}},
             ".",
             "f"},
        Case{"a bullet the least step into a ghost's edge takes it",
             0,
             {{"terror", 2000}},
             {{0, "comBullet", Edge::stepIn}},
             "x",
             "."},
        Case{"a figure far off spreads the others thin, and both far and near are hit",
             1,
             {{"terror", 2000}, {"kelAdam", 1e7}, {"terror", 2400}},
             {{1e7}, kAside, {2400}, kAside, {2000}},
             "xxx",
             ".f.f."},
        Case{"bullets that meet nothing leave the loops run to their ends",
             2,
             {{"terror", 2000}},
             {kAside, {2000, ""}},
             ".",
             "ff"}));

// What watches a bullet's removal may change the world; the bullets after it meet the world
// as it now is.
TEST_F(CrowdedPassTest, AFigureMovedWhenABulletIsTakenIsHitByALaterBulletOfThePass) {
    field(1);
    auto first = spawn("terror", 2000, 540);
    auto moved = spawn("kelAdam", 5000, 540);
    auto a = shot(2000, kShotY);
    shot(kAside.x, kShotY);
    auto b = shot(3000, kShotY);
    a->addEventListener(pf::ev::removed, "test", [&moved](pf::Event&) { moved->setX(3000); });
    level->bulletHitControl();
    EXPECT_TRUE(first->isDead);
    EXPECT_TRUE(moved->isDead);
    EXPECT_FALSE(inFlight(b));
}

TEST_F(CrowdedPassTest, APassWithoutBulletsLeavesTheCursorsAlone) {
    field(1, 1);
    scrambleCursors();
    level->bulletHitControl();
    EXPECT_EQ(level->cursors.sayi_barrel, -7);
    EXPECT_EQ(level->cursors.my_barrels, level->commando.get());
    EXPECT_EQ(level->cursors.insSay, -7);
    EXPECT_EQ(level->cursors.ins, level->commando);
}

}  // namespace
}  // namespace combat_testing
