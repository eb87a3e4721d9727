// The other gunmen: how each one's gun turns and shoots, the bald gunman's single draw, the
// jet pack, the minigun's bursts and the sniper's level shots.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <set>

#include "actors/jet_mc.h"
#include "actors/kel_adam_into_68.h"
#include "actors/kel_adam_mc.h"
#include "actors/mini_mc.h"
#include "actors/sniperci_mc.h"
#include "actors/terror_sab_mc.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using namespace commando;

// Radians per unit of gun rotation with pi rounded to 3, so one radian comes out as 60 units
// instead of 57.3. The kTrue factor below is the exact conversion to degrees. For the shot tested
// here, atan2(-50, 250) is -0.1974 radians, which gives -11.84 with this factor and -11.31 with
// kTrue.
constexpr double kGame = 3.0 / 180.0;
constexpr double kTrue = std::numbers::pi / 180.0;

// One row per gunman. The distance from the gun's mount to a new bullet is tip, and speed is how
// far that bullet moves in a frame. The aim limits are in the gun's rotation units, negative being
// upward because y grows downward.
struct Gun {
    const char* name;
    std::function<std::shared_ptr<Gunman>(ActorTest&, double x, double y)> make;
    std::function<pf::Clip&(Gunman&)> gun;
    double mountY;
    double tip;
    double speed;
    double radiansPerUnit;
    double minAim, maxAim;
};

template <class T>
std::function<std::shared_ptr<Gunman>(ActorTest&, double, double)> maker();

class GunTest : public ActorTest, public ::testing::WithParamInterface<Gun> {
  public:
    // Public because the lambda built by maker, which is no member of the fixture, calls it to
    // reach enemy.
    template <class T>
    std::shared_ptr<T> add(double x, double y) {
        return enemy<T>(x, y);
    }
};

template <class T>
std::function<std::shared_ptr<Gunman>(ActorTest&, double, double)> maker() {
    return [](ActorTest& test, double x, double y) -> std::shared_ptr<Gunman> {
        // The cast holds only while make is handed a GunTest, as both tests below do with *this.
        // Gun is declared before GunTest, so its signature can name just the base fixture.
        return static_cast<GunTest&>(test).add<T>(x, y);
    };
}

// The gun accessors downcast without a check, so a row's gun must be given a figure built by the
// same row's make.
const Gun kGuns[] = {
    {"terrorSab", maker<terrorSabMc>(),
     [](Gunman& g) -> pf::Clip& { return *static_cast<terrorSabMc&>(g).keles; }, 15, 168, 25, kGame,
     -35, 20},
    {"kelAdam", maker<kelAdamMc>(),
     [](Gunman& g) -> pf::Clip& { return *static_cast<kelAdamMc&>(g).mp4; }, 10, 168, 30, kTrue,
     -35, 20},
    {"jet", maker<jetMc>(), [](Gunman& g) -> pf::Clip& { return *static_cast<jetMc&>(g).gun; }, 15,
     185, 25, kGame, -35, 20},
    {"mini", maker<miniMc>(),
     [](Gunman& g) -> pf::Clip& { return *static_cast<miniMc&>(g).minigun; }, 15, 232, 40, kGame,
     -25, 15},
};

// 250 left of the commando and 50 below him: near enough that none of them walks.
TEST_P(GunTest, ShootsFromTheTipParallelToTheLineToTheCommando) {
    const Gun& g = GetParam();
    sky(3000, 500);
    hero().setVisible(false);
    auto shooter = g.make(*this, 2750, 550);
    // The wait has to succeed before front() is called, since an empty list has no first bullet.
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    auto b = bullets().front();
    // The angle and slope expected below are built from the starting offset of 250 and -50, so
    // they hold only if he has not walked.
    EXPECT_EQ(shooter->x(), 2750);
    const pf::Clip& gun = g.gun(*shooter);
    EXPECT_EQ(gun.x(), -20);
    EXPECT_EQ(gun.y(), g.mountY);
    // Both conversions give about -11 or -12 here, well inside the limits of all four guns, so no
    // clamp hides a wrong factor.
    EXPECT_NEAR(gun.rotation(), std::atan2(-50, 250) / g.radiansPerUnit, 1e-9);
    EXPECT_NEAR(std::hypot(b->x() - (shooter->x() + gun.x()), b->y() - (shooter->y() + gun.y())),
                g.tip, 1e-9);
    const double x0 = b->x(), y0 = b->y();
    ticks(1);
    EXPECT_NEAR(std::hypot(b->x() - x0, b->y() - y0), g.speed, 1e-9);
    // The slope is -0.2, taken from the man's own position and not from the muzzle. It is the same
    // for guns using the rounded factor: their rotation differs from true degrees, but the bullet
    // still flies along the real angle. At speed 25 that is about 24.5 across and 4.9 up in a
    // frame.
    EXPECT_NEAR((b->y() - y0) / (b->x() - x0), -50.0 / 250.0, 1e-9);
}

