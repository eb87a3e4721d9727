/*
 * Plays a list of steps against level 1 in a real window and hands the outcome back as text. A
 * test calls play, which forks a child; there runLevelInWindow builds the app and a frame handler
 * moves through the steps from inside the window host's loop. Parent and child share no memory
 * after the fork, so what the steps noted travels through a report file, written once the loop has
 * ended and read once the child has.
 */
#include "tests/hosts/level_in_window.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/sdl/window_host.h"
#include "platform/shape.h"
#include "platform/silent_sound.h"
#include "platform/store.h"
#include "shell/desktop_controls.h"
#include "shell/shell.h"
#include "tests/hosts/child_process.h"

namespace hosts_support {

namespace {

// Checks a step gets before it counts as timed out; the first falls in the same frame as its
// action.
constexpr int kPatienceFrames = 150;

// SDL numbers windows upwards from 1, so the first id that answers is the window; null when there
// is none yet.
SDL_Window* onlyWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

}  // namespace

bool LevelInWindow::levelOpen() const {
    for (const auto& m : app->modules())
        if (m->alive() && m->name() == "bolum_01") return true;
    return false;
}

int runLevelInWindow(const std::filesystem::path& report, const std::filesystem::path& saves,
                     const std::function<std::vector<WindowStep>(LevelInWindow&)>& makeSteps) {
    pf::SharedObject::setFolder(saves);
    pf::AppConfig config;
    config.moduleDir = COMMANDO_MODULE_DIR;
    config.assetDir = std::filesystem::path(COMMANDO_SOURCE_DIR) / "assets";
    config.sound = std::make_unique<pf::SilentSound>(config.assetDir);
    pf::App app(std::move(config));
    commando::ShellOptions shell;
    shell.openOnStart = "bolum_01";
    app.stage().addChild(commando::makeShell(shell));

    LevelInWindow run;
    run.app = &app;
    std::vector<WindowStep> steps;
    size_t at = 0;
    int waited = 0, settle = 0;
    bool acted = false;
    // Off the display: its frame handler runs all the same, and it draws nothing.
    auto driver = std::make_shared<pf::Shape>();
    // Called once a frame, so it must return rather than wait; its progress lives in the locals
    // above, which outlast the loop run below.
    driver->onFrame("drive", [&] {
        // The steps are made only once the level is open, so makeSteps can already use the level
        // and the window.
        if (!run.window) {
            if (!run.levelOpen()) return;
            run.window = onlyWindow();
            steps = makeSteps(run);
        }
        // With settleFrames at 2, the next two calls only count down and the third starts the
        // following step.
        if (settle > 0) {
            --settle;
            return;
        }
        if (at == steps.size()) {
            app.device().exit();
            return;
        }
        WindowStep& step = steps[at];
        if (!acted) {
            if (step.act) step.act();
            acted = true;
            waited = 0;
        }
        const bool done = !step.done || step.done();
        // A step that times out is noted and passed over, so the later ones still run.
        if (!done && ++waited < kPatienceFrames) return;
        run.note(step.name + (done ? ": done" : ": timed out"));
        settle = step.settleFrames;
        acted = false;
        ++at;
    });
    pf::WindowOptions window;
    // Below the 60 seconds inChild allows, so that the report can still be written before the
    // child would be killed.
    window.maxSeconds = 40;
    window.keyTouches = commando::desktopControls();
    const int result = pf::runWindowHost(app, window);
    // The stream is closed on return, which flushes it; inChild then leaves through _exit, which
    // would not flush it.
    std::ofstream out(report);
    for (const auto& line : run.lines) out << line << "\n";
    return result;
}

void LevelWindowTest::SetUp() {
    if (XvfbServer::binary().empty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(server_.start()) << "Xvfb did not start";
}

std::string LevelWindowTest::play(
    const std::function<std::vector<WindowStep>(LevelInWindow&)>& makeSteps) {
    const auto report = dir_.path() / "report.txt";
    const int code = inChild(server_.display(), [&] {
        return runLevelInWindow(report, dir_.path() / "save", makeSteps);
    });
    // Not fatal, so the caller still gets the report; it is empty if the file can't be opened.
    EXPECT_EQ(code, 0);
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace hosts_support
