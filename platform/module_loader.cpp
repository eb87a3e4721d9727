// Loading and unloading modules through the app.
#include "platform/app.h"
#include "platform/module.h"

namespace pf {

ModuleLoader::~ModuleLoader() = default;

void ModuleLoader::load(const std::string& name) {
    auto self = std::static_pointer_cast<ModuleLoader>(shared_from_this());
    App::get().post([self, name] { App::get().loadModule(self.get(), name); });
}

void ModuleLoader::unload() {
    if (!module_) return;
    Module* m = module_;
    module_ = nullptr;
    App& app = App::get();
    app.unloadModule(m);
    DisplayPtr content = std::move(content_);
    {
        // Nothing of the unloaded module hears its own removal.
        ModuleScope host(nullptr);
        removeChild(content.get());
    }
}

}  // namespace pf
