// Named listeners: a listener is known by its event type and a key chosen by the code that
// adds it, so adding the same (type, key) twice changes nothing and removal needs no handle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/owned.h"

namespace pf {

using Handler = std::function<void(Event&)>;

class EventTarget : public Owned, public std::enable_shared_from_this<EventTarget> {
  public:
    ~EventTarget() override;

    // Listeners on "enterFrame" go to the frame loop's registry (see App::onFrame).
    void addEventListener(const std::string& type, const std::string& key, Handler handler);
    void removeEventListener(const std::string& type, const std::string& key);
    bool hasEventListener(const std::string& type, const std::string& key) const;
    bool hasEventListener(const std::string& type) const;

    // Synchronous: every listener registered when dispatch begins runs, in the order added,
    // unless its module is unloaded meanwhile. Bubbling is done by the display tree.
    void dispatchEvent(Event& event);
    void dispatchEvent(const std::string& type);

    // Drops listeners whose module has been unloaded (their code is about to go).
    void purgeDeadListeners();

    // Per-frame handlers of this object (the frame loop's rules apply).
    void onFrame(const std::string& key, std::function<void()> fn);
    void offFrame(const std::string& key);
    bool hasFrame(const std::string& key) const;

  protected:
    // Runs this object's own listeners for `event` (used for bubbling).
    void deliver(Event& event);

  private:
    struct Listener {
        Listener();
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        std::string type;
        std::string key;
        Handler handler;
        Module* owner;  // the module whose code added it
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace pf
