// The real window host on a private X server: it opens, ticks, draws the game's state and
// saves a picture of the window; it also ends when the game asks to exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sdl/window_host.h"
#include "platform/silent_sound.h"
#include "tests/hosts/child_process.h"
#include "tests/hosts/png_pixels.h"
#include "tests/hosts/xvfb_server.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shapes.h"

namespace {

using hosts_support::describe;
using hosts_support::inChild;
using hosts_support::near;
using hosts_support::PngPixels;
using hosts_support::XvfbServer;

constexpr pf::Color kBackdrop{30, 60, 90, 255};
constexpr pf::Color kBefore{200, 200, 200, 255};
constexpr pf::Color kAfter{250, 120, 0, 255};

using testing_support::rect;

// The stage: a backdrop and a centre square that turns orange once the game has ticked.
int runGame(const pf::WindowOptions& opts, long exitAtFrame) {
    pf::AppConfig config;
    config.sound = std::make_unique<pf::SilentSound>(".");
    pf::App app(std::move(config));
    app.stage().addChild(rect(0, 0, 1600, 900, kBackdrop));
    auto square = rect(600, 250, 400, 400, kBefore);
    app.stage().addChild(square);
    square->onFrame("paint", [&app, s = square.get(), exitAtFrame] {
        if (app.frame() >= 3) {
            auto painted = s->primitives();
            painted[0].fill = kAfter;
            s->setPrimitives(painted);
        }
        if (exitAtFrame > 0 && static_cast<long>(app.frame()) >= exitAtFrame) app.device().exit();
    });
    return pf::runWindowHost(app, opts);
}

class WindowSmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (XvfbServer::binary().empty()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server.start()) << "Xvfb did not start";
    }

    // The window's picture: orange in the middle, the backdrop at the corners.
    void expectGameDrawn(int width, int height) {
        PngPixels png(shot);
        ASSERT_TRUE(png.loaded()) << "no screenshot at " << shot;
        ASSERT_EQ(png.width(), width);
        ASSERT_EQ(png.height(), height);
        EXPECT_TRUE(near(png.at(width / 2, height / 2), kAfter, 2))
            << describe(png.at(width / 2, height / 2));
        EXPECT_TRUE(near(png.at(5, 5), kBackdrop, 2)) << describe(png.at(5, 5));
        EXPECT_TRUE(near(png.at(width - 5, height - 5), kBackdrop, 2));
    }

    XvfbServer server;
    testing_support::ScratchFolder dir{"window"};
    const std::string shot = (dir.path() / "window.png").string();
};

TEST_F(WindowSmokeTest, RunsForTwoSecondsAndSavesTheWindow) {
    pf::WindowOptions opts;
    opts.maxSeconds = 2;
    opts.screenshotPath = shot;
    EXPECT_EQ(inChild(server.display(), [&] { return runGame(opts, 0); }), 0);
    expectGameDrawn(1280, 720);
}

TEST_F(WindowSmokeTest, EndsWhenTheGameAsksToExit) {
    pf::WindowOptions opts;
    opts.width = 960;
    opts.height = 400;
    opts.maxSeconds = 300;  // far beyond the guard: only the exit request can end it in time
    opts.screenshotPath = shot;
    EXPECT_EQ(inChild(server.display(), [&] { return runGame(opts, 10); }), 0);
    expectGameDrawn(960, 400);
}

}  // namespace
