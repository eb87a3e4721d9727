/*
 * Checks the requested name before building anything, then creates the shell and queues the
 * opening for later, so the caller can put the shell on the stage first.
 */
#include "shell/shell.h"

#include <stdexcept>

#include "platform/app.h"
#include "platform/art/library.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"

namespace commando {

pf::DisplayPtr makeShell(const ShellOptions& options) {
    const std::string& open = options.openOnStart;
    if (!open.empty() && !isShellModule(open))
        throw std::runtime_error("--open takes bolum_01 ... bolum_20 or endless_1, not '" + open +
                                 "'");
    const pf::art::Library& art = options.art ? *options.art : pf::art::library();
    auto shell = std::make_shared<Bolum00>(art);
    if (!open.empty()) {
        // Between frames, once the menu is up, as a press on its button would.
        std::weak_ptr<Bolum00> weak = shell;
        // The task copies the name, since the options may be gone when it runs, and its weak
        // pointer lets a destroyed shell be skipped.
        pf::App::get().post([weak, open] {
            if (auto s = weak.lock()) s->openModule(open);
        });
    }
    return shell;
}

}  // namespace commando
