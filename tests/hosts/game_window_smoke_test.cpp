// The real game in a real window: it opens the menu under a private X server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/hosts/png_pixels.h"
#include "tests/hosts/xvfb_server.h"
#include "tests/support/game_copy.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using hosts_support::PngPixels;
using hosts_support::XvfbServer;

TEST(GameWindowSmoke, OpensTheMenuInAWindow) {
    if (XvfbServer::binary().empty()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server;
    ASSERT_TRUE(server.start()) << "Xvfb did not start";
    const fs::path dir =
        fs::temp_directory_path() / ("commando-game-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "window.png";
    // In the sanitized build the leak check runs here too: it passes over only what the
    // system's D-Bus library keeps until exit.
    const std::string cmd =
        "env -u XDG_DATA_HOME DISPLAY=" + server.display() +
        " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HOME=" + dir.string() +
        " " COMMANDO_GAME_DIR "/commando --quit-after 3 --window-screenshot " + shot.string();
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    PngPixels png(shot.string());
    ASSERT_TRUE(png.loaded()) << "no window picture";
    // The menu's sky is blue at the top left; a black or empty window would fail this.
    const pf::Color sky = png.at(20, 20);
    EXPECT_GT(sky.b, sky.r);
    // The same folder a headless run uses.
    EXPECT_TRUE(fs::exists(dir / ".local/share/commando/vornData.json"));
    fs::remove_all(dir);
}

// Without an audio device, or without the sound files, the game says so once and plays on.
TEST(GameWindowSmoke, NoSoundIsOneLineAndPlayGoesOn) {
    if (XvfbServer::binary().empty()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server;
    ASSERT_TRUE(server.start()) << "Xvfb did not start";
    testing_support::ScratchFolder dir("no-sound");
    const struct {
        std::string driver, game, says;
    } cases[] = {
        {"no-such-driver", COMMANDO_GAME_DIR "/commando", "no sound ("},
        {"dummy", testing_support::gameWith(dir.path() / "game", "sesler", ""), "no sound files"},
    };
    for (const auto& c : cases) {
        const fs::path errors = dir.path() / "stderr.txt";
        const std::string cmd = "DISPLAY=" + server.display() +
                                " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=" + c.driver + " " + c.game +
                                " --save-dir " + (dir.path() / "save").string() +
                                " --quit-after 1 2>" + errors.string();
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.driver;
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        const std::string said = text.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

}  // namespace
