// Level 10's script on its real module: the water kept over everything, the drowning below
// y 900, and the helicopter that comes back only when the first one is already down.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/art/library.h"
#include "runtime/props/water.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

// On the piers, where he stands.
constexpr double kPierY = 700;

class LevelTenScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_10");
    }
    // Through the waves to story_5, the commando parked at each trigger and the field
    // cleared behind him.
    void toStory5(bool shootTheHeliDown) {
        for (const auto& [x, step] :
             std::vector<std::pair<double, std::string>>{{2300, "story_1.ek_1"},
                                                         {3600, "story_2.ek_1"},
                                                         {4600, "story_3.ek_2"},
                                                         {5700, "story_4.ek_0"},
                                                         {6950, "story_4.ek_2"}}) {
            putCommando(x, kPierY);
            ASSERT_NE(untilFired(step), 0u) << step;
            killEnemies();
        }
        if (shootTheHeliDown) downHeli();
        putCommando(8100, kPierY);
        ASSERT_NE(untilFired("story_5"), 0u);
    }
    // The water prop the script has put on myBackground.
    pf::DisplayObject* water() const {
        for (const auto& child : level->myBackground->children()) {
            if (dynamic_cast<commando::Water*>(child.get())) return child.get();
        }
        return nullptr;
    }
    // As a bullet does: marked dead and out of its container at once.
    void downHeli() {
        level->roster[commando::Kind::heli]->isDead = true;
        level->heliContainer->removeChild(level->roster[commando::Kind::heli].get());
    }
};

TEST_F(LevelTenScript, TheWaterIsOverTheChannelAndOverEverythingAddedLater) {
    pf::DisplayObject* const prop = water();
    ASSERT_NE(prop, nullptr);
    EXPECT_DOUBLE_EQ(prop->x(), 4772.45);
    EXPECT_DOUBLE_EQ(prop->y(), 799.5);
    commando::World& world = *level->myBackground;
    EXPECT_EQ(world.childAt(world.numChildren() - 1).get(), prop);

    // A blood clip and a blast made after it are drawn beneath it from the next frame on.
    auto blood = pf::art::library().create("bloodMc");
    world.addChild(blood);
    EXPECT_EQ(world.childAt(world.numChildren() - 1).get(), blood.get());
    ticks(1);
    EXPECT_EQ(world.childAt(world.numChildren() - 1).get(), prop);
    // So is every figure, in insContainer beneath it.
    EXPECT_LT(world.getChildIndex(level->insContainer.get()), world.getChildIndex(prop));
}

TEST_F(LevelTenScript, ThePiersCarryTheSpawnsOfBothShores) {
    // The riflemen of story_2 on the near shore, the gunman of story_3 on the far one.
    putCommando(3600, kPierY);
    ASSERT_NE(untilFired("story_2.ek_1"), 0u);
    putCommando(4600, kPierY);
    ASSERT_NE(untilFired("story_3.ek_2"), 0u);
    ticks(90);
    // The ones that never walk stay over where they landed: the sniper and the riflemen on
    // the piers at each side of the channel.
    const std::vector<std::pair<double, double>> stands = {
        {4260, kPierY}, {4640, kPierY}, {6300, kPierY}};
    const std::vector<commando::Figure*> all = enemies();
    for (const auto& [x, y] : stands) {
        const auto found = std::find_if(all.begin(), all.end(),
                                        [x = x](commando::Figure* f) { return f->x() == x; });
        ASSERT_NE(found, all.end()) << x;
        // Riflemen jump now and then, straight up and back.
        EXPECT_LE((*found)->y(), y) << x;
        EXPECT_GT((*found)->y(), y - 210) << x;
    }
}

TEST_F(LevelTenScript, DroppedIntoTheChannelHeSplashesSinksAndLosesStillShown) {
    // Dropped into the channel he splashes, sinks, and loses at y 900, still shown.
    putCommando(4880, kPierY);
    bool splashed = false;
    for (int i = 0; i < 60 && !level->youLost; ++i) {
        ticks(1);
        splashed = splashed || level->slots.splash != nullptr;
    }
    EXPECT_TRUE(splashed);
    EXPECT_TRUE(level->youLost);
    EXPECT_GT(level->commando->y(), 900);
    EXPECT_TRUE(level->commando->visible());
    EXPECT_EQ(level->commando->parent(), level->insContainer.get());
}

TEST_F(LevelTenScript, AnEnemyBelowTheDepthLeavesUnshownAndSilent) {
    commando::Figure* swordsman = enemies().front();
    swordsman->setPosition(4880, 880);
    swordsman->gravity = 30;
    ticks(1);
    EXPECT_TRUE(swordsman->isDead);
    EXPECT_TRUE(swordsman->visible());
    ticks(1);
    EXPECT_EQ(swordsman->parent(), nullptr);
}

TEST_F(LevelTenScript, TheTriggersHoldOnlyPastTheirMarks) {
    putCommando(2272, kPierY);
    ticks(5);
    EXPECT_TRUE(live("story_1"));
    putCommando(2273, kPierY);
    EXPECT_NE(untilFired("story_1"), 0u);
}

TEST_F(LevelTenScript, AHelicopterDownBeforeTheFarSideComesBackOnce) {
    toStory5(true);
    ASSERT_NE(level->roster[commando::Kind::heli], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::heli]->parent(), level->heliContainer.get());
    EXPECT_FALSE(level->roster[commando::Kind::heli]->isDead);
    EXPECT_EQ(level->heliContainer->numChildren(), 1);
    // Placed where it comes from, then it flies.
    EXPECT_EQ(level->roster[commando::Kind::deccal]->x(), 9480);
}

TEST_F(LevelTenScript, AHelicopterStillFlyingIsNotReplacedAndMustBeDownToWin) {
    toStory5(false);
    const commando::FigurePtr first = level->roster[commando::Kind::heli];
    ASSERT_EQ(level->heliContainer->numChildren(), 1);
    ASSERT_NE(untilFired("story_5.ek_1"), 0u);
    killEnemies();
    ticks(5);
    EXPECT_FALSE(level->youWon);
    downHeli();
    for (int i = 0; i < 5 && !level->youWon; ++i) ticks(1);
    EXPECT_TRUE(level->youWon);
    EXPECT_EQ(level->roster[commando::Kind::heli], first);
}

}  // namespace
}  // namespace scenario_testing
