// The melee figures: strikes that kill only on the weapon's lethal frames and only a visible
// commando, the swings of the weapon clips, laughs, walks and the shared sound channel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/kilicli_sab_mc.h"
#include "actors/saw_42.h"
#include "tests/actors/actor_fixture.h"

namespace actors_testing {
namespace {

using namespace commando;

// Starts when a strike kills the commando, so the number of its playing voices tells one strike
// from none or a repeated one.
constexpr const char* kScream = "sesler/orvel/01.mp3";

// One figure for the value lists below. `make` hides the concrete class behind a function, so
// figures of four classes fit in one table, and `weapon` is the child name under which weaponOf()
// finds the clip.
struct Melee {
    const char* name;
    std::function<std::shared_ptr<MeleeFigure>(ActorTest&, double x)> make;
    const char* weapon;
};

class MeleeTest : public ActorTest {
  public:
    // Has to be public: the lambda from maker() calls it from outside the fixture.
    template <class T>
    std::shared_ptr<MeleeFigure> add(double x) {
        return enemy<T>(x);
    }
    // `name` must be that of a clip the figure holds, as the result is dereferenced without a
    // check.
    static pf::Clip& weaponOf(MeleeFigure& f, const char* name) {
        return *f.childAs<pf::Clip>(name);
    }
};

template <class T>
std::function<std::shared_ptr<MeleeFigure>(ActorTest&, double)> maker() {
    // The downcast holds only for tests whose fixture derives from MeleeTest, as StrikeTest and
    // WalkTest do. A fixture derived straight from ActorTest must not use these makers.
    return [](ActorTest& test, double x) { return static_cast<MeleeTest&>(test).add<T>(x); };
}

const Melee kChainSaw{"chainSaw", maker<chainSawMc>(), "saw"};
const Melee kDeccal{"deccal", maker<deccalMc>(), "balta"};
const Melee kKilicli{"kilicli", maker<kilicliMc>(), "kilic"};
const Melee kKilicliSab{"kilicliSab", maker<kilicliSabMc>(), "kilic"};

// Holds the weapon on `frame` for one tick; `kills` is whether the commando is dead after it.
struct Strike {
    Melee figure;
    int frame;
    bool kills;
};

class StrikeTest : public MeleeTest, public ::testing::WithParamInterface<Strike> {};

// The figure stands on the commando, so the weapon touches his body on every frame: the
// frame alone decides.
TEST_P(StrikeTest, KillsOnlyOnTheLethalFrames) {
    const Strike& c = GetParam();
    arena(3000);
    auto f = c.figure.make(*this, 3000);
    // Lets the figure act once in the level before its weapon is set by hand.
    ticks(1);
    pf::Clip& weapon = weaponOf(*f, c.figure.weapon);
    // Stopped, not just moved there: a playing clip goes on by a frame a tick, so frame 41 could
    // be judged as the lethal 42.
    weapon.gotoAndStop(c.frame);
    // Without this contact the cases that expect no kill would pass whatever the frame.
    ASSERT_TRUE(weapon.hitTestObject(*hero().ghost));
    ticks(1);
    EXPECT_EQ(hero().isDead, c.kills);
    EXPECT_EQ(hero().visible(), !c.kills);
    EXPECT_EQ(playing(kScream), c.kills ? 1 : 0);
}

// The cases sit on the edges of the lethal spans: the saw kills from 2, the axe from 40 but not on
// 39, and the sword from 42 to 46 but not on 41 or 47.
INSTANTIATE_TEST_SUITE_P(Frames, StrikeTest,
                         ::testing::Values(Strike{kChainSaw, 1, false}, Strike{kChainSaw, 2, true},
                                           Strike{kChainSaw, 16, true}, Strike{kDeccal, 20, false},
                                           Strike{kDeccal, 39, false}, Strike{kDeccal, 40, true},
                                           Strike{kDeccal, 48, true}, Strike{kKilicli, 30, false},
                                           Strike{kKilicli, 41, false}, Strike{kKilicli, 42, true},
                                           Strike{kKilicli, 46, true}, Strike{kKilicli, 47, false},
                                           Strike{kKilicliSab, 42, true},
                                           Strike{kKilicliSab, 50, false}),
                         [](const auto& info) {
                             // Gives names such as chainSawFrame2. Test names must be unique
                             // within the suite, so a figure and frame pair may be listed only
                             // once.
                             return std::string(info.param.figure.name) + "Frame" +
                                    std::to_string(info.param.frame);
                         });

TEST_F(MeleeTest, AStrikeLeavesBloodAtTheCommandoAndKillsHimOnce) {
    arena(3000);
    auto f = enemy<chainSawMc>(3000);
    ticks(1);
    pf::Clip& saw = weaponOf(*f, "saw");
    saw.gotoAndStop(5);
    ticks(1);
    ASSERT_TRUE(hero().isDead);
    // Asked for through the class and the level's own class state, not through the figure, so the
    // pointer can be compared again after the second lethal frame.
    pf::ClipPtr blood = chainSawMc::blood(level->arenaClasses());
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->parent(), level->myBackground.get());
    EXPECT_EQ(blood->x(), hero().x());
    EXPECT_EQ(blood->y(), hero().y());
    EXPECT_NE(blood->getChildByName("into"), nullptr);
    EXPECT_TRUE(f->commandoSoundChannel && f->commandoSoundChannel->playing());
    // Still on him and still lethal: the hidden commando is not struck again.
    saw.gotoAndStop(6);
    ticks(1);
    // The same clip as before means no second blood was made; the single scream below likewise
    // means none was started on top of the first.
    EXPECT_EQ(chainSawMc::blood(level->arenaClasses()), blood);
    EXPECT_EQ(playing(kScream), 1);
}

TEST_F(MeleeTest, AHiddenCommandoIsNotStruck) {
    arena(3000);
    auto f = enemy<kilicliSabMc>(3000);
    ticks(1);
    hero().setVisible(false);
    // Frame 44 is lethal and the figure stands at the commando's place, so only his being hidden
    // can spare him.
    weaponOf(*f, "kilic").gotoAndStop(44);
    ticks(1);
    EXPECT_FALSE(hero().isDead);
    EXPECT_EQ(playing(kScream), 0);
}

TEST_F(MeleeTest, AWeaponOutOfReachDoesNotKill) {
    arena(3000);
    auto f = enemy<kilicliSabMc>(3600, kStand, -1);
    ticks(1);
    pf::Clip& sword = weaponOf(*f, "kilic");
    sword.gotoAndStop(44);
    // Confirms that distance is what saves him, since frame 44 would kill on contact.
    ASSERT_FALSE(sword.hitTestObject(*hero().ghost));
    ticks(1);
    EXPECT_FALSE(hero().isDead);
}

TEST_F(MeleeTest, AFigureShotInTheFrameStillStrikesInIt) {
    arena(3000);
    auto f = enemy<deccalMc>(3000);
    ticks(1);
    weaponOf(*f, "balta").gotoAndStop(45);
    // Marked dead and hidden before the tick, with the axe on lethal frame 45. One tick must both
    // kill the commando and take the figure out, so the strike has to come before the removal.
    f->isDead = true;
    f->setVisible(false);
    ticks(1);
    EXPECT_TRUE(hero().isDead);
    EXPECT_EQ(f->parent(), nullptr);
}

TEST_F(MeleeTest, TheSwordSwingsInTheFieldAndKillsAnApproachingCommando) {
    arena(3000);
    auto f = enemy<kilicliSabMc>(3080, kStand, -1);
    // The sword is left to its own frame scripts here. The wait ends in the tick that kills him,
    // so the frame read next is the one that struck.
    ASSERT_GT(until([&] { return hero().isDead; }), 0);
    const int frame = weaponOf(*f, "kilic").currentFrame();
    EXPECT_TRUE(frame >= 42 && frame <= 46) << frame;
}

TEST_F(MeleeTest, TheAttackSoundGoesIntoTheClassChannelAndDiesWithAnyMember) {
    arena(3000);
    // Keeps the saws from killing him, which would add a scream and end the fight.
    hero().setVisible(false);
    auto a = enemy<chainSawMc>(3000);
    auto b = enemy<chainSawMc>(3010);
    ticks(1);
    EXPECT_FALSE(a->sawSoundChannel()->playing());
    pf::Clip& saw = weaponOf(*a, "saw");
    saw.gotoAndStop(2);
    ticks(1);
    saw.gotoAndStop(3);
    ASSERT_TRUE(a->sawSoundChannel()->playing());
    // One shared channel object is why the death of `b` can silence a sound that `a` started.
    EXPECT_EQ(a->sawSoundChannel(), b->sawSoundChannel());
    // Either of the two files may be the attack sound, so the sum checks that exactly one is
    // heard.
    EXPECT_EQ(playing("sesler/madde/28.mp3") + playing("sesler/madde/29.mp3"), 1);
    // The other one's death stops it.
    b->isDead = true;
    weaponOf(*b, "saw").gotoAndStop(1);  // its own saw at rest, so it starts nothing itself
    ticks(1);
    EXPECT_EQ(playing("sesler/madde/28.mp3") + playing("sesler/madde/29.mp3"), 0);
}

TEST_F(MeleeTest, RemovalStopsTheClassChannel) {
    arena(3000);
    hero().setVisible(false);
    auto f = enemy<kilicliMc>(3000);
    ticks(1);
    weaponOf(*f, "kilic").gotoAndStop(42);
    ticks(1);
    ASSERT_TRUE(f->kilicliSoundChannel()->playing());
    // No tick follows before the check: the removal itself has to stop the channel, not a later
    // world step.
    level->insContainer->removeChild(f.get());
    EXPECT_FALSE(f->kilicliSoundChannel()->playing());
}

struct Laugh {
    const char* name;
    double offset;  // from the commando
    // Ticks until the laugh has started, counting the first tick as 1.
    int framesToLaugh;
};

class LaughTest : public MeleeTest, public ::testing::WithParamInterface<Laugh> {};

TEST_P(LaughTest, LaughsOnceOnFirstComingWithinSevenHundredOrFromHisLeft) {
    const Laugh& c = GetParam();
    arena(3000);
    hero().setVisible(false);
    auto f = enemy<deccalMc>(3000 + c.offset);
    // `laughIzin` goes false when the figure laughs, which marks the frame of the laugh.
    const int n = until([&] { return !f->laughIzin; }, 200);
    // In the approaching case the eighth frame still finds 750 - 6 * 8 = 702, too far; the ninth
    // finds 750 - 7 * 8 = 694.
    EXPECT_EQ(n, c.framesToLaugh);
    EXPECT_EQ(playing("sesler/human/01.mp3"), 1);
    // Once only: the laugh (a second long) ends, and none follows it.
    ticks(40);
    EXPECT_EQ(playing("sesler/human/01.mp3"), 0);
}

// From 750 to his right: it turns in its first frame and walks 8 a frame from the second; the
// laugh's test comes before the frame's step, so it finds 694 in the ninth.
INSTANTIATE_TEST_SUITE_P(Places, LaughTest,
                         ::testing::Values(Laugh{"left", -2000, 1}, Laugh{"near", 300, 1},
                                           Laugh{"approaching", 750, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeTest, TheSwordsmensLaughIsOneOfFive) {
    arena(3000);
    for (int i = 0; i < 30; ++i) {
        // Never added to a level: the laugh is already chosen when the object is constructed. The
        // loop checks that each pick is one of the five, not that all five turn up.
        kilicliMc k;
        const std::string& path = k.vornLaughSound->path();
        EXPECT_TRUE(path == "sesler/human/02.mp3" || path == "sesler/human/03.mp3" ||
                    path == "sesler/human/04.mp3" || path == "sesler/human/05.mp3" ||
                    path == "sesler/human/06.mp3")
            << path;
    }
}

// `scale` is both the facing and the sign of the movement, and `step` is the distance walked in
// one frame.
struct Walk {
    Melee figure;
    double offset;
    double scale;
    bool walks;
    double step;
};

class WalkTest : public MeleeTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(WalkTest, WalksTowardTheCommandoInsideItsBand) {
    const Walk& c = GetParam();
    arena(5000);
    hero().setVisible(false);
    auto f = c.figure.make(*this, 5000 + c.offset);
    f->setScaleX(c.scale);
    f->jumpIzin = false;  // a jump would not move it sideways, but keeps the test plain
    ticks(1);
    EXPECT_EQ(f->isWalking, c.walks);
    // The chain saw at 51 facing left, for example, must go from 5051 to 5051 - 8 = 5043, while at
    // 50 it must stay at 5050.
    EXPECT_EQ(f->x(), 5000 + c.offset + (c.walks ? c.scale * c.step : 0));
}

// Pairs one unit apart pin the limits: the saw walks at 51 but not at 50, the swordsman at 101 and
// 999 but not at 100 and 1000. The far limit holds only to the commando's right, as the swordsman
// still walks from 5000 to his left.
INSTANTIATE_TEST_SUITE_P(
    Bands, WalkTest,
    ::testing::Values(Walk{kChainSaw, 51, -1, true, 8}, Walk{kChainSaw, 50, -1, false, 8},
                      Walk{kChainSaw, -51, 1, true, 8}, Walk{kChainSaw, -50, 1, false, 8},
                      Walk{kChainSaw, 30, 1, false, 8},  // its back to him, within 100
                      Walk{kDeccal, 3000, -1, true, 8}, Walk{kKilicli, 999, -1, true, 5},
                      Walk{kKilicli, 1000, -1, false, 5}, Walk{kKilicli, 101, -1, true, 5},
                      Walk{kKilicli, 100, -1, false, 5}, Walk{kKilicli, -5000, 1, true, 5},
                      Walk{kKilicliSab, 3000, -1, false, 0}),
    [](const auto& info) {
        // The side is part of the name because 51 and -51 would otherwise give the same one, and a
        // minus sign is not allowed in a test name.
        const Walk& w = info.param;
        return std::string(w.figure.name) + (w.offset < 0 ? "Left" : "Right") +
               std::to_string(static_cast<int>(std::abs(w.offset)));
    });

TEST_F(MeleeTest, AWalkerWithItsBackToTheCommandoTurnsOnlyBeyondAHundred) {
    arena(5000);
    hero().setVisible(false);
    auto f = enemy<chainSawMc>(5030);  // facing right, he is behind it
    f->jumpIzin = false;
    ticks(3);
    EXPECT_EQ(f->x(), 5030);
    EXPECT_EQ(f->scaleX(), 1);
    hero().setX(4900);  // now 130 behind it
    // The turn uses up this whole tick; the first step of 8 to the left comes in the next one.
    ticks(1);
    EXPECT_EQ(f->scaleX(), -1);
    ticks(1);
    EXPECT_EQ(f->x(), 5030 - 8);
}

// What the weapons' own frame scripts do, whoever holds them.
TEST_F(MeleeTest, TheSwordRestsOnOneToThirtyAndDecidesOnThirty) {
    arena(3000);
    // Stands 3000 away, far out of the sword's reach, so the long run is not cut short by a kill.
    auto f = enemy<kilicliSabMc>(6000);
    pf::Clip& sword = weaponOf(*f, "kilic");
    int previous = sword.currentFrame();
    int swings = 0, rests = 0;
    for (int n = 0; n < 3000; ++n) {
        ticks(1);
        const int now = sword.currentFrame();
        EXPECT_NE(now, 30) << "frame 30 decides at once";
        // Frame 30 is passed within a single tick, so after 29 the test sees either 31, a swing,
        // or 1, another rest.
        if (previous == 29) {
            EXPECT_TRUE(now == 31 || now == 1) << now;
            swings += now == 31;
            rests += now == 1;
        } else if (previous == sword.totalFrames()) {
            EXPECT_EQ(now, 1);
        } else {
            EXPECT_EQ(now, previous + 1);
        }
        previous = now;
    }
    EXPECT_GT(swings, 5);
    // Holds only while the script chooses rest more often than a swing. A rest shows 29 frames, so
    // 3000 ticks leave room for about a hundred decisions at most.
    EXPECT_GT(rests, swings);
}

TEST_F(MeleeTest, TheAxeRestsOnOneToTwentyAndDecidesOnTwenty) {
    arena(3000);
    hero().setVisible(false);
    auto f = enemy<deccalMc>(6000);
    pf::Clip& axe = weaponOf(*f, "balta");
    int previous = axe.currentFrame();
    int swings = 0;
    for (int n = 0; n < 3000; ++n) {
        ticks(1);
        const int now = axe.currentFrame();
        EXPECT_NE(now, 20);
        // As with the sword, but the decision falls between 19 and the next frame seen: 21 for a
        // swing, 1 for another rest.
        if (previous == 19) {
            EXPECT_TRUE(now == 21 || now == 1) << now;
            swings += now == 21;
        } else if (previous == axe.totalFrames()) {
            EXPECT_EQ(now, 1);
        } else {
            EXPECT_EQ(now, previous + 1);
        }
        previous = now;
    }
    EXPECT_GT(swings, 5);
}

TEST_F(MeleeTest, TheSawRestsStillOnItsFirstFrameBetweenSwings) {
    arena(3000);
    hero().setVisible(false);
    auto f = enemy<chainSawMc>(6000);
    // Cast to the concrete class to reach `sawInto`, the chain. The pointer does not own the saw;
    // `f` keeps it alive.
    auto* saw = dynamic_cast<saw_42*>(f->getChildByName("saw"));
    ASSERT_NE(saw, nullptr);
    ASSERT_NE(saw->sawInto, nullptr);
    ticks(1);
    int swings = 0;
    int previous = saw->currentFrame();
    for (int n = 0; n < 600; ++n) {
        ticks(1);
        const int now = saw->currentFrame();
        // It stands only on frame 1, its chain with it; a swing runs through to the end.
        if (!saw->isPlaying()) {
            EXPECT_EQ(now, 1);
            EXPECT_FALSE(saw->sawInto->isPlaying());
        }
        // From frame 1 the saw may stay or start, so nothing is demanded there. From any other
        // frame it must go on by one, or back to 1 from the last.
        if (previous != 1) {
            EXPECT_EQ(now, previous == saw->totalFrames() ? 1 : previous + 1);
        }
        // Counts a swing where it leaves frame 1, so a run through to the end counts once.
        swings += previous == 1 && now == 2;
        previous = now;
    }
    EXPECT_GT(swings, 5);
}

}  // namespace
}  // namespace actors_testing
