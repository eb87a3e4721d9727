// Points for every figure the world step takes out of play while the run lasts, the flush
// after each, and the best score, raised only when beaten and left to a later flush.
#include <functional>

#include "actors/bombali_mc.h"
#include "actors/bomber_terror_mc.h"
#include "actors/chain_saw_mc.h"
#include "actors/deccal_mc.h"
#include "actors/flame_buba_mc.h"
#include "actors/jet_mc.h"
#include "actors/kel_adam_mc.h"
#include "actors/kilicli_mc.h"
#include "actors/mini_mc.h"
#include "actors/terror_mc.h"
#include "platform/art/library.h"
#include "tests/endless/endless_fixture.h"

namespace endless_testing {
namespace {

using commando::FigurePtr;

template <class K>
FigurePtr make() {
    return std::make_shared<K>();
}

class ScoreTest : public EndlessTest {
  protected:
    // Added as the spawner adds one, then marked dead where it stands, as a forced kill.
    FigurePtr addDead(const std::function<FigurePtr()>& make, double x = 3000, double y = 500) {
        FigurePtr f = make();
        level->insContainer->addChild(f);
        f->setPosition(x, y);
        f->isDead = true;
        return f;
    }
};

TEST_F(ScoreTest, EachRemovalAddsItsKindsPointsAndFlushes) {
    struct Case {
        const char* what;
        std::function<FigurePtr()> make;
        int points;
    };
    const Case cases[] = {
        {"swordsman", make<commando::kilicliMc>, 5},
        {"rifleman", make<commando::terrorMc>, 5},
        {"bald gunman", make<commando::kelAdamMc>, 10},
        {"chainsaw man", make<commando::chainSawMc>, 10},
        {"axe man", make<commando::deccalMc>, 10},
        {"suicide bomber", make<commando::bombaliMc>, 15},
        {"bomb thrower", make<commando::bomberTerrorMc>, 20},
        {"jet-pack gunman", make<commando::jetMc>, 50},
        {"minigun man", make<commando::miniMc>, 100},
        // Not of the endless kinds: worth nothing, flushed all the same.
        {"flame-thrower", make<commando::flameBubaMc>, 0},
        {"figure keeping its default name",
         [] { return std::make_shared<Figure>(pf::art::library(), "terrorMc"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t before = score();
        const int flushed = flushes();
        FigurePtr f = addDead(c.make);
        ticks(1);
        EXPECT_EQ(f->parent(), nullptr);
        EXPECT_EQ(score(), before + c.points);
        EXPECT_EQ(flushes(), flushed + 1);
        EXPECT_EQ(run()["score"].get<int64_t>(), score());
    }
    EXPECT_EQ(score(), 225);
}

// Dropped left of the world's edge, a figure falls, is marked dead below 1660 without being
// hidden, and is taken out and scored in the next pass, without a shot.
TEST_F(ScoreTest, AFallOutOfTheWorldScores) {
    shoot(*level->roster[commando::Kind::chainSaw]);  // he would reach the commando first and end
                                                      // the run
    ticks(1);
    const int64_t before = score();
    FigurePtr f = make<commando::bomberTerrorMc>();
    level->insContainer->addChild(f);
    f->setPosition(-80, -300);
    int frames = 0;
    while (!f->isDead && frames < 200) {
        ticks(1);
        ++frames;
    }
    ASSERT_TRUE(f->isDead);
    EXPECT_GT(f->y(), 1660);
    EXPECT_TRUE(f->visible());
    EXPECT_EQ(f->parent(), level->insContainer.get());
    EXPECT_EQ(score(), before);
    ticks(1);
    EXPECT_EQ(f->parent(), nullptr);
    EXPECT_EQ(score(), before + 20);
}

class BestTest : public ScoreTest {
  protected:
    // The record of an earlier run.
    void before() override {
        save()->set("score", int64_t{77});
        save()->set("best", int64_t{30});
        save()->flush();
    }
};

TEST_F(BestTest, TheBestRisesOnlyWhenBeatenAndTheScreenRunsAFrameBehind) {
    EXPECT_EQ(score(), 0);  // a new run
    EXPECT_EQ(best(), 30);
    EXPECT_EQ(shown("scoreText"), "0");
    EXPECT_EQ(shown("bestText"), "30");

    addDead(make<commando::terrorMc>);
    ticks(1);
    EXPECT_EQ(score(), 5);
    EXPECT_EQ(shown("scoreText"), "0");  // shown before this frame's removals
    ticks(1);
    EXPECT_EQ(shown("scoreText"), "5");
    EXPECT_EQ(best(), 30);
    EXPECT_EQ(shown("bestText"), "30");

    addDead(make<commando::jetMc>);
    ticks(1);
    EXPECT_EQ(score(), 55);
    EXPECT_EQ(best(), 30);
    ticks(1);
    EXPECT_EQ(best(), 55);
    EXPECT_EQ(shown("scoreText"), "55");
    EXPECT_EQ(shown("bestText"), "55");
    EXPECT_EQ(run()["best"].get<int64_t>(), 55);
}

// The game ends without a word after the last removal: the record on the device is what
// that removal flushed. The best raised in the frame after it was never flushed by the run.
TEST_F(BestTest, TheLastRemovalsScoreSurvivesARestartTheBestAfterItDoesNot) {
    addDead(make<commando::terrorMc>);
    ticks(2);
    addDead(make<commando::jetMc>);
    ticks(3);
    ASSERT_EQ(score(), 55);
    ASSERT_EQ(best(), 55);

    pf::SharedObject::closeAll();  // a new session reads the device's copy
    EXPECT_EQ(score(), 55);
    EXPECT_EQ(best(), 30);
}

}  // namespace
}  // namespace endless_testing
