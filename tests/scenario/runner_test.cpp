// The script runner on a small level built in code: chains of one-shot steps, their timing
// against the level's fixed handlers, sub-step chains and front props.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/script/script_actions.h"
#include "runtime/script/script_triggers.h"
#include "tests/runtime/level_fixture.h"

namespace scenario_testing {
namespace {

using commando::Step;
using runtime_testing::box;
using runtime_testing::counts;
using runtime_testing::figure;
using runtime_testing::FixtureLevel;
using runtime_testing::obstacle;

class RunnerTest : public runtime_testing::LevelTest {
  protected:
    // The commando standing on a long floor.
    FixtureLevel& world() {
        make(counts(1, 0, 1), [](FixtureLevel& l) {
            l.add(figure("commando", 500, 600));
            l.add(obstacle("block_1", 0, 700, 12000, 100));
        });
        ticks(2);
        return *level;
    }
    std::function<bool()> beyond(double x) {
        return [this, x] { return commando::commandoBeyond(*level, x); };
    }
    std::function<void()> note(const char* name) {
        return [this, name] { fired[name] = app->frame(); };
    }
    std::vector<std::string> live() const { return level->scenario.liveSteps(); }

    std::map<std::string, uint64_t> fired;
};

TEST_F(RunnerTest, ThresholdsCrossedInOneFrameFireTheirStepsOnSuccessiveFrames) {
    world();
    level->scenario.chain({{"story_3_2", beyond(3300), note("story_3_2")},
                           {"story_4", beyond(3333), note("story_4")}});
    EXPECT_EQ(live(), std::vector<std::string>{"story_3_2"});
    ticks(3);
    EXPECT_TRUE(fired.empty());

    level->commando->setX(3400);
    ticks(1);
    ASSERT_EQ(fired.count("story_3_2"), 1u);
    EXPECT_EQ(fired.count("story_4"), 0u);
    EXPECT_EQ(live(), std::vector<std::string>{"story_4"});
    ticks(1);
    ASSERT_EQ(fired.count("story_4"), 1u);
    EXPECT_EQ(fired["story_4"], fired["story_3_2"] + 1);
    EXPECT_TRUE(live().empty());
}

TEST_F(RunnerTest, AStepFiresOnceAndThenRunsWhatFollows) {
    world();
    int calls = 0;
    bool thenRan = false;
    level->scenario.chain({{"story_1", beyond(600), [&] { ++calls; }}}, [&] { thenRan = true; });
    level->commando->setX(700);
    ticks(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(thenRan);
    EXPECT_FALSE(level->hasFrame("story_1"));
}

// The steps run behind the world step: a figure that the world step takes out in a frame
// is already gone for the step of that frame.
TEST_F(RunnerTest, AStepSeesTheWorldStepsRemovalsOfItsOwnFrame) {
    world();
    auto enemy = spawn("terror", 900, 600);
    level->scenario.chain(
        {{"story_8",
          [this] { return commando::commandoAlive(*level) && commando::allClear(*level); },
          note("story_8")}});
    ticks(2);
    EXPECT_TRUE(fired.empty());
    enemy->isDead = true;
    ticks(1);
    EXPECT_EQ(enemy->parent(), nullptr);
    ASSERT_EQ(fired.count("story_8"), 1u);
    EXPECT_EQ(fired["story_8"], app->frame());
}

// Each sub-step waits for the figure spawned before it, which is in its container at once:
// one spawn a frame, in the listed order.
TEST_F(RunnerTest, ASubStepChainSpawnsOneFigureAFrame) {
    world();
    commando::FigurePtr first, second;
    level->scenario.chain({
        {"story_2", beyond(600),
         [&] {
             first = spawn("deccal", 2000, 600);
             fired["story_2"] = app->frame();
         }},
        {"story_2.ek_1", [&] { return commando::latestIn(first.get(), level->insContainer.get()); },
         [&] {
             second = spawn("heli", 2500, 200);
             fired["ek_1"] = app->frame();
         }},
        {"story_2.ek_2",
         [&] { return commando::latestIn(second.get(), level->insContainer.get()); }, note("ek_2")},
    });
    level->commando->setX(700);
    ticks(3);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired["ek_1"], fired["story_2"] + 1);
    EXPECT_EQ(fired["ek_2"], fired["story_2"] + 2);
}

// A figure killed in the frame it came is taken out before its sub-step first looks: the
// sub-step waits for good and nothing behind it happens.
TEST_F(RunnerTest, ASubStepWhoseFigureIsGoneBeforeItsFirstCallNeverFires) {
    world();
    commando::FigurePtr dropped;
    level->scenario.chain({
        {"story_0", beyond(600),
         [&] {
             dropped = spawn("terror", 900, 600);
             dropped->isDead = true;  // a bullet already in flight
         }},
        {"story_0.ek_1",
         [&] { return commando::latestIn(dropped.get(), level->insContainer.get()); },
         note("ek_1")},
        {"story_1", beyond(0), note("story_1")},
    });
    level->commando->setX(700);
    ticks(10);
    EXPECT_EQ(dropped->parent(), nullptr);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(live(), std::vector<std::string>{"story_0.ek_1"});
}

TEST_F(RunnerTest, AFrontPropStaysOverEverythingAddedAfterIt) {
    world();
    pf::ClipPtr wall;
    auto clip = std::make_shared<pf::Clip>();
    clip->addChild(box("art", 0, 0, 100, 300));
    level->myBackground->addChild(clip);
    wall = clip;
    level->scenario.keepOnTop(wall);
    ticks(1);
    const auto& world = *level->myBackground;
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), wall.get());
    level->myBackground->addChild(box("later", 0, 0, 10, 10));
    EXPECT_NE(world.getChildAt(world.numChildren() - 1), wall.get());
    ticks(1);
    EXPECT_EQ(world.getChildAt(world.numChildren() - 1), wall.get());
}

TEST_F(RunnerTest, TheTraceNamesTheLiveStepsAndTheScriptsFields) {
    world();
    level->scenario.chain({{"story_1", beyond(5000), {}}});
    level->scenario.chain({{"pos0", beyond(5000), {}}});
    level->controls.myBackgroundFirstWidth = 3800;
    nlohmann::json out;
    app->trace(out);
    const auto& script = out.at("script");
    EXPECT_EQ(script.at("steps"), nlohmann::json({"story_1", "pos0"}));
    EXPECT_EQ(script.at("myBackgroundFirstWidth"), 3800);
    // Flags of one level's own show only in that level's trace.
    EXPECT_FALSE(script.contains("cardTaken"));
    EXPECT_FALSE(script.contains("gate1_allow"));
}

}  // namespace
}  // namespace scenario_testing
