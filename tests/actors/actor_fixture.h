// Small levels for the actors: a long floor (or none), the commando on it, and actors added
// as the scripts add them (into insContainer first, placed after).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/bullet.h"
#include "platform/art/library.h"
#include "tests/runtime/level_fixture.h"

namespace actors_testing {

using commando::Bullet;
using commando::Figure;
using commando::FigurePtr;
using runtime_testing::counts;
using runtime_testing::figure;
using runtime_testing::FixtureLevel;
using runtime_testing::obstacle;

// The floor's top; figures drawn to the style stand with their origin 100 above it, the
// commando of the fixtures 60 above it.
constexpr double kFloor = 600;
constexpr double kStand = kFloor - 100;
constexpr double kHeroY = kFloor - 60;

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
    // Level `number`'s containers over a long floor, the commando on it at `heroX`.
    FixtureLevel& world(int number, double heroX = 1000) {
        return make(counts(number, 0, 1), [heroX](FixtureLevel& l) {
            l.add(figure("commando", heroX, kHeroY));
            l.add(obstacle("block_1", 0, kFloor, 20000, 100));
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
    // As a script spawns one: made by its symbol, added, then placed and turned.
    template <class T>
    std::shared_ptr<T> place(const std::string& symbol, pf::Container& into, double x, double y,
                             double scaleX = 1) {
        auto actor = std::dynamic_pointer_cast<T>(pf::art::library().create(symbol));
        into.addChild(actor);
        actor->setPosition(x, y);
        actor->setScaleX(scaleX);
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
    // Sounds of `path` started since the last mark(), ended or not.
    void mark() { mark_ = sound->nextVoice; }
    int plays(const std::string& path) const {
        int n = 0;
        for (const auto& [voice, v] : sound->voices) {
            n += voice >= mark_ && sound->paths[v.sound] == path;
        }
        return n;
    }

  private:
    int mark_ = 0;
};

}  // namespace actors_testing
