// The effect slots: each holds the latest clip of its kind, and the clean-up takes that clip
// away in the frame it first shows its last frame, or once it is off the display; older
// clips of the kind stay.
#include <gtest/gtest.h>

#include "actors/chain_saw_mc.h"
#include "platform/art/library.h"
#include "platform/render.h"
#include "tests/combat/combat_fixture.h"

namespace combat_testing {
namespace {

// Counts what a drawing would show: triangles with a visible corner, and text.
class ShownCanvas : public pf::Canvas {
  public:
    int shown = 0;
    // Adds one per visible corner, not per triangle, so one triangle may add three; the test only
    // asks whether the sum is zero.
    void triangles(const pf::Vertex* v, size_t n) override {
        for (size_t i = 0; i < n; ++i) shown += v[i].color.a > 0;
    }
    void text(const pf::TextRun& run) override { shown += run.color.a > 0; }
};

class EffectSlotTest : public CombatTest {
  protected:
    // A clip of `frames` frames on top of `parent`, held in `slot`, as a filler leaves it.
    pf::ClipPtr fill(pf::ClipPtr& slot, int frames, pf::Container& parent) {
        auto clip = std::make_shared<pf::Clip>();
        clip->setTotalFrames(frames);
        clip->addChild(box("art", -10, -10, 20, 20));
        parent.addChild(clip);
        // The clip the slot held before stays on its parent; the test of a newer clip over an
        // older one needs that.
        slot = clip;
        return clip;
    }
};

using Slot = pf::ClipPtr commando::EffectSlots::*;

struct Named {
    const char* name;
    Slot slot;
};

// The slots of the world and the art of their clips.
const std::pair<Slot, const char*> kDrawnEffects[] = {
    {&commando::EffectSlots::boom, "boomMc"},
    {&commando::EffectSlots::kan, "kanMc"},
    {&commando::EffectSlots::kanEffect, "kanEffectMc"},
    {&commando::EffectSlots::kemikEffect, "kemikEffectMc"},
    {&commando::EffectSlots::chainDie, "chainDieMc"},
    {&commando::EffectSlots::kilicliDie, "kilicliDieMc"},
    {&commando::EffectSlots::deccalDie, "deccalDieMc"},
    {&commando::EffectSlots::qvJump, "qvJumpMc"},
    {&commando::EffectSlots::holo, "holoMc"}};

void PrintTo(const Named& n, std::ostream* os) {
    *os << n.name;
}

class WorldSlotTest : public EffectSlotTest, public ::testing::WithParamInterface<Named> {};

TEST_P(WorldSlotTest, ClearedInTheFrameItShowsItsLastFrame) {
    field(14);
    ticks(1);
    // A reference into the level's own slots, so the check below sees the clean-up empty it. The
    // separate `clip` pointer keeps the clip alive to be asked for its parent afterwards.
    pf::ClipPtr& slot = level->slots.*GetParam().slot;
    auto clip = fill(slot, 6, *level->myBackground);
    // From frame 1, four ticks lead to frame 5 of 6. The fifth shows frame 6, and the clean-up
    // must act within that same tick, not one later.
    ticks(4);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(slot, clip);
    ticks(1);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Slots, WorldSlotTest,
                         ::testing::Values(Named{"boom", &commando::EffectSlots::boom},
                                           Named{"kan", &commando::EffectSlots::kan},
                                           Named{"kanEffect", &commando::EffectSlots::kanEffect},
                                           Named{"kemikEffect",
                                                 &commando::EffectSlots::kemikEffect},
                                           Named{"chainDie", &commando::EffectSlots::chainDie},
                                           Named{"kilicliDie", &commando::EffectSlots::kilicliDie},
                                           Named{"deccalDie", &commando::EffectSlots::deccalDie},
                                           Named{"qvJump", &commando::EffectSlots::qvJump},
                                           Named{"holo", &commando::EffectSlots::holo}));

// The flash hangs on a marker inside the commando, not on the background, so the clean-up has to
// take it from its actual parent. Two ticks bring its 3 frames to the end.
TEST_F(EffectSlotTest, TheMuzzleFlashLeavesWhateverHoldsIt) {
    field(1);
    ticks(1);
    auto marker = std::make_shared<pf::Clip>();
    level->commando->addChild(marker);
    auto flash = fill(level->slots.spare, 3, *marker);
    ticks(2);
    EXPECT_EQ(level->slots.spare, nullptr);
    EXPECT_EQ(flash->parent(), nullptr);
}

// Off the display a clip stands still and would hold its slot for good.
TEST_F(EffectSlotTest, AClipThatLeavesTheDisplayWithItsHolderIsTakenAway) {
    field(1);
    ticks(1);
    auto marker = std::make_shared<pf::Clip>();
    level->commando->addChild(marker);
    auto flash = fill(level->slots.spare, 3, *marker);
    auto blast = fill(level->slots.boom, 30, *level->myBackground);
    // The marker and the flash go with him, but the flash keeps the marker as its parent. A
    // clean-up that only looked for a missing parent would leave it in the slot.
    level->insContainer->removeChild(level->commando.get());
    // One tick is too short for the flash to reach frame 3, so only its being off the display can
    // clear it. The blast, still on the display and far from frame 30, has to stay.
    ticks(1);
    EXPECT_EQ(level->slots.spare, nullptr);
    EXPECT_EQ(flash->parent(), nullptr);
    EXPECT_EQ(level->slots.boom, blast) << "still on the display";
}

TEST_F(EffectSlotTest, ANewerClipTakesTheSlotAndTheOlderOneStaysPlaying) {
    field(1);
    ticks(1);
    auto older = fill(level->slots.kan, 6, *level->myBackground);
    ticks(2);
    auto newer = fill(level->slots.kan, 6, *level->myBackground);
    // The newer clip reaches frame 6 and goes at the fifth tick. The older one, on frame 3 when it
    // lost the slot, passes its last frame at the third and ninth ticks and loops on, since the
    // clean-up looks at the slot and not at the display list.
    ticks(12);
    EXPECT_EQ(level->slots.kan, nullptr);
    EXPECT_EQ(newer->parent(), nullptr);
    EXPECT_EQ(older->parent(), level->myBackground.get());
    EXPECT_TRUE(older->isPlaying());
}

// The first frame is also the last one here, so the clip is due without having advanced at all.
TEST_F(EffectSlotTest, AOneFrameClipGoesAtTheFirstCleanUp) {
    field(1);
    ticks(1);
    auto clip = fill(level->slots.kemikEffect, 1, *level->myBackground);
    ticks(1);
    EXPECT_EQ(level->slots.kemikEffect, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(EffectSlotTest, AClipTakenAwayElsewhereIsForgottenAtItsLastFrame) {
    field(1);
    ticks(1);
    auto clip = fill(level->slots.chainDie, 1, *level->myBackground);
    // The clip now has no parent while the slot still points at it. The clean-up must empty the
    // slot without counting on a parent to remove the clip from.
    level->myBackground->removeChild(clip.get());
    ticks(1);
    EXPECT_EQ(level->slots.chainDie, nullptr);
}

TEST_F(EffectSlotTest, TheChainsawMansBloodGoesWhenItsInnerClipEnds) {
    field(1);
    ticks(1);
    // This clip is not held in the level's effect slots but in a place the chainsaw man's class
    // keeps for the level, reached by reference so that the test sees it emptied.
    pf::ClipPtr& blood = commando::chainSawMc::blood(level->arenaClasses());
    auto clip = fill(blood, 40, *level->myBackground);
    auto into = std::make_shared<pf::Clip>();
    // The clean-up goes by this child, not by the outer clip: after two ticks it is on frame 3 of
    // 4 and the blood stays, and the third tick ends it.
    into->setName("into");
    into->setTotalFrames(4);
    clip->addChild(into);
    ticks(2);
    EXPECT_EQ(blood, clip);
    ticks(1);
    EXPECT_EQ(blood, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
    // The outer clip has barely begun its 40 frames, so its own end cannot be what cleared it.
    EXPECT_LT(clip->currentFrame(), clip->totalFrames());
}

TEST_F(EffectSlotTest, EffectsStillGoAfterAPanelAppeared) {
    field(1);
    ticks(1);
    // The outcome hides the controls and puts up a panel, yet the world's clean-up must keep
    // running behind it: the 3 frames end two ticks later.
    level->youLoseScreen();
    auto clip = fill(level->slots.boom, 3, *level->myBackground);
    ticks(2);
    EXPECT_EQ(level->slots.boom, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(EffectSlotTest, TheGateSwitchPuffStaysInItsField) {
    field(2);
    ticks(1);
    auto clip = fill(level->slots.puf, 2, *level->myBackground);
    // With 2 frames the clip shows its last one at the first, third and fifth ticks, and is still
    // held: this slot is not one the clean-up empties.
    ticks(5);
    EXPECT_EQ(level->slots.puf, clip);
}

// The drawn effects reach their last frame by playing: none stops before it.
TEST_F(EffectSlotTest, EveryDrawnEffectReachesItsLastFrameAndIsCleared) {
    field(14);
    ticks(1);
    for (auto [slot, symbol] : kDrawnEffects) {
        SCOPED_TRACE(symbol);
        pf::ClipPtr& held = level->slots.*slot;
        held = pf::art::library().create(symbol);
        level->myBackground->addChild(held);
        // A second pointer, since `held` is the slot itself and turns null when the clean-up runs.
        pf::ClipPtr clip = held;
        // One tick fewer than the frames, as the clip starts on frame 1. A clip that stopped
        // itself earlier would miss its last frame and keep the slot.
        ticks(clip->totalFrames() - 1);
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
        EXPECT_EQ(held, nullptr);
        EXPECT_EQ(clip->parent(), nullptr);
    }
}

// A clip whose slot a newer one took is never cleared: it plays once and rests out of sight
// on its last frame, where it neither draws nor widens the world.
TEST_F(EffectSlotTest, ADrawnEffectThatLostItsSlotDrawsNothingLater) {
    field(14);
    ticks(1);
    for (auto [slot, symbol] : kDrawnEffects) {
        SCOPED_TRACE(symbol);
        pf::ClipPtr& held = level->slots.*slot;
        pf::ClipPtr older = pf::art::library().create(symbol);
        held = older;
        level->myBackground->addChild(older);
        older->setPosition(900, 400);
        ticks(2);
        // The older clip loses the slot two ticks into its run. The background and the local
        // pointer keep it alive, but no clean-up will take it now.
        held = pf::art::library().create(symbol);
        level->myBackground->addChild(held);
        // Long enough for the drawn clips to run out. The older one must have stopped by itself,
        // because one that looped would go on drawing in the world.
        ticks(100);
        EXPECT_EQ(older->parent(), level->myBackground.get());
        EXPECT_FALSE(older->isPlaying());
        EXPECT_EQ(older->currentFrame(), older->totalFrames());
        ShownCanvas canvas;
        pf::Renderer().draw(*older, older->concatenatedMatrix(), canvas, false);
        EXPECT_EQ(canvas.shown, 0);
        // Drawing nothing is not enough: bounds left behind would still count in the size of the
        // world.
        EXPECT_EQ(older->width(), 0);
        // Nothing else removes it, and the next effect should start without it.
        level->myBackground->removeChild(older.get());
    }
}

}  // namespace
}  // namespace combat_testing
