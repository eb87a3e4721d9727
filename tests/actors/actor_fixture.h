// A small level for the actors: a long floor, the commando standing on it, and actors added
// as the scripts add them (into insContainer first, placed after).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/bullet.h"
#include "tests/runtime/level_fixture.h"

namespace actors_testing {

using commando::Bullet;
using commando::Figure;
using runtime_testing::FixtureLevel;

// The floor's top; figures drawn to the style stand with their origin 100 above it.
constexpr double kFloor = 600;
constexpr double kStand = kFloor - 100;

class ActorTest : public runtime_testing::LevelTest {
  protected:
    // Level `number`'s rules over a floor from x 0 to 20000, the commando standing at `heroX`.
    FixtureLevel& arena(double heroX = 3000, int number = 1) {
        return make(runtime_testing::counts(number, 0, 1), [heroX](FixtureLevel& l) {
            l.add(runtime_testing::figure("commando", heroX, kFloor - 60));
            l.add(runtime_testing::obstacle("block_1", 0, kFloor, 20000, 100));
        });
    }
    // No floor: whatever is added falls beside the commando at his pace, so heights between
    // them stay as they were set, and nobody stands to jump.
    FixtureLevel& sky(double heroX = 3000, double heroY = 500) {
        return make(runtime_testing::counts(1, 0, 0), [heroX, heroY](FixtureLevel& l) {
            l.add(runtime_testing::figure("commando", heroX, heroY));
        });
    }
    Figure& hero() { return *level->commando; }

    // As a script spawns: created, added to insContainer (which sets it up), then placed.
    template <class T>
    std::shared_ptr<T> enemy(double x, double y = kStand, double scaleX = 1) {
        auto actor = std::make_shared<T>();
        level->insContainer->addChild(actor);
        actor->setPosition(x, y);
        if (scaleX != 1) actor->setScaleX(scaleX);
        return actor;
    }

    // Runs frames until `done` holds; how many it took, or -1 after `limit`.
    int until(const std::function<bool()>& done, int limit = 3000) {
        for (int n = 1; n <= limit; ++n) {
            ticks(1);
            if (done()) return n;
        }
        return -1;
    }

    std::vector<std::shared_ptr<Bullet>> bullets() const {
        std::vector<std::shared_ptr<Bullet>> out;
        for (const auto& child : level->bulletContainer->children()) {
            if (auto b = std::dynamic_pointer_cast<Bullet>(child)) out.push_back(b);
        }
        return out;
    }

    // Voices of `path` playing now; each test sound lasts a second, 30 frames.
    int playing(const std::string& path) const {
        int n = 0;
        for (const auto& [voice, v] : sound->voices) n += sound->paths[v.sound] == path;
        return n;
    }
};

}  // namespace actors_testing
