// Level 2's script on its real module: the switches work the gate once each, the first wave
// is called off behind the gate, and the helicopter must be shot down.
#include <gtest/gtest.h>

#include "actors/flame_buba_mc.h"
#include "runtime/props/gate_switch.h"
#include "tests/scenario/script_fixture.h"

namespace scenario_testing {
namespace {

constexpr double kFloorY = 1350;  // where a figure stands on the low route

class LevelTwoScript : public ScriptTest {
  protected:
    void SetUp() override {
        ScriptTest::SetUp();
        openLevel("bolum_02");
    }
    pf::DisplayObject* block29() const { return level->myBackground->getChildByName("block_29"); }
    pf::Clip* clip(const char* name) const { return level->myBackground->childAs<pf::Clip>(name); }
    // One shot of the rifle, facing right, from where he stands.
    void shoot() {
        pf::Event tap(pf::ev::tap);
        level->shoot_rifle(tap);
    }
    // Shoots until the switch has been thrown; the frame of the hit.
    uint64_t shootUntilThrown(const char* name) {
        for (int i = 0; i < 60; ++i) {
            if (i % 4 == 0) shoot();
            ticks(1);
            if (clip(name)->currentFrame() >= 21) return app->frame();
        }
        return 0;
    }
    // True until the switch has opened the gate.
    bool allows(const char* name) const {
        return level->myBackground->childAs<commando::GateSwitch>(name)->allow;
    }
    int gateSoundsDuring(int frames) { return playsDuring("sesler/game/02.mp3", frames); }
};

TEST_F(LevelTwoScript, TheStartSetStandsOnTheLowRoute) {
    ASSERT_EQ(enemies().size(), 4u);
    EXPECT_EQ(level->roster[commando::Kind::kilicliSab]->x(), 1670);
    ticks(30);
    EXPECT_EQ(level->roster[commando::Kind::kilicliSab]->y(), kFloorY);
    EXPECT_EQ(level->roster[commando::Kind::flameBuba]->scaleX(), -1);
    EXPECT_EQ(level->scenario.liveSteps(), std::vector<std::string>{"story_1"});
    EXPECT_TRUE(allows("dm1"));
    EXPECT_TRUE(allows("dm2"));
}

// A switch shot in one frame opens the gate in the next; shooting it again does nothing more.
TEST_F(LevelTwoScript, TheFirstSwitchLiftsTheGateOnceHoweverOftenItIsShot) {
    const double rest = block29()->y();
    clip("dm2")->setX(100);  // out of the line of fire, so that every shot meets dm1 only
    putCommando(6450, kFloorY);
    const uint64_t hit = shootUntilThrown("dm1");
    ASSERT_NE(hit, 0u);
    EXPECT_EQ(block29()->y(), rest);
    EXPECT_TRUE(allows("dm1"));
    EXPECT_EQ(gateSoundsDuring(1), 1);
    EXPECT_FALSE(allows("dm1"));
    EXPECT_TRUE(allows("dm2"));
    EXPECT_EQ(block29()->y(), rest - 125);
    EXPECT_TRUE(clip("gate")->isPlaying());

    int again = 0;
    for (int i = 0; i < 10; ++i) {
        shoot();
        again += gateSoundsDuring(3);
    }
    EXPECT_EQ(clip("dm1")->currentFrame(), 30);
    EXPECT_EQ(block29()->y(), rest - 125);
    EXPECT_EQ(again, 0);
}

TEST_F(LevelTwoScript, BothSwitchesLiftItTwiceAndPlayTheGateTwice) {
    const double rest = block29()->y();
    auto* dm2 = clip("dm2");
    const double dm2X = dm2->x();
    dm2->setX(100);
    putCommando(6450, kFloorY);
    ASSERT_NE(shootUntilThrown("dm1"), 0u);
    EXPECT_EQ(gateSoundsDuring(30), 1);
    EXPECT_EQ(clip("gate")->currentFrame(), 12);
    EXPECT_FALSE(clip("gate")->isPlaying());
    dm2->setX(dm2X);
    ASSERT_NE(shootUntilThrown("dm2"), 0u);
    EXPECT_EQ(gateSoundsDuring(1), 1);
    EXPECT_FALSE(allows("dm2"));
    EXPECT_EQ(block29()->y(), rest - 250);
    ticks(30);
    EXPECT_EQ(clip("gate")->currentFrame(), 23);
}

// The gate holds the commando back until both switches have lifted it; then he walks under.
TEST_F(LevelTwoScript, OnlyTheTwiceLiftedGateLetsHimThrough) {
    const double gateX = block29()->x();
    // Walking into the gate from the left: his body box reaches 60 ahead of him.
    auto walkInto = [&] {
        putCommando(gateX - 30, kFloorY);
        ticks(1);
        return level->commando->x();
    };
    EXPECT_EQ(walkInto(), gateX - 40);
    clip("dm1")->gotoAndPlay(21);
    ticks(2);
    EXPECT_EQ(walkInto(), gateX - 40);
    clip("dm2")->gotoAndPlay(21);
    ticks(2);
    EXPECT_EQ(walkInto(), gateX - 30);
}

// Past 7950 the four kinds named are called off; the two walking swordsmen and the chainsaw
// man stay, and the level is not won while they live. The flame-thrower's flame burns on.
TEST_F(LevelTwoScript, TheForcedKillCallsOffFourAndLeavesTheRest) {
    putCommando(2600, kFloorY);
    ASSERT_NE(untilFired("story_1"), 0u);
    ticks(1);
    auto* flamer =
        dynamic_cast<commando::flameBubaMc*>(level->roster[commando::Kind::flameBuba].get());
    ASSERT_NE(flamer, nullptr);
    const pf::ClipPtr flame = flamer->flame;
    ASSERT_NE(flame, nullptr);
    auto named = {level->roster[commando::Kind::terror], level->roster[commando::Kind::kelAdam],
                  level->roster[commando::Kind::kilicliSab],
                  level->roster[commando::Kind::flameBuba]};
    for (const auto& f : named) ASSERT_NE(f, nullptr);

    clip("dm1")->gotoAndPlay(21);
    clip("dm2")->gotoAndPlay(21);
    putCommando(8000, kFloorY);
    ASSERT_NE(untilFired("story_2"), 0u);
    for (const auto& f : named) EXPECT_TRUE(f->isDead);
    EXPECT_FALSE(level->roster[commando::Kind::chainSaw]->isDead);
    ASSERT_NE(level->roster[commando::Kind::deccal], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::deccal]->x(), 9070);

    ASSERT_NE(untilFired("story_2.ek_1"), 0u);
    ASSERT_NE(level->roster[commando::Kind::heli], nullptr);
    EXPECT_EQ(level->roster[commando::Kind::heli]->parent(), level->heliContainer.get());
    ASSERT_NE(untilFired("story_2.ek_2"), 0u);
    EXPECT_EQ(level->roster[commando::Kind::chainSaw]->x(), 9900);
    ticks(5);
    for (const auto& f : named) EXPECT_EQ(f->parent(), nullptr);
    EXPECT_EQ(flame->parent(), level->myBackground.get());
    int swordsmen = 0;
    for (auto* f : enemies()) swordsmen += f->name() == "kilicli";
    EXPECT_EQ(swordsmen, 2);
    EXPECT_TRUE(live("story_3"));
    EXPECT_FALSE(level->youWon);

    // All-clear is not enough while the helicopter flies.
    killEnemies();
    ticks(6);
    EXPECT_TRUE(enemies().empty());
    EXPECT_FALSE(level->youWon);
    level->roster[commando::Kind::heli]->isDead = true;  // shot down
    ticks(1);
    EXPECT_TRUE(level->youWon);
}

}  // namespace
}  // namespace scenario_testing
