// commando: picks the host (window or headless), builds the app and puts the shell on stage.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

#include "platform/app.h"
#include "platform/art/library.h"
#include "platform/headless/screenshot.h"
#include "platform/headless_run.h"
#include "platform/one_line.h"
#include "platform/sdl/device_info.h"
#include "platform/sdl/font_files.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/window_host.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "platform/user_data_folder.h"
#include "shell/command_line.h"
#include "shell/desktop_controls.h"
#include "shell/monkey_soak.h"
#include "shell/shell.h"

namespace {

struct GameFiles {
    std::filesystem::path modules;
    std::filesystem::path assets;
};

// Found from where the executable is: beside it in the build tree, or in an installed prefix
// as bin/commando with lib/commando/modules and share/commando/assets.
GameFiles gameFiles() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto folder = ec ? std::filesystem::current_path() : exe.parent_path();
    if (std::filesystem::is_directory(folder / "modules", ec))
        return {folder / "modules", folder / "assets"};
    const auto prefix = folder.parent_path();
    return {prefix / "lib" / "commando" / "modules", prefix / "share" / "commando" / "assets"};
}

// A mistake on the command line: the usage text comes with it.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A file the command line names that cannot be used.
struct OptionFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::unique_ptr<pf::SoundBackend> makeSound(bool windowed, const std::filesystem::path& assets) {
    std::error_code ec;
    if (std::filesystem::is_empty(assets / "sesler", ec) || ec) {
        if (windowed)
            std::cerr << "commando: no sound files in " << (assets / "sesler").string()
                      << "; playing silently\n";
        return std::make_unique<pf::SilentSound>(assets, false);
    }
    if (windowed) {
        std::string error;
        if (auto mixer = pf::MixerSound::open(assets, error)) return mixer;
        std::cerr << "commando: no sound (" << error << "); playing silently\n";
    }
    return std::make_unique<pf::SilentSound>(assets);
}

pf::DisplayPtr makeShell(const commando::CommandLine& cl) {
    commando::ShellOptions shell;
    shell.openOnStart = cl.open;
    try {
        return commando::makeShell(shell);
    } catch (const pf::art::ArtError&) {
        throw;  // the game's own files: no mistake of the command line
    } catch (const std::runtime_error& e) {
        throw UsageError(e.what());
    }
}

int preview(pf::App& app, const commando::CommandLine& cl) {
    auto clip = pf::art::library().create(cl.preview);
    (void)app;
    const std::string symbol =
        pf::art::library().symbol(cl.preview).file + ": symbol '" + cl.preview + "'";
    if (const auto fault = pf::saveContactSheet(*clip, cl.out, symbol); !fault.empty()) {
        std::cerr << "commando: could not write " << cl.out << ": " << fault << "\n";
        return 1;
    }
    return 0;
}

int headless(pf::App& app, const commando::CommandLine& cl) {
    pf::HeadlessRun run;
    run.frames = cl.frames;
    if (!cl.inputFile.empty()) {
        // A folder opens as a stream that reads as empty; a device or a pipe may never end,
        // and a pipe may not even open.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(cl.inputFile, ec))
            throw OptionFileError("cannot read input file " + cl.inputFile +
                                  ": not a regular file");
        std::ifstream in(cl.inputFile);
        if (!in) throw OptionFileError("cannot read input file " + cl.inputFile);
        try {
            run.input = pf::parseScriptInput(in, cl.inputFile);
        } catch (const std::runtime_error& e) {
            throw OptionFileError(e.what());
        }
    }
    std::ofstream trace;
    if (!cl.traceFile.empty()) {
        trace.open(cl.traceFile);
        if (!trace) throw OptionFileError("cannot write trace file " + cl.traceFile);
        run.trace = &trace;
    }
    std::multimap<long, std::string> shots(cl.screenshots.begin(), cl.screenshots.end());
    bool shotsOk = true;
    std::string traceFault;
    run.afterFrame = [&](long frame) {
        auto [from, to] = shots.equal_range(frame);
        for (auto it = from; it != to; ++it)
            if (const auto fault = pf::saveScreenshot(app, it->second); !fault.empty()) {
                std::cerr << "commando: could not write " << it->second << ": " << fault << "\n";
                shotsOk = false;
            }
        // The stream fails on the write that found no room: errno still tells why.
        if (run.trace && !trace && traceFault.empty()) traceFault = std::strerror(errno);
    };
    const long ran = pf::runHeadless(app, run);
    if (run.trace) {
        errno = 0;
        trace.close();
        if (trace.fail() && traceFault.empty()) traceFault = errno ? std::strerror(errno) : "";
        if (trace.fail()) {
            std::cerr << "commando: could not write trace file " << cl.traceFile
                      << (traceFault.empty() ? "" : ": " + traceFault) << "\n";
            return 1;
        }
    }
    for (auto it = shots.upper_bound(ran); it != shots.end(); ++it) {
        std::cerr << "commando: the game ended after frame " << ran << ", so frame " << it->first
                  << " was never shot; " << it->second << " not written\n";
        shotsOk = false;
    }
    return shotsOk ? 0 : 1;
}

