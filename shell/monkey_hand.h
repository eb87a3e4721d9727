// The soak's random player: every frame it may touch, hold and drag, press keys, send the
// device keys or take the app to the background, and on the menu ask for a module.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace pf {
class App;
}

namespace commando {

class Bolum00;

class MonkeyHand {
  public:
    // `modules`: the names it may ask the shell for, as a card or the endless button would.
    MonkeyHand(uint64_t seed, std::vector<std::string> modules);

    // Queues this frame's input, if any.
    void play(pf::App& app, Bolum00& shell);

  private:
    void startSomething(pf::App& app, Bolum00& shell);
    void drag(pf::App& app);
    pf::Point somewhereToPress(pf::App& app);
    int chance();
    long between(long low, long high);

    std::mt19937_64 rng_;
    std::vector<std::string> modules_;
    long idle_ = 0;        // frames until the next action
    long held_ = 0;        // frames left for the finger that is down
    long background_ = 0;  // frames left in the background
    long secondBack_ = 0;  // frames until a second back press (0: none coming)
    pf::Point finger_;
};

}  // namespace commando
