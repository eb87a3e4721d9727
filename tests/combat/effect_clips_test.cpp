// The clips with code of their own: the explosion and the bald gunman's blood cry out when
// made and rest on their last frames; the level-6 door opens once; the commando blinks.
#include <gtest/gtest.h>

#include "actors/kapi_terror_mc.h"
#include "actors/orvel_into_15.h"
#include "platform/art/library.h"
#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

class EffectClipTest : public CombatTest {
  protected:
    pf::ClipPtr make(const std::string& symbol) { return pf::art::library().create(symbol); }
};

struct Rest {
    const char* symbol;
    // A name ending in a slash counts the sounds of a whole folder: kanEffectMc picks a file under
    // sesler/pain/, so the test cannot name one.
    const char* cry;
    // Also the clip's length: the test wants totalFrames() to equal it.
    int restFrame;
};

void PrintTo(const Rest& r, std::ostream* os) {
    *os << r.symbol;
}

class RestTest : public EffectClipTest, public ::testing::WithParamInterface<Rest> {};

TEST_P(RestTest, SoundsOnceWhenMadeAndRestsOnItsLastFrame) {
    field(1);
    const int before = playing(GetParam().cry);
    auto clip = make(GetParam().symbol);
    level->myBackground->addChild(clip);
    EXPECT_EQ(playing(GetParam().cry), before + 1);
    // Ten ticks past the end tell a clip at rest from one that loops: with 30 frames, a looping
    // clip would show frame 11 after 40 ticks.
    ticks(GetParam().restFrame + 10);
    EXPECT_EQ(clip->totalFrames(), GetParam().restFrame);
    EXPECT_EQ(clip->currentFrame(), GetParam().restFrame);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->width(), 0);  // an old one left there shows nothing
}

INSTANTIATE_TEST_SUITE_P(Clips, RestTest,
                         ::testing::Values(Rest{"boomMc", "sesler/madde/05.mp3", 30},
                                           Rest{"kanEffectMc", "sesler/pain/", 14}));

TEST_F(EffectClipTest, TheWorldStepsBlastsAreExplosionsThatSoundToo) {
    field(1);
    const int before = blasts();
    auto enemy = spawn("terror", 2000, 540);
    ticks(1);
    level->slots.boom = make("boomMc");
    level->myBackground->addChild(level->slots.boom);
    level->slots.boom->setPosition(2000, 500);
    ticks(1);
    ASSERT_TRUE(enemy->isDead);
    // One blast sounds when the clip is made by hand above, the other when that clip kills the
    // enemy in the next tick.
    EXPECT_EQ(blasts(), before + 2);
}

class DoorTest : public EffectClipTest {
  protected:
    pf::Clip& door(double x) {
        field(6);
        auto d = make("kapiTerrorMc");
        level->myBackground->addChild(d);
        d->setPosition(x, 300);
        // The reference stays good after the local pointer is gone, because the background holds
        // the door as its child.
        return *d;
    }
    int doorSounds() const { return playing("sesler/madde/16.mp3"); }
};

TEST_F(DoorTest, OpensOnceTheCommandoIsWithin600AndStaysOpen) {
    pf::Clip& d = door(1000);
    EXPECT_NE(dynamic_cast<commando::kapiTerrorMc*>(&d), nullptr);
    ticks(3);
    EXPECT_EQ(d.currentFrame(), 1);
    EXPECT_EQ(doorSounds(), 0);
    // With the door at 1000 this leaves 601 between them, one too many; 400 below makes it exactly
    // 600, which opens it.
    level->commando->setX(399);
    ticks(1);
    EXPECT_EQ(d.currentFrame(), 1);
    level->commando->setX(400);
    ticks(1);
    EXPECT_EQ(d.currentFrame(), 2);
    EXPECT_FALSE(d.isPlaying());
    EXPECT_EQ(doorSounds(), 1);
    // Now 900 away again: the door neither closes nor sounds a second time.
    level->commando->setX(100);
    ticks(5);
    EXPECT_EQ(d.currentFrame(), 2);
    EXPECT_EQ(doorSounds(), 1);
}

// The door at 150 is already behind the commando at 200, and he stands far above it, so the first
// tick opens it only if neither side nor height counts.
TEST_F(DoorTest, OpensInItsFirstFrameForACommandoAlreadyBeyondItAtAnyHeight) {
    pf::Clip& d = door(150);
    level->commando->setY(-2000);
    ticks(1);
    EXPECT_EQ(d.currentFrame(), 2);
    EXPECT_EQ(doorSounds(), 1);
}

TEST_F(EffectClipTest, TheCommandosFaceGetsItsClassAndBlinksNowAndThen) {
    field(1);
    auto hero = make("commandoMc");
    level->myBackground->addChild(hero);
    auto* face = hero->childAs<pf::Clip>("face");
    ASSERT_NE(dynamic_cast<commando::orvel_into_15*>(face), nullptr);
    std::vector<int> frames;
    for (int i = 0; i < 600; ++i) {
        ticks(1);
        frames.push_back(face->currentFrame());
    }
    int blinks = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] != 1 && (i == 0 || frames[i - 1] == 1)) {
            ++blinks;
            // A blink runs once through the clip and comes to rest on frame 1.
            ASSERT_LE(i + face->totalFrames(), frames.size());
            // With a clip of 4 frames, a blink seen first at index i shows 2, 3, 4 at i to i + 2
            // and is back on 1 at i + 3.
            for (int f = 2; f <= face->totalFrames(); ++f) {
                EXPECT_EQ(frames[i + static_cast<size_t>(f) - 2], f);
            }
            EXPECT_EQ(frames[i + static_cast<size_t>(face->totalFrames()) - 1], 1);
        }
    }
    // One chance in 30 a frame.
    EXPECT_GT(blinks, 5);
    // 600 frames at one chance in 30 give about 20 blinks at the most on average, so both bounds
    // leave wide room for chance.
    EXPECT_LT(blinks, 40);
    // Frame 1 is the resting frame, so the face must be stopped there and playing on the others.
    EXPECT_EQ(frames.back() == 1, !face->isPlaying());
}

}  // namespace
}  // namespace combat_testing
