// Named listeners and synchronous dispatch, with bubbling through display parents.
#include "platform/event_target.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/display_object.h"

namespace pf {

EventTarget::~EventTarget() {
    if (App::exists()) App::get().forgetTarget(this);
}

// Counts the listener against the module that is current at construction. The destructor gives the
// count back through the same pointer, so a Module must outlive its listeners.
EventTarget::Listener::Listener() : owner(Module::current()) {
    if (owner) ++owner->listeners_;
}

EventTarget::Listener::~Listener() {
    if (owner) --owner->listeners_;
}

void EventTarget::addEventListener(const std::string& type, const std::string& key,
                                   Handler handler) {
    // The handler and owner registered first stay in place; to swap a handler, remove the old
    // listener before adding the new one.
    if (hasEventListener(type, key)) return;
    auto l = std::make_shared<Listener>();
    l->type = type;
    l->key = key;
    l->handler = std::move(handler);
    listeners_.push_back(std::move(l));
}

void EventTarget::removeEventListener(const std::string& type, const std::string& key) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const auto& l) { return l->type == type && l->key == key; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    // Drops only the list's reference. A deliver() under way holds its own, so the handler is not
    // destroyed while it runs.
    listeners_.erase(it);
}

bool EventTarget::hasEventListener(const std::string& type, const std::string& key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->type == type && l->key == key; });
}

bool EventTarget::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->type == type; });
}

// Handlers may add or remove listeners as they run, which would upset a loop over listeners_
// itself. The loop therefore goes over a copy of the matching entries, and a listener added
// meanwhile first runs at the next dispatch.
void EventTarget::deliver(Event& event) {
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& l : listeners_)
        if (l->type == event.type) snapshot.push_back(l);
    if (snapshot.empty()) return;
    // The target may lose its last owner inside a handler; keep it until we are done.
    auto keep = weak_from_this().lock();
    for (const auto& l : snapshot) {
        event.currentTarget = this;
        if (App::exists()) {
            App::get().invoke(l->owner, [&] { l->handler(event); });
        } else {
            l->handler(event);
        }
    }
}

// Runs this object's listeners first, then those of each display parent from the nearest outward.
// A target that is already set is kept, so passing an event on does not change where it came from.
void EventTarget::dispatchEvent(Event& event) {
    if (!event.target) event.target = this;
    // The parent chain is read from this object after its handlers have run, so it must survive
    // them. An object not held by a shared_ptr yields null here, and its owner has to keep it
    // alive.
    auto keep = weak_from_this().lock();
    deliver(event);
    if (!event.bubbles) return;
    auto* obj = dynamic_cast<DisplayObject*>(this);
    std::vector<EventTarget*> chain;
    std::vector<std::shared_ptr<EventTarget>> keepChain;
    // The path is fixed before a parent's handler runs: moves made by this object's own handlers
    // count, later ones do not. keepChain holds the parents because chain has only raw pointers.
    for (DisplayObject* p = obj ? obj->parent() : nullptr; p; p = p->parent()) {
        chain.push_back(p);
        if (auto k = p->weak_from_this().lock()) keepChain.push_back(std::move(k));
    }
    for (EventTarget* p : chain) {
        // Checked between objects only, so stopping propagation still lets the remaining listeners
        // of the same object run.
        if (event.propagationStopped) break;
        p->deliver(event);
    }
}

void EventTarget::purgeDeadListeners() {
    // Listeners added while no module was current have no owner and stay.
    std::erase_if(listeners_, [](const auto& l) { return l->owner && !l->owner->alive(); });
}

void EventTarget::dispatchEvent(const std::string& type) {
    Event e(type);
    dispatchEvent(e);
}

void EventTarget::onFrame(const std::string& key, std::function<void()> fn) {
    App::get().onFrame(this, key, std::move(fn));
}

void EventTarget::offFrame(const std::string& key) {
    if (App::exists()) App::get().offFrame(this, key);
}

bool EventTarget::hasFrame(const std::string& key) const {
    return App::exists() && App::get().hasFrame(this, key);
}

}  // namespace pf
