// The game's shell in a real window with level 1 open, driven from its own frame loop by a
// list of steps: each acts once, then waits (a few seconds at most) until its check holds.
// Everything runs in the child process of the window test; the outcome is a text report.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "tests/hosts/xvfb_server.h"
#include "tests/support/scratch_folder.h"

namespace hosts_support {

struct WindowStep {
    std::string name;
    std::function<void()> act;
    std::function<bool()> done;  // nullptr: done at once
    int settleFrames = 0;        // frames to let pass once done, before the next step
};

struct LevelInWindow {
    pf::App* app = nullptr;
    SDL_Window* window = nullptr;    // the game's window
    std::vector<std::string> lines;  // the report: one line per step, and what steps noted

    bool levelOpen() const;
    void note(const std::string& line) { lines.push_back(line); }
};

// Starts the game with level 1 and runs `makeSteps`' steps in turn, then ends the run. The
// report says "<step>: done" or "<step>: timed out" for each step, among the noted lines.
// Returns the window host's exit code.
int runLevelInWindow(const std::filesystem::path& report, const std::filesystem::path& saves,
                     const std::function<std::vector<WindowStep>(LevelInWindow&)>& makeSteps);

// A private X server for the run; skipped where Xvfb is not installed.
class LevelWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Runs the game in a child process on the server; its report.
    std::string play(const std::function<std::vector<WindowStep>(LevelInWindow&)>& makeSteps);
    const std::string& display() const { return server_.display(); }

  private:
    XvfbServer server_;
    testing_support::ScratchFolder dir_{"level-window"};
};

}  // namespace hosts_support