TEST_P(GunTest, HoldsTheGunWithinItsLimits) {
    const Gun& g = GetParam();
    sky(3000, 500);
    // The names tell where the commando is as seen from the gun: a man at y 1500 has him 1000
    // higher, one at -500 has him 1000 lower. At 100 across, the raw angle is about 84 degrees
    // either way, far past the limits.
    auto above = g.make(*this, 2900, 1500);
    auto below = g.make(*this, 2900, -500);
    ticks(1);
    EXPECT_EQ(g.gun(*above).rotation(), g.minAim);
    EXPECT_EQ(g.gun(*below).rotation(), g.maxAim);
}

// The row names become test name suffixes, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Gunmen, GunTest, ::testing::ValuesIn(kGuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorTest, TheStationaryRiflemanNeverWalksButTurnsAndJumps) {
    arena(3000);
    hero().setVisible(false);
    auto t = enemy<terrorSabMc>(6000);
    ASSERT_GT(until([&] { return !t->jumpIzin; }), 0);
    EXPECT_EQ(t->x(), 6000);
    EXPECT_EQ(t->scaleX(), -1);
    EXPECT_FALSE(t->isWalking);
}

TEST_F(ActorTest, TheBaldGunmanShootsOnlyOnTheDrawKeptFromThePreviousFrame) {
    arena(3000);
    hero().setVisible(false);
    auto k = enemy<kelAdamMc>(3300);
    ticks(1);
    EXPECT_TRUE(bullets().empty()) << "its first frame has no draw to shoot on";
    int previous = k->randomChance;
    int shots = 0, jumps = 0;
    // Holding shared pointers keeps finished bullets alive, so a new bullet can't reuse an old
    // one's address and be taken for one already seen.
    std::set<std::shared_ptr<Bullet>> seen;
    for (const auto& b : bullets()) seen.insert(b);
    for (int n = 0; n < 3000; ++n) {
        // Read before the tick, because a jump made in the tick changes jumpIzin itself.
        const bool couldJump = k->jumpIzin && k->gravity == 0;
        ticks(1);
        bool shot = false;
        for (const auto& b : bullets()) shot |= seen.insert(b).second;
        // A shot answers to the draw of the frame before, a jump to the draw of the same frame: a
        // 2 drawn in frame 10 fires in frame 11, while a 1 drawn in frame 10 jumps in frame 10 if
        // he can. That is why previous is updated last.
        EXPECT_EQ(shot, previous == 2) << "frame " << n;
        const bool jumped = couldJump && !k->jumpIzin;
        EXPECT_EQ(jumped, couldJump && k->randomChance == 1) << "frame " << n;
        shots += shot;
        jumps += jumped;
        previous = k->randomChance;
    }
    // Without these counts the loop would also pass for a man who did nothing.
    EXPECT_GT(shots, 10);
    EXPECT_GT(jumps, 10);
}

struct Band {
    const char* name;
    double offset;  // from the commando
    double scale;
    bool walks;
};

class BaldBandTest : public ActorTest, public ::testing::WithParamInterface<Band> {};

TEST_P(BaldBandTest, WalksBetweenFourHundredAndThirteenHundredToHisRight) {
    const Band& c = GetParam();
    arena(5000);
    hero().setVisible(false);
    auto k = enemy<kelAdamMc>(5000 + c.offset, kStand, c.scale);
    ticks(1);
    EXPECT_EQ(k->isWalking, c.walks);
    EXPECT_EQ(k->x() != 5000 + c.offset, c.walks);
}

