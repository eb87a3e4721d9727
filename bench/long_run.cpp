// An hour of the endless mode headless, played by a recorded input (by default the hour the
// scripted player survives, bench/endless_hour.txt), sampled ten times: the display tree's
// size, the figures and bullets in play, resident memory and the frames per second of each
// stretch, so that growth over a long run shows as a rising column. --busy plays the busy hour
// instead, bench/endless_busy.txt, in which foes keep coming and going to the end
// (tools/autoplay/foe_harvest.h).
//   bench_long_run [--busy] [INPUT] [frames]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/container.h"
#include "platform/headless_run.h"
#include "platform/script_input.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "shell/replay_header.h"
#include "shell/shell.h"
#include "tools/autoplay/foe_harvest.h"

namespace {

namespace fs = std::filesystem;

long nodes(const pf::DisplayObject& o) {
    long n = 1;
    if (const auto* c = dynamic_cast<const pf::Container*>(&o))
        for (const auto& child : c->children()) n += nodes(*child);
    return n;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const bool busy = argc > 1 && std::string(argv[1]) == "--busy";
    if (busy) {
        --argc;
        ++argv;
    }
    const fs::path inputFile =
        argc > 1 ? fs::path(argv[1])
                 : fs::path(COMMANDO_SOURCE_DIR) /
                       (busy ? "bench/endless_busy.txt" : "bench/endless_hour.txt");
    std::ifstream in(inputFile);
    if (!in) {
        std::fprintf(stderr, "bench_long_run: cannot read %s\n", inputFile.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const commando::ReplayHeader header = commando::readReplayHeader(text.str(), inputFile);
    const long frames = argc > 2 ? std::stol(argv[2]) : header.frames;
    const fs::path saves =
        fs::temp_directory_path() / ("commando-long-run-" + std::to_string(::getpid()));
    pf::SharedObject::setFolder(saves);

    pf::AppConfig config;
    config.moduleDir = COMMANDO_MODULE_DIR;
    config.assetDir = fs::path(COMMANDO_SOURCE_DIR) / "assets";
    config.seed = header.seed;
    config.sound = std::make_unique<pf::SilentSound>(config.assetDir);
    pf::App app(std::move(config));
    app.device().setCpuArchitecture("ARM");
    commando::ShellOptions shell;
    shell.openOnStart = "endless_1";
    app.stage().addChild(commando::makeShell(shell));

    const long stretch = std::max(1L, frames / 10);
    auto started = std::chrono::steady_clock::now();
    std::printf("%10s %8s %8s %8s %10s %10s\n", "frame", "score", "foes", "nodes", "rss_MB",
                "frames/s");
    autoplay::FoeHarvest harvest(autoplay::kBusyHourHarvest);
    pf::HeadlessRun run;
    run.frames = frames;
    std::istringstream events(text.str());
    run.input = pf::parseScriptInput(events, inputFile.string());
    run.afterFrame = [&](long frame) {
        if (busy) harvest.afterFrame(frame, app.stage());
        if (frame % stretch != 0) return;
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - started).count();
        started = now;
        nlohmann::json state;
        app.trace(state);
        // Once the run has left the endless mode there is no score to read.
        const nlohmann::json endless = state.value("endless", nlohmann::json::object());
        std::printf("%10ld %8ld %8zu %8ld %10.1f %10.0f\n", frame, endless.value("score", 0L),
                    state.value("actors", nlohmann::json::array()).size(), nodes(app.stage()),
                    residentMegabytes(), static_cast<double>(stretch) / seconds);
        std::fflush(stdout);
    };
    pf::runHeadless(app, run);
    pf::SharedObject::closeAll();
    fs::remove_all(saves);
    return 0;
}
