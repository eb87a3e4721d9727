// Sessions of the monkey soak: each one a new app and shell over the same save folder, as a
// player who quits and starts the game again.
#include "shell/monkey_soak.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/app.h"
#include "platform/headless_run.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "shell/bolum_00.h"
#include "shell/module_names.h"
#include "shell/monkey_hand.h"
#include "shell/shell.h"

namespace commando {

namespace {

std::vector<std::string> modulesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto name = entry.path().stem().string();
        if (entry.path().extension() == ".so" && isShellModule(name)) names.push_back(name);
    }
    // Sorted, so that a seed plays the same game whatever order the folder lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs one session until the game exits or `frames` have run; the frames it ran.
long session(const MonkeySoak& soak, long frames, const std::vector<std::string>& modules,
             std::mt19937_64& seeds) {
    pf::SharedObject::closeAll();
    pf::SharedObject::setFolder(soak.saveDir);
    pf::AppConfig config;
    config.moduleDir = soak.moduleDir;
    config.assetDir = soak.assetDir;
    config.seed = seeds();
    config.sound = std::make_unique<pf::SilentSound>(soak.assetDir);
    pf::App app(std::move(config));
    // The device events only reach the shell on this architecture.
    app.device().setCpuArchitecture("ARM");

    ShellOptions options;
    options.openOnStart = soak.open;
    if (soak.open.empty() && !modules.empty()) {
        // Half the sessions start on the menu, the others as --open would start them.
        const auto pick = std::uniform_int_distribution<size_t>(0, 2 * modules.size() - 1)(seeds);
        if (pick < modules.size()) options.openOnStart = modules[pick];
    }
    auto shell = std::dynamic_pointer_cast<Bolum00>(makeShell(options));
    app.stage().addChild(shell);
    MonkeyHand hand(seeds(), modules);

    pf::HeadlessRun run;
    run.frames = frames;
    run.afterFrame = [&](long) { hand.play(app, *shell); };
    return pf::runHeadless(app, run);
}

}  // namespace

MonkeyTally runMonkeySoak(const MonkeySoak& soak) {
    const auto modules = modulesIn(soak.moduleDir);
    std::mt19937_64 seeds(soak.seed);
    MonkeyTally tally;
    tally.modules = static_cast<int>(modules.size());
    const auto start = std::chrono::steady_clock::now();
    while (tally.frames < soak.frames) {
        tally.frames += session(soak, soak.frames - tally.frames, modules, seeds);
        ++tally.sessions;
    }
    pf::SharedObject::closeAll();
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return tally;
}

}  // namespace commando
