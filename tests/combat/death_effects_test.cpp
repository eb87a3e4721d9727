// The death table: the effect a killed figure leaves is picked by its health clip and its
// name, with its place, its facing and whether a cry goes with it; a wound splashes and cries.
#include <gtest/gtest.h>

#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

using Slot = pf::ClipPtr commando::EffectSlots::*;

struct Death {
    int level;
    const char* name;
    bool health;
    Slot slot;
    double dx, dy;
    // The effect's facing for a figure facing left.
    double scaleX;
    int cries;
};

void PrintTo(const Death& d, std::ostream* os) {
    *os << d.name << " in level " << d.level << (d.health ? " with health" : "");
}

std::string caseName(const ::testing::TestParamInfo<Death>& info) {
    return "level" + std::to_string(info.param.level) + "_" + info.param.name +
           (info.param.health ? "_withHealth" : "");
}

class DeathTest : public CombatTest, public ::testing::WithParamInterface<Death> {};

class DeathEffectTest : public CombatTest {};

TEST_P(DeathTest, LeavesItsEffect) {
    const Death& d = GetParam();
    field(d.level);
    auto f = d.health ? tough(d.name, 2000, 540, 4, 4) : figure(d.name, 2000, 540);
    level->insContainer->addChild(f);
    f->setScaleX(-1);
    untilPassesRun();
    const int cried = cries();
    shot(2000, 500);
    ticks(1);
    ASSERT_TRUE(f->isDead);
    EXPECT_FALSE(f->visible());
    const pf::ClipPtr& effect = level->slots.*d.slot;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), level->myBackground.get());
    EXPECT_EQ(effect->x(), f->x() + d.dx);
    EXPECT_EQ(effect->y(), f->y() + d.dy);
    EXPECT_EQ(effect->scaleX(), d.scaleX);
    EXPECT_EQ(cries() - cried, d.cries);
    // No other slot took anything.
    for (Slot other : {&commando::EffectSlots::boom, &commando::EffectSlots::kan,
                       &commando::EffectSlots::kanEffect, &commando::EffectSlots::kemikEffect,
                       &commando::EffectSlots::chainDie, &commando::EffectSlots::kilicliDie,
                       &commando::EffectSlots::deccalDie, &commando::EffectSlots::holo}) {
        if (other != d.slot) {
            EXPECT_EQ(level->slots.*other, nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeathTest,
    ::testing::Values(Death{1, "chainSaw", true, &commando::EffectSlots::chainDie, 0, -50, -1, 1},
                      Death{1, "deccal", true, &commando::EffectSlots::deccalDie, 0, 0, -1, 1},
                      Death{14, "tank", true, &commando::EffectSlots::holo, 300, 320, 1, 1},
                      Death{1, "tank", true, &commando::EffectSlots::boom, 0, 0, 1, 0},
                      Death{1, "jet", true, &commando::EffectSlots::boom, 0, 0, 1, 0},
                      Death{1, "terror", false, &commando::EffectSlots::kemikEffect, 0, 0, 1, 1},
                      // kanEffectMc cries too, on its own: two cries at once
                      Death{1, "kelAdam", false, &commando::EffectSlots::kanEffect, 0, 0, 1, 2},
                      Death{1, "kilicli", false, &commando::EffectSlots::kilicliDie, 0, -50, 1, 1},
                      Death{1, "kilicliSab", false, &commando::EffectSlots::kilicliDie, 0, -50, 1,
                            1},
                      Death{1, "bomberTerror", false, &commando::EffectSlots::boom, 0, 0, 1, 0},
                      Death{1, "instance7", false, &commando::EffectSlots::boom, 0, 0, 1, 0},
                      // a name with a no-health effect dies plain when it carries health
                      Death{1, "terror", true, &commando::EffectSlots::boom, 0, 0, 1, 0},
                      // the endless mode knows one death only
                      Death{0, "kilicli", false, &commando::EffectSlots::boom, 0, 0, 1, 0},
                      Death{0, "deccal", true, &commando::EffectSlots::boom, 0, 0, 1, 0}),
    caseName);

TEST_F(DeathEffectTest, TheRiflemansBonesWearTheHeadHeWore) {
    field(1);
    auto f = figure("terror", 2000, 540);
    auto head = std::make_shared<pf::Clip>();
    head->setName("kafa");
    head->setTotalFrames(3);
    f->addChild(head);
    level->insContainer->addChild(f);
    const int frames =
        pf::art::library().create("kemikEffectMc")->childAs<pf::Clip>("kafa")->totalFrames();
    head->gotoAndStop(frames);
    untilPassesRun();
    shot(2000, 500);
    ticks(1);
    ASSERT_NE(level->slots.kemikEffect, nullptr);
    auto* bones = level->slots.kemikEffect->childAs<pf::Clip>("kafa");
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bones->currentFrame(), frames);
    EXPECT_FALSE(bones->isPlaying());
}

// A health clip of N frames takes N − 1 wounds, each a splash turned with the figure and a
// cry, and the N-th hit kills.
TEST_F(DeathEffectTest, WoundsThroughAHealthClipThenAKill) {
    field(1);
    auto f = tough("mini", 2000, 540, 3);
    level->insContainer->addChild(f);
    f->setScaleX(-1);
    untilPassesRun();
    for (int wound = 1; wound <= 2; ++wound) {
        SCOPED_TRACE(wound);
        const int cried = cries();
        auto b = shot(2005, 495);
        ticks(1);
        EXPECT_FALSE(inFlight(b));
        EXPECT_EQ(f->health->currentFrame(), wound + 1);
        EXPECT_FALSE(f->health->isPlaying());
        EXPECT_FALSE(f->isDead);
        EXPECT_TRUE(f->visible());
        ASSERT_NE(level->slots.kan, nullptr);
        EXPECT_EQ(level->slots.kan->x(), 2005);
        EXPECT_EQ(level->slots.kan->y(), 495);
        EXPECT_EQ(level->slots.kan->scaleX(), -1);
        EXPECT_EQ(cries() - cried, 1);
        EXPECT_EQ(level->slots.boom, nullptr);
        ticks(1);  // the frame after a hit has no pass
    }
    const int cried = cries();
    shot(2000, 500);
    ticks(1);
    EXPECT_TRUE(f->isDead);
    EXPECT_FALSE(f->visible());
    EXPECT_EQ(f->health->currentFrame(), 3);
    ASSERT_NE(level->slots.boom, nullptr);
    EXPECT_EQ(cries(), cried);  // the plain explosion only sounds
}

TEST_F(DeathEffectTest, TwoKillsOfAKindInOnePassLeaveTheFirstEffectForGood) {
    field(1);
    auto a = spawn("deccal", 2000, 540);
    auto b = spawn("deccal", 2400, 540);
    for (const auto& f : {a, b}) f->addChild(healthClip(2, 2));
    for (const auto& f : {a, b}) f->bindParts();
    untilPassesRun();
    // The second kill comes from the bullet behind a harmless one, which the first kill
    // moved into the place the pass had looked at.
    shot(2000, 500);
    shot(1000, 500);
    shot(2400, 500);
    ticks(1);
    ASSERT_TRUE(a->isDead && b->isDead);
    ASSERT_NE(level->slots.deccalDie, nullptr);
    EXPECT_EQ(level->slots.deccalDie->x(), 2400);
    pf::DisplayObject* first = nullptr;
    for (const auto& child : level->myBackground->children()) {
        auto* clip = dynamic_cast<pf::Clip*>(child.get());
        if (clip && clip != level->slots.deccalDie.get() && clip->x() == 2000 && clip->y() == 540 &&
            clip->totalFrames() == level->slots.deccalDie->totalFrames()) {
            first = clip;
        }
    }
    ASSERT_NE(first, nullptr);
    ticks(level->slots.deccalDie->totalFrames() + 2);
    EXPECT_EQ(level->slots.deccalDie, nullptr);
    EXPECT_EQ(first->parent(), level->myBackground.get());
}

}  // namespace
}  // namespace combat_testing
