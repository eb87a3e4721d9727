// Levels 16 to 18 on their real modules: their waves drop in at commando-x thresholds, on
// one flat floor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/script_fixture.h"

namespace scenario_testing {

class DropLevelTest : public ScriptTest {
  protected:
    // His origin when he stands on the floor.
    static constexpr double kFloorY = 600;
    // High above the floor, over every wall.
    static constexpr double kAirY = 300;

    struct Threshold {
        const char* step;
        double x;
        // Nothing behind the step waits for the figures it dropped: they may go.
        bool clearAfter;
    };

    // Stands him at x and ticks until the step has fired.
    void reach(double x, const std::string& step) {
        putCommando(x, kFloorY);
        ASSERT_NE(untilFired(step), 0u) << step;
    }
    // In script order: with the commando one unit short of each threshold the step waits;
    // at the threshold itself it fires. He is held in the air, clear of walls that would
    // push him.
    void expectThresholdsHold(const std::vector<Threshold>& steps) {
        for (const Threshold& t : steps) {
            putCommando(t.x - 1, kAirY);
            // Sub-steps that wait for a figure come one a frame; let them all fire.
            for (int i = 0; i < 4 && !live(t.step); ++i) {
                ticks(1);
                putCommando(t.x - 1, kAirY);
            }
            ASSERT_TRUE(live(t.step)) << t.step;
            ticks(3);
            EXPECT_TRUE(live(t.step)) << t.step << " fired short of " << t.x;
            putCommando(t.x, kAirY);
            EXPECT_NE(untilFired(t.step, 3), 0u) << t.step;
            ASSERT_FALSE(level->commando->isDead) << t.step;
            if (t.clearAfter) killEnemies();
        }
    }
    // Marks every enemy but `survivor` dead.
    void killAllBut(const commando::FigurePtr& survivor) {
        for (commando::Figure* f : enemies()) {
            if (f != survivor.get()) f->isDead = true;
        }
    }
    // With only `survivor` left the level is not won; once it dies, it is.
    void expectWinWaitsFor(const commando::FigurePtr& survivor) {
        killAllBut(survivor);
        ticks(10);
        EXPECT_FALSE(level->youWon);
        ASSERT_EQ(enemies().size(), 1u);
        EXPECT_EQ(enemies().front(), survivor.get());
        survivor->isDead = true;
        EXPECT_TRUE(wonWithin(3));
        EXPECT_TRUE(level->scenario.liveSteps().empty());
    }
    bool wonWithin(int frames) {
        for (int i = 0; i < frames && !level->youWon; ++i) ticks(1);
        return level->youWon;
    }
    static bool at(const commando::FigurePtr& f, double x, double y) {
        return f && f->x() == x && f->y() == y;
    }
    // The figure added last but `n` to insContainer.
    commando::Figure* fromTop(int n) const {
        const auto& ins = *level->insContainer;
        return dynamic_cast<commando::Figure*>(ins.getChildAt(ins.numChildren() - 1 - n));
    }
    int plays(const std::string& path) const {
        int n = 0;
        for (const auto& [id, voice] : sound->voices) n += sound->paths[voice.sound] == path;
        return n;
    }
};

}  // namespace scenario_testing
