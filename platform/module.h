// A loaded module: its shared object, its root and everything its code made.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/container.h"

namespace pf {

class Module {
  public:
    explicit Module(std::string name) : name_(std::move(name)) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& name() const { return name_; }
    bool alive() const { return alive_; }
    // Live platform objects (display objects, timers, channels, sounds...) this module made.
    long liveObjects() const { return live_; }

    // The module whose code is running now (nullptr: the host).
    static Module* current();

  private:
    friend class Owned;
    friend class App;
    friend class ModuleLoader;
    friend class EventTarget;
    std::string name_;
    bool alive_ = true;
    long live_ = 0;
    // Listeners this module added, on any object: each names it, so its entry stays.
    long listeners_ = 0;
    DisplayPtr root_;
};

// Runs code on behalf of a module: what it creates and registers belongs to that module.
class ModuleScope {
  public:
    explicit ModuleScope(Module* m);
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

  private:
    Module* previous_;
};

// Signature of the function every module exports under the name "commando_module_root": a
// plain pointer, since a C-linkage function cannot return a C++ class; the loader owns it.
using ModuleEntry = DisplayObject* (*)();
inline constexpr const char* kModuleEntry = "commando_module_root";
// Every module also exports its own name, as its build names it, under "commando_module_name":
// a file that is another module's (a link, a copy) is refused before its root is made.
inline constexpr const char* kModuleNameSymbol = "commando_module_name";

#define COMMANDO_MODULE_OWN_NAME                                                          \
    extern "C" __attribute__((visibility("default"))) const char commando_module_name[] = \
        COMMANDO_MODULE_NAME;

#define COMMANDO_MODULE(RootClass)                                                                \
    COMMANDO_MODULE_OWN_NAME                                                                      \
    extern "C" __attribute__((visibility("default"))) pf::DisplayObject* commando_module_root() { \
        return new RootClass();                                                                   \
    }

// A display object that loads a module by name and shows its root as its only child.
// Events: "complete" once the root is built; "ioError" (with a message) when it fails.
class ModuleLoader : public Container {
  public:
    ~ModuleLoader() override;

    // Asks for "<name><ext>" in the module folder; answered between frames.
    void load(const std::string& name);
    // Stops everything the module owns at once; its objects go after the current dispatch.
    void unload();
    DisplayObject* content() const { return content_.get(); }
    Module* module() const { return module_; }

  private:
    friend class App;
    void finishLoad(const std::string& name);
    DisplayPtr content_;
    Module* module_ = nullptr;
};

using LoaderPtr = std::shared_ptr<ModuleLoader>;

}  // namespace pf
