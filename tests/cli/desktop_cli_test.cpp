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

// --help carries the keys too; a mistake gets the options alone.
TEST_F(DesktopCli, HelpListsTheKeys) {
    ASSERT_EQ(run("--help"), 0);
    for (const char* key : {"W A S D", "J, Ctrl or Enter", "space", "F11", "Escape"})
        EXPECT_NE(output.find(key), std::string::npos) << key << "\n" << output;
    EXPECT_EQ(run("--frames"), 2);
    EXPECT_EQ(errors.find("Keys in a window"), std::string::npos) << errors;
}

TEST_F(DesktopCli, NoDisplaySaysSoInOneLine) {
    EXPECT_EQ(
        run("--quit-after 1",
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " COMMANDO_GAME_DIR "/commando"),
        1);
    EXPECT_NE(errors.find("no display"), std::string::npos) << errors;
    EXPECT_EQ(lines(errors), 1) << errors;
}

// Without --save-dir: the XDG rules, a relative value counting as none; with no usable home
// one line says so and the game plays on, saving nowhere (no shared temporary folder).
TEST_F(DesktopCli, WithoutSaveDirTheRecordFollowsTheXdgRulesOrIsNotKept) {
    write(dir / "file", "not a folder");
    const struct {
        const char* what;
        std::string environment;
        std::string record;  // "" when none may be written
    } cases[] = {
        {"XDG_DATA_HOME", "XDG_DATA_HOME=" + (dir / "data").string() + " HOME=" + dir.string(),
         "data/commando/vornData.json"},
        {"HOME", "-u XDG_DATA_HOME HOME=" + dir.string(), ".local/share/commando/vornData.json"},
        {"a relative XDG_DATA_HOME", "XDG_DATA_HOME=data HOME=" + dir.string(),
         ".local/share/commando/vornData.json"},
        {"no home", "-u XDG_DATA_HOME -u HOME", ""},
        {"relative homes", "XDG_DATA_HOME=data HOME=home", ""},
        {"a home under a file", "-u XDG_DATA_HOME HOME=" + (dir / "file").string(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path cwd = dir / "cwd", temp = dir / "tmp";
        for (const fs::path& p : {dir / "data", dir / ".local", cwd, temp}) fs::remove_all(p);
        fs::create_directories(cwd);
        fs::create_directories(temp);
        const std::string cmd = "cd " + cwd.string() + " && env " + c.environment +
                                " TMPDIR=" + temp.string() + " " COMMANDO_GAME_DIR "/commando" +
                                " --headless --frames 3 2>" + (dir / "stderr.txt").string();
        ASSERT_EQ(std::system(cmd.c_str()), 0) << read(dir / "stderr.txt");
        const std::string said = read(dir / "stderr.txt");
        if (c.record.empty()) {
            EXPECT_EQ(lines(said), 1) << said;
            EXPECT_NE(said.find("progress will not be kept"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(fs::exists(dir / c.record));
        }
        EXPECT_TRUE(fs::is_empty(cwd));
        EXPECT_TRUE(fs::is_empty(temp));
    }
}

// The soak makes its own input and many sessions: files of input, trace or pictures are
// refused, not dropped in silence.
TEST_F(DesktopCli, TheMonkeyRefusesInputTraceAndScreenshots) {
    write(dir / "in.txt", "5 back\n");
    for (const std::string& extra :
         {"--input " + (dir / "in.txt").string(), "--trace " + (dir / "t.jsonl").string(),
          "--screenshot 2:" + (dir / "x.png").string()}) {
        EXPECT_EQ(run("--headless --monkey --frames 20 " + extra), 2) << extra;
        EXPECT_EQ(lines(errors), 1) << errors;
        EXPECT_NE(errors.find("--monkey"), std::string::npos) << errors;
    }
    EXPECT_FALSE(fs::exists(dir / "t.jsonl"));
    EXPECT_FALSE(fs::exists(dir / "x.png"));
    EXPECT_EQ(run("--headless --monkey --frames 20"), 0) << errors;
    EXPECT_NE(output.find("monkey: 20 frames"), std::string::npos) << output;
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
