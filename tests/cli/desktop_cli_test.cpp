// The executable as a desktop player meets it: option spellings, its version, and failures
// told in one line (no usage text unless the command line was wrong).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/cli/cli_fixture.h"
#include "tests/support/game_copy.h"

namespace {

namespace fs = std::filesystem;
using DesktopCli = cli_support::CliTest;

int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(DesktopCli, OptionsTakeAnEqualsSignAndTheVersionPrints) {
    ASSERT_EQ(run("--headless --frames=3 --seed=4 --trace=" + (dir / "t.jsonl").string()), 0)
        << errors;
    EXPECT_EQ(lines(read(dir / "t.jsonl")), 3);
    EXPECT_EQ(run("--version"), 0);
    EXPECT_EQ(output.rfind("commando ", 0), 0u) << output;
    EXPECT_EQ(lines(output), 1);
    EXPECT_EQ(run("--headless=yes --frames 3"), 2);
    EXPECT_NE(errors.find("--headless takes no value"), std::string::npos) << errors;
    EXPECT_NE(errors.find("usage:"), std::string::npos);
}

TEST_F(DesktopCli, NoDisplaySaysSoInOneLine) {
    EXPECT_EQ(
        run("--quit-after 1",
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " COMMANDO_GAME_DIR "/commando"),
        1);
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_EQ(lines(errors), 1) << errors;
}

TEST_F(DesktopCli, WithoutSaveDirTheRecordGoesToTheUserDataFolder) {
    const std::string game =
        "env -u XDG_DATA_HOME HOME=" + dir.string() + " " COMMANDO_GAME_DIR "/commando";
    const std::string cmd = game + " --headless --frames 3 2>" + (dir / "stderr.txt").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << read(dir / "stderr.txt");
    EXPECT_TRUE(fs::exists(dir / ".local/share/commando/vornData.json"));
}

// Nobody listens to the device on another architecture: Escape in a level changes nothing.
TEST_F(DesktopCli, OffThePhoneTheBackKeyLeavesNoLevel) {
    std::ofstream(dir / "in.txt") << "40 back\n50 back\n";
    const fs::path trace = dir / "t.jsonl";
    ASSERT_EQ(run("--headless --arch=x86_64 --open=bolum_01 --frames=80 --input=" +
                  (dir / "in.txt").string() + " --trace=" + trace.string()),
              0)
        << errors;
    const std::string all = read(trace);
    EXPECT_EQ(lines(all), 80);
    const std::string last = all.substr(all.rfind('\n', all.size() - 2) + 1);
    EXPECT_NE(last.find("\"module\":\"bolum_01\""), std::string::npos) << last;
}

// A fontconfig that knows no font: pictures would lose their text, so the game does not start.
TEST_F(DesktopCli, NoUsableFontSaysSoInOneLine) {
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    EXPECT_EQ(
        run("--headless --frames 3 --screenshot 2:" + (dir / "x.png").string(),
            "FONTCONFIG_FILE=" + (dir / "fonts.conf").string() + " " COMMANDO_GAME_DIR "/commando"),
        1);
    EXPECT_NE(errors.find("no usable font"), std::string::npos) << errors;
    EXPECT_EQ(lines(errors), 1) << errors;
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// A level whose map is broken or gone fails to load as a missing module does: the loading
// clip stays, one line names the file, and the game plays on.
TEST_F(DesktopCli, ABrokenLevelMapFailsThatLoadOnly) {
    const struct {
        std::string text, fault;
    } cases[] = {{"{ \"width\": ", "not valid JSON"}, {"", "cannot be read"}};
    for (const auto& c : cases) {
        fs::remove_all(dir / "game");
        const std::string game =
            testing_support::gameWith(dir / "game", "maps/bolum_02.tmj", c.text);
        const fs::path trace = dir / "t.jsonl";
        ASSERT_EQ(run("--headless --frames 30 --open bolum_02 --trace " + trace.string(), game), 0)
            << errors;
        EXPECT_EQ(lines(errors), 1) << errors;
        EXPECT_NE(errors.find("bolum_02.tmj"), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
        EXPECT_EQ(lines(read(trace)), 30);
    }
}

TEST_F(DesktopCli, ABrokenShellFileEndsTheStartInOneLine) {
    const std::string game = testing_support::gameWith(dir / "game", "art/shell.json", "[ 1, ");
    EXPECT_EQ(run("--headless --frames 3", game), 1);
    EXPECT_NE(errors.find("shell.json"), std::string::npos) << errors;
    EXPECT_EQ(lines(errors), 1) << errors;
    EXPECT_EQ(errors.find("usage"), std::string::npos) << errors;
}

}  // namespace
