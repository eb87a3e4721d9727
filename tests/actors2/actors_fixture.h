// Levels built in code with the second set of actors in them: a floor along the top of
// y 600 and the commando standing on it, actors spawned as a script spawns them.
#pragma once

#include <memory>
#include <string>

#include "platform/art/library.h"
#include "tests/runtime/level_fixture.h"

namespace actors_testing {

using commando::Figure;
using commando::FigurePtr;
using runtime_testing::counts;
using runtime_testing::figure;
using runtime_testing::FixtureLevel;
using runtime_testing::obstacle;

// The floor's top; the commando's origin rests 60 above it, an actor's 100 above it.
constexpr double kFloor = 600;
constexpr double kHeroY = kFloor - 60;
constexpr double kActorY = kFloor - 100;

class ActorsTest : public runtime_testing::LevelTest {
  protected:
    // Level `number`'s containers over a long floor, the commando on it at `heroX`.
    FixtureLevel& world(int number, double heroX = 1000) {
        return make(counts(number, 0, 1), [heroX](FixtureLevel& l) {
            l.add(figure("commando", heroX, kHeroY));
            l.add(obstacle("block_1", 0, kFloor, 20000, 100));
        });
    }
    Figure& hero() { return *level->commando; }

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

    // Sounds of `path` started since the last mark(); each lasts a second here, so none has
    // ended within a few frames.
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
