// The script runner of a level. A step is a per-frame handler of the level object that tests
// its trigger every frame; once it holds, the step takes itself off, acts and registers what
// follows. What is registered during a frame first runs on the next one, so a chain moves at
// most one step a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display_object.h"

namespace commando {

class Level;

struct Step {
    // The handler's key; a sub-step is named after its step ("story_2.ek_1").
    std::string name;
    std::function<bool()> trigger;
    std::function<void()> actions;
};

class Scenario {
  public:
    explicit Scenario(Level& level);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Registers the first step now and each further one when the one before it has fired;
    // `then` runs after the last one's actions (it may register other chains).
    void chain(std::vector<Step> steps, std::function<void()> then = {});

    // A front prop: raised to the top of myBackground every frame from now on, so it is drawn
    // over everything added later too.
    void keepOnTop(const pf::DisplayPtr& prop);

    // The names of the steps registered and not yet fired, oldest first.
    const std::vector<std::string>& liveSteps() const { return live_; }

  private:
    struct Chain {
        std::vector<Step> steps;
        std::function<void()> then;
    };
    void arm(const std::shared_ptr<const Chain>& chain, size_t index);

    Level& level_;
    std::vector<std::string> live_;
    std::string tracerKey_;
};

}  // namespace commando