// Both limits on the right lie outside the walking band: 401 and 1299 walk, 400 and 1300 do not.
// On the left he still walks from 4000 away, so the far limit of 1300 does not hold there.
INSTANTIATE_TEST_SUITE_P(
    Bands, BaldBandTest,
    ::testing::Values(Band{"atNear", 400, -1, false}, Band{"justBeyondNear", 401, -1, true},
                      Band{"justShortOfFar", 1299, -1, true}, Band{"atFar", 1300, -1, false},
                      Band{"leftFarAway", -4000, 1, true}, Band{"leftAtNear", -400, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorTest, TheBaldGunmansLookIsPickedOnceAndKept) {
    arena(3000);
    auto k = enemy<kelAdamMc>(4000);
    auto* look = dynamic_cast<kelAdamInto_68*>(k->getChildByName("kelAdamInto"));
    ASSERT_NE(look, nullptr);
    ticks(1);
    const int frame = look->currentFrame();
    EXPECT_FALSE(look->isPlaying());
    EXPECT_GE(frame, 1);
    EXPECT_LE(frame, look->totalFrames());
    // A long run shows that the look is neither played on nor picked again.
    ticks(200);
    EXPECT_EQ(look->currentFrame(), frame);
}

TEST_F(ActorTest, TheJetPackLiftsTwoFiftyOverTwoSecondsWithItsFlameOnInTheAir) {
    arena(3000);
    hero().setVisible(false);
    auto j = enemy<jetMc>(3050);
    ticks(1);
    EXPECT_FALSE(j->jetFlame->visible());
    ASSERT_GT(until([&] { return !j->jumpIzin; }), 0);
    const double start = j->y();
    EXPECT_EQ(start, kStand);
    double top = start;
    int rising = 0;
    // The cap of 200 ends the loop if jumpIzin never comes back; the count of 60 below then fails
    // instead of the test hanging.
    while (!j->jumpIzin && rising < 200) {
        ticks(1);
        ++rising;
        top = std::min(top, j->y());
        EXPECT_EQ(j->jetFlame->visible(), j->gravity != 0) << "frame " << rising;
    }
    EXPECT_EQ(rising, 60);
    EXPECT_NEAR(top, start - 250, 1e-9);
    ASSERT_GT(until([&] { return j->gravity == 0; }), 0);
    ticks(1);
    EXPECT_FALSE(j->jetFlame->visible());
}

class MinigunTest : public ActorTest {
  protected:
    // Frames (counted from 1) in which each new bullet appeared, up to `frames`; and the
    // frames of the draws that started a burst. Bullets already flying are not new.
    void watch(miniMc& m, int frames, const std::function<void(int)>& eachFrame = {}) {
        std::set<std::shared_ptr<Bullet>> seen;
        for (const auto& b : bullets()) seen.insert(b);
        for (int n = 1; n <= frames; ++n) {
            // Taken before the tick, since starting a burst changes this state. A
            // randomShootChance of 1 seen while he was not ready is not counted as a draw that
            // starts a burst.
            const bool ready = m.shootMe_izin && !m.hasFrame("shoot_now");
            ticks(1);
            if (ready && m.randomShootChance == 1) draws.push_back(n);
            for (const auto& b : bullets()) {
                if (seen.insert(b).second) shots.push_back(n);
            }
            // An empty function tests false here, and calling it would throw.
            if (eachFrame) eachFrame(n);
        }
    }
    std::vector<int> shots;
    std::vector<int> draws;
};

TEST_F(MinigunTest, FiresBurstsOfNineFourFramesApartAndWaitsForABulletToEnd) {
    sky(3000, 500);
    hero().setVisible(false);
    auto m = enemy<miniMc>(2700, 500);
    std::vector<int> gunFrames;
    watch(*m, 1500, [&](int) { gunFrames.push_back(m->minigun->currentFrame()); });
    ASSERT_GE(draws.size(), 2u);
    ASSERT_GE(shots.size(), 18u);
    for (size_t burst = 0; burst < 2; ++burst) {
        // Frames count from 1 but gunFrames from 0, hence the -1 in its indexes. With a draw in
        // frame 20, the shots come in frames 21, 25 and so on to 53; the clip shows 2 in frame 24
        // and 10 in frame 56, which is also ninthFlown.
        const int first = draws[burst] + 1;
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(shots[burst * 9 + k], first + 4 * k) << "burst " << burst << ", shot " << k;
            // The clip steps once each bullet has flown three frames.
            EXPECT_EQ(gunFrames[first + 4 * k + 3 - 1], k + 2);
        }
        // Nothing more in this burst; ready again only once a bullet ends after the ninth
        // has flown its three frames.
        const int ninthFlown = first + 32 + 3;
        const int next = burst * 9 + 9 < shots.size() ? shots[burst * 9 + 9] : 1 << 30;
        EXPECT_GT(next, ninthFlown);
        EXPECT_GT(draws[burst + 1], ninthFlown);
        EXPECT_EQ(gunFrames[draws[burst + 1] - 1], 1);
    }
}

TEST_F(MinigunTest, ABurstBulletGoneBeforeItsThirdFrameSilencesTheGunForGood) {
    sky(3000, 500);
    hero().setVisible(false);
    auto m = enemy<miniMc>(2700, 500);
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    // The burst moves on when its bullet has flown three frames, so taking this one away early
    // leaves the gun waiting.
    level->bulletContainer->removeChild(bullets().front().get());  // as a block at the muzzle
    shots.clear();
    watch(*m, 1500);
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(m->shoot_izin);
    EXPECT_FALSE(m->shootMe_izin);
    // It still aims.
    const double aim = m->minigun->rotation();
    // From 300 away and level, raising him 100 turns the aim by about 19 units, inside the upward
    // limit of 25, so a clamp can't hold the rotation still.
    hero().setY(hero().y() - 100);
    ticks(1);
    EXPECT_NE(m->minigun->rotation(), aim);
}

TEST_F(MinigunTest, ARemovedMinigunManFiresNoMoreOfItsBurst) {
    sky(3000, 500);
    hero().setVisible(false);
    auto m = enemy<miniMc>(2700, 500);
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    level->insContainer->removeChild(m.get());
    // The test's own pointer keeps the removed man readable. Eight shots of the burst were due
    // within 32 frames, so 200 are ample.
    watch(*m, 200);
    EXPECT_TRUE(shots.empty());
}

struct Sniper {
    const char* name;
    double scale;
};

class SniperTest : public ActorTest, public ::testing::WithParamInterface<Sniper> {};

// The commando stands behind it: it fires its way regardless.
TEST_P(SniperTest, ShootsLevelFromItsWidthLessItsMarkersAndTheFlashes) {
    const double s = GetParam().scale;
    arena(3000);
    hero().setVisible(false);
    // Scale 1 puts it at 2400 firing right, scale -1 at 3600 firing left.
    const double x = 3000 - 600 * s;
    auto sn = enemy<sniperciMc>(x, kStand, s);
    ASSERT_GT(until([this] { return !bullets().empty(); }), 0);
    auto b = bullets().front();
    ASSERT_EQ(sn->sniperPoint->numChildren(), 1);
    EXPECT_EQ(sn->sniperPoint->getChildAt(0)->rotation(), 0);
    const double w = sn->width();
    // Measured while the flash is still a child of sniperPoint, because the flash counts in this
    // width and so in where the bullet starts.
    const double m = sn->sniperPoint->width();
    EXPECT_GT(m, 0);
    EXPECT_NEAR(b->x(), x + s * (w - m), 1e-9);
    EXPECT_EQ(b->y(), kStand + 40);
    EXPECT_EQ(b->rotation(), 0);
    // The art puts that near the muzzle.
    EXPECT_NEAR(b->x(), x + s * sn->point->x(), 60);
    const double x0 = b->x();
    ticks(1);
    EXPECT_EQ(b->x(), x0 + 30 * s);
    EXPECT_EQ(b->y(), kStand + 40);
    // Its bullets follow its facing of each frame.
    sn->setScaleX(-s);
    // The bullet had gone 30 one way; with the facing flipped it goes 30 back, which lands it on
    // x0 again.
    ticks(1);
    EXPECT_EQ(b->x(), x0);
    EXPECT_EQ(sn->x(), x);
    EXPECT_FALSE(sn->isWalking);
}

INSTANTIATE_TEST_SUITE_P(Facings, SniperTest,
                         ::testing::Values(Sniper{"right", 1}, Sniper{"left", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace actors_testing
