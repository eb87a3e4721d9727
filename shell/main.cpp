// commando: picks the host (window or headless), builds the app and puts the shell on stage.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/headless/screenshot.h"
#include "platform/headless_run.h"
#include "platform/sdl/device_info.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/window_host.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "shell/command_line.h"
#include "shell/monkey_soak.h"
#include "shell/shell.h"

namespace {

std::filesystem::path gameFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::unique_ptr<pf::SoundBackend> makeSound(bool windowed, const std::filesystem::path& assets) {
    if (windowed) {
        std::string error;
        if (auto mixer = pf::MixerSound::open(assets, error)) return mixer;
        std::cerr << "commando: no sound (" << error << "); playing silently\n";
    }
    return std::make_unique<pf::SilentSound>(assets);
}

int preview(pf::App& app, const commando::CommandLine& cl) {
    auto clip = pf::art::library().create(cl.preview);
    (void)app;
    if (!pf::saveContactSheet(*clip, cl.out)) {
        std::cerr << "commando: could not write " << cl.out << "\n";
        return 1;
    }
    return 0;
}

int headless(pf::App& app, const commando::CommandLine& cl) {
    pf::HeadlessRun run;
    run.frames = cl.frames;
    if (!cl.inputFile.empty()) {
        std::ifstream in(cl.inputFile);
        // A folder opens as a stream that reads as empty.
        if (!in || std::filesystem::is_directory(cl.inputFile))
            throw std::runtime_error("cannot read input file " + cl.inputFile);
        run.input = pf::parseScriptInput(in, cl.inputFile);
    }
    std::ofstream trace;
    if (!cl.traceFile.empty()) {
        trace.open(cl.traceFile);
        if (!trace) throw std::runtime_error("cannot write trace file " + cl.traceFile);
        run.trace = &trace;
    }
    std::multimap<long, std::string> shots(cl.screenshots.begin(), cl.screenshots.end());
    bool shotsOk = true;
    run.afterFrame = [&](long frame) {
        auto [from, to] = shots.equal_range(frame);
        for (auto it = from; it != to; ++it)
            if (!pf::saveScreenshot(app, it->second)) {
                std::cerr << "commando: could not write " << it->second << "\n";
                shotsOk = false;
            }
    };
    const long ran = pf::runHeadless(app, run);
    for (auto it = shots.upper_bound(ran); it != shots.end(); ++it) {
        std::cerr << "commando: the game ended after frame " << ran << ", so frame " << it->first
                  << " was never shot; " << it->second << " not written\n";
        shotsOk = false;
    }
    return shotsOk ? 0 : 1;
}

// Without --save-dir the soak plays on a new folder of its own, never the player's record.
std::filesystem::path monkeySaveDir(const commando::CommandLine& cl) {
    if (!cl.saveDir.empty()) return cl.saveDir;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "commando-monkey-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
    return pattern;
}

int monkey(const commando::CommandLine& cl, const std::filesystem::path& folder) {
    commando::MonkeySoak soak;
    soak.frames = cl.frames;
    soak.seed = cl.seed;
    soak.moduleDir = folder / "modules";
    soak.assetDir = folder / "assets";
    soak.saveDir = monkeySaveDir(cl);
    soak.open = cl.open;
    const commando::MonkeyTally tally = commando::runMonkeySoak(soak);
    std::printf("monkey: %ld frames, %d sessions, %d modules, %.0f frames/s\n", tally.frames,
                tally.sessions, tally.modules, tally.frames / std::max(tally.seconds, 1e-9));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const commando::CommandLine cl = commando::parseCommandLine(argc, argv);
        if (cl.help) {
            std::cout << commando::usage();
            return 0;
        }
        const auto folder = gameFolder();
        if (cl.monkey) return monkey(cl, folder);
        const bool windowed = !cl.headless && cl.preview.empty();
        if (!cl.saveDir.empty())
            pf::SharedObject::setFolder(cl.saveDir);
        else if (windowed)
            pf::SharedObject::setFolder(pf::sdlPrefPath());

        pf::AppConfig config;
        config.moduleDir = folder / "modules";
        config.assetDir = folder / "assets";
        config.seed = cl.seed;
        config.sound = makeSound(windowed, config.assetDir);
        pf::App app(std::move(config));
        app.device().setCpuArchitecture(cl.arch);
        app.developerKeys = cl.devKeys;
        app.device().setLanguage(cl.lang ? *cl.lang
                                         : (windowed ? pf::sdlPreferredLanguage() : "en"));

        if (!cl.preview.empty()) return preview(app, cl);

        commando::ShellOptions shell;
        shell.openOnStart = cl.open;
        app.stage().addChild(commando::makeShell(shell));
        if (cl.headless) return headless(app, cl);
        pf::WindowOptions window;
        window.maxSeconds = cl.quitAfter;
        window.screenshotPath = cl.windowScreenshot;
        return pf::runWindowHost(app, window);
    } catch (const std::exception& e) {
        std::cerr << "commando: " << e.what() << "\n" << commando::usage();
        return 2;
    }
}
