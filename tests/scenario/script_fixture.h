// A level module loaded by the real loader, shown and run headless, with the moves a test
// of its script needs: put the commando somewhere, settle figures, read the live steps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/runtime/module_fixture.h"

namespace scenario_testing {

class ScriptTest : public runtime_testing::ModuleTest {
  protected:
    void openLevel(const std::string& name) {
        ASSERT_TRUE(open(name)) << loadError;
        // The start set lands and the first step is armed.
        ticks(2);
    }
    // Where he would stand after walking there: on the ground at that x.
    void putCommando(double x, double y) {
        level->commando->setPosition(x, y);
        level->commando->gravity = 0;
    }
    bool live(const std::string& step) const {
        const auto& steps = level->scenario.liveSteps();
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    // Ticks until the step has been registered and has fired; the frame it fired in, or 0
    // after `limit` frames.
    uint64_t untilFired(const std::string& step, int limit = 200) {
        bool armed = live(step);
        for (int i = 0; i < limit; ++i) {
            ticks(1);
            if (armed && !live(step)) return app->frame();
            armed = armed || live(step);
        }
        return 0;
    }
    // Every figure but the commando, in insContainer now.
    std::vector<commando::Figure*> enemies() const {
        std::vector<commando::Figure*> out;
        for (const auto& child : level->insContainer->children()) {
            auto* f = dynamic_cast<commando::Figure*>(child.get());
            if (f && f != level->commando.get()) out.push_back(f);
        }
        return out;
    }
    // Marks every enemy dead, as bullets would; the next world step takes them out.
    void killEnemies() {
        for (commando::Figure* f : enemies()) f->isDead = true;
    }
    // Hides them too, as a lethal hit does, so that no flame burns on where one stood.
    void shootDownAll() {
        for (commando::Figure* f : enemies()) {
            f->setVisible(false);
            f->isDead = true;
        }
    }
    // Ticks `frames` frames; how many sounds of the file started meanwhile (each test sound
    // lasts a second, so every one is seen in a frame; one seen by an earlier call is not
    // counted again).
    int playsDuring(const std::string& path, int frames) {
        int started = 0;
        for (int i = 0; i < frames; ++i) {
            ticks(1);
            for (const auto& [id, voice] : sound->voices) {
                if (sound->paths[voice.sound] == path && seenVoices_.insert(id).second) {
                    ++started;
                }
            }
        }
        return started;
    }

  private:
    std::set<int> seenVoices_;
};

}  // namespace scenario_testing
