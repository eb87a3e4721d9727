// The device: activation, deactivation and hardware keys, exit, language and architecture.
#pragma once

#include <string>

#include "platform/event_target.h"

namespace pf {

// Listeners on the device never keep their subscriber alive: a listener whose module has
// been unloaded is dropped. Key events carry Event::keyCode (key::back, key::menu,
// key::home); preventDefault() on the back key keeps its default (see backKeyLeaves) from
// happening.
class Device : public EventTarget {
  public:
    const std::string& language() const { return language_; }
    const std::string& cpuArchitecture() const { return arch_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    void setCpuArchitecture(std::string arch) { arch_ = std::move(arch); }

    // What a back key that no handler suppresses does: on a phone ("ARM") it leaves the app,
    // as the phone's own back key would; anywhere else (a desktop, where Escape is the back
    // key) it does nothing, since nobody expects Escape to end a game without a word.
    bool backKeyLeaves() const { return arch_ == "ARM"; }

    // Ends the frame loop after the current frame.
    void exit();
    bool exitRequested() const { return exit_; }
    void clearExit() { exit_ = false; }

  private:
    std::string language_ = "en";
    std::string arch_ = "ARM";
    bool exit_ = false;
};

}  // namespace pf