// The folder of the save record: --save-dir, else the player's own by the XDG rules, for
// window and headless runs alike; none (the record kept in memory) with no usable home.
std::filesystem::path saveFolder(const commando::CommandLine& cl) {
    if (!cl.saveDir.empty()) {
        if (const std::string fault = pf::folderFault(cl.saveDir); !fault.empty())
            throw OptionFileError("--save-dir " + cl.saveDir + " " + fault);
        return cl.saveDir;
    }
    const std::filesystem::path folder = pf::userDataFolder();
    const std::string fault =
        folder.empty() ? "no home folder to keep the save in (HOME and XDG_DATA_HOME are unset "
                         "or not absolute paths)"
                       : pf::folderFault(folder);
    if (fault.empty()) return folder;
    std::cerr << "commando: "
              << (folder.empty() ? fault : "the save folder " + folder.string() + " " + fault)
              << "; progress will not be kept\n";
    return {};
}

// Without --save-dir the soak plays on a new folder of its own, never the player's record.
std::filesystem::path monkeySaveDir(const commando::CommandLine& cl) {
    if (!cl.saveDir.empty()) return saveFolder(cl);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "commando-monkey-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a save folder");
    return pattern;
}

int monkey(const commando::CommandLine& cl, const GameFiles& files) {
    // Its input is random and its sessions many: no file of input, trace or pictures fits.
    if (!cl.inputFile.empty() || !cl.traceFile.empty() || !cl.screenshots.empty())
        throw OptionFileError(
            "--monkey plays its own input and writes no trace or screenshot: "
            "leave out --input, --trace and --screenshot");
    commando::MonkeySoak soak;
    soak.frames = cl.frames;
    soak.seed = cl.seed;
    soak.moduleDir = files.modules;
    soak.assetDir = files.assets;
    soak.saveDir = monkeySaveDir(cl);
    soak.open = cl.open;
    const commando::MonkeyTally tally = commando::runMonkeySoak(soak);
    std::printf("monkey: %ld frames, %d sessions, %d modules, %.0f frames/s\n", tally.frames,
                tally.sessions, tally.modules, tally.frames / std::max(tally.seconds, 1e-9));
    return 0;
}

commando::CommandLine parse(int argc, char** argv) {
    try {
        return commando::parseCommandLine(argc, argv);
    } catch (const std::runtime_error& e) {
        throw UsageError(e.what());
    }
}

int play(const commando::CommandLine& cl) {
    const GameFiles files = gameFiles();
    if (cl.monkey) return monkey(cl, files);
    pf::SharedObject::setFolder(saveFolder(cl));
    const bool windowed = !cl.headless && cl.preview.empty();
    if (windowed) pf::openDisplay();  // before the sound: with no display, that is all to say
    // Text is drawn only in pictures; a picture without its text would be no game.
    if (windowed || !cl.screenshots.empty() || !cl.preview.empty()) pf::fontFiles();

    pf::AppConfig config;
    config.moduleDir = files.modules;
    config.assetDir = files.assets;
    config.seed = cl.seed;
    config.sound = makeSound(windowed, config.assetDir);
    pf::App app(std::move(config));
    app.device().setCpuArchitecture(cl.arch);
    app.developerKeys = cl.devKeys;
    app.device().setLanguage(cl.lang ? *cl.lang : (windowed ? pf::sdlPreferredLanguage() : "en"));

    if (!cl.preview.empty()) return preview(app, cl);

    app.stage().addChild(makeShell(cl));
    if (cl.headless) return headless(app, cl);
    pf::WindowOptions window;
    window.maxSeconds = cl.quitAfter;
    window.screenshotPath = cl.windowScreenshot;
    window.keyTouches = commando::desktopControls();
    return pf::runWindowHost(app, window);
}

}  // namespace

int main(int argc, char** argv) {
    // Usage text only for mistakes on the command line; every other failure is one line.
    try {
        const commando::CommandLine cl = parse(argc, argv);
        if (cl.help) {
            std::cout << commando::usage() << commando::keysHelp();
            return 0;
        }
        if (cl.version) {
            std::cout << "commando " COMMANDO_VERSION "\n";
            return 0;
        }
        return play(cl);
    } catch (const UsageError& e) {
        std::cerr << "commando: " << e.what() << "\n" << commando::usage();
        return 2;
    } catch (const OptionFileError& e) {
        std::cerr << "commando: " << pf::oneLine(e.what()) << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "commando: " << pf::oneLine(e.what()) << "\n";
        return 1;
    }
}
