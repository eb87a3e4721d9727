/*
 * Runs chains of named steps as frame handlers of the level. The first step is armed at once; its
 * handler waits for the trigger, takes itself off, runs the actions and arms the next index. The
 * names of waiting steps are kept in live_, which the tracer reports.
 */
#include "runtime/script/scenario.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "runtime/level.h"

namespace commando {

Scenario::Scenario(Level& level)
    : level_(level), tracerKey_("script@" + std::to_string(reinterpret_cast<uintptr_t>(this))) {
    pf::App::get().addTracer(tracerKey_, [this](nlohmann::json& out) {
        nlohmann::json script = {
            {"steps", live_}, {"myBackgroundFirstWidth", level_.controls.myBackgroundFirstWidth}};
        level_.traceScript(script);
        out["script"] = std::move(script);
    });
}

Scenario::~Scenario() {
    // The tracer's callback holds this object, so it has to go with it, unless the app has gone
    // first.
    if (pf::App::exists()) pf::App::get().removeTracer(tracerKey_);
}

void Scenario::chain(std::vector<Step> steps, std::function<void()> then) {
    if (steps.empty()) {
        if (then) then();
        return;
    }
    arm(std::make_shared<const Chain>(Chain{std::move(steps), std::move(then)}), 0);
}

void Scenario::arm(const std::shared_ptr<const Chain>& chain, size_t index) {
    const std::string& name = chain->steps[index].name;
    // As with any handler: registering one that is registered already changes nothing.
    if (level_.hasFrame(name)) return;
    live_.push_back(name);
    level_.onFrame(name, [this, chain, index] {
        const Step& step = chain->steps[index];
        if (!step.trigger()) return;
        // Off before the actions run: a name still registered would make arm ignore a step of the
        // same name.
        level_.offFrame(step.name);
        if (auto it = std::find(live_.begin(), live_.end(), step.name); it != live_.end()) {
            live_.erase(it);
        }
        if (step.actions) step.actions();
        // With three steps, indexes 0 and 1 arm their successor and index 2 goes on to the closing
        // call.
        if (index + 1 < chain->steps.size()) {
            arm(chain, index + 1);
        } else if (chain->then) {
            chain->then();
        }
    });
}

void Scenario::keepOnTop(const pf::DisplayPtr& prop) {
    // Held weakly, so the handler alone does not keep the prop alive.
    const std::weak_ptr<pf::DisplayObject> held = prop;
    level_.onFrame("keepOnTop:" + prop->name(), [this, held] {
        const auto shown = held.lock();
        World& world = *level_.myBackground;
        if (!shown || shown->parent() != &world) return;
        world.setChildIndex(shown.get(), world.numChildren() - 1);
    });
}

}  // namespace commando
