// The game run headless with options and scripted input that once were taken in silence
// (empty numbers, a folder for a file, touch ids that are no number, a screenshot after the
// last frame): each is now a clear error, naming the file and line for input files, and a
// non-zero exit.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the game headless as a child process, once per row, and compares its exit code and stderr
// with what the row expects. The test body writes the row's input file and a named pipe into a
// scratch folder, puts real paths in place of IN and DIR, and gives the whole line to the shell.
// In the table, 2 stands for options or input files refused outright, and 1 for a run that failed
// later, such as on writing its output. A control at the end runs good input through the same
// options.
struct Invocation {
    const char* what;
    std::string args;   // "IN" stands for the input file, "DIR" for the test's folder
    std::string input;  // the input file's text
    int exitCode;
    const char* says;
};

class HostileOptions : public ::testing::TestWithParam<Invocation> {
  protected:
    static std::string substituted(std::string text, const std::string& from,
                                   const std::string& to) {
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // word is not replaced again, which would never end.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to), at += to.size();
        return text;
    }

    testing_support::ScratchFolder folder{"hostile-options"};
};

TEST_P(HostileOptions, EndInAClearErrorAndANonZeroExit) {
    const Invocation& run = GetParam();
    const auto input = folder.path() / "in.txt";
    robust::writeBytes(input, run.input);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a game that
    // simply opened it would hang until the timeout. mkfifo fails if the name exists, which is why
    // each run needs a folder of its own.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0644), 0);
    std::string args = substituted(run.args, "IN", input.string());
    args = substituted(args, "DIR", folder.path().string());
    // The arguments go to the shell unquoted, so '' in a row reaches the game as an empty
    // argument. The row with an empty --save-dir therefore passes that option a second time, after
    // the one set here.
    const std::string cmd = "timeout 60 " + std::string(COMMANDO_GAME_DIR) +
                            "/commando --headless --save-dir " + (folder.path() / "save").string() +
                            " " + args + " 2>" + (folder.path() / "stderr.txt").string();
    const int status = std::system(cmd.c_str());
    const std::string errors = robust::readBytes(folder.path() / "stderr.txt").value_or("");

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), run.exitCode) << errors;
    // This holds for all rows, also for those where the usage text may follow the message.
    EXPECT_NE(errors.find(run.says), std::string::npos) << errors;
    // The fault in one line; a mistake of the command line itself brings the usage too.
    if (run.exitCode != 2 || run.args.find("IN") != std::string::npos) {
        // The condition looks at the row's own args, where IN has not yet become a path. Rows that
        // pass a folder, a device or the pipe as input exit with 2 and have no IN, so they are not
        // held to one line.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_LT(errors.size(), 300u) << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HostileOptions,
    ::testing::Values(
        Invocation{"empty frames", "--frames ''", "", 2, "--frames needs a whole number"},
        Invocation{"empty seed", "--frames 3 --seed ''", "", 2, "--seed needs a whole number"},
        Invocation{"a screenshot without its frame", "--frames 3 --screenshot :DIR/x.png", "", 2,
                   "--screenshot needs a whole number"},
        Invocation{"a screenshot of frame 0", "--frames 3 --screenshot 0:DIR/x.png", "", 2,
                   "--screenshot frames count from 1"},
        Invocation{"a screenshot after the last frame", "--frames 5 --screenshot 10:DIR/x.png", "",
                   2, "comes after the last frame"},
        Invocation{"a screenshot after the game ended", "--input IN --screenshot 50:DIR/x.png",
                   "2 back\n", 1, "frame 50 was never shot"},
        Invocation{"an empty save folder", "--frames 3 --save-dir ''", "", 2,
                   "--save-dir needs a name"},
        Invocation{"an empty trace file", "--frames 3 --trace ''", "", 2, "--trace needs a name"},
        Invocation{"a folder as input", "--frames 3 --input DIR", "", 2, "cannot read input file"},
        Invocation{"a touch id that is a word", "--frames 9 --input IN", "5 down 100 100 abc\n", 2,
                   "in.txt:1: TOUCH must be a whole number"},
        Invocation{"a touch id beyond int", "--frames 9 --input IN",
                   "# first\n5 down 100 100 1\n6 up 100 100 99999999999\n", 2, "in.txt:3: TOUCH"},
        Invocation{"the taps' own touch", "--frames 9 --input IN", "5 move 10 10 99\n", 2,
                   "in.txt:1: TOUCH"},
        Invocation{"a coordinate that is a word", "--frames 9 --input IN", "5 down 100 y\n", 2,
                   "in.txt:1: down needs X Y"},
        Invocation{"a key code with a tail", "--frames 9 --input IN", "5 key 32x\n", 2,
                   "in.txt:1: key needs a key code"},
        Invocation{"a frame with a tail", "--frames 9 --input IN", "5s tap 1 1\n", 2,
                   "in.txt:1: expected a frame number"},
        Invocation{"a device as input", "--frames 3 --input /dev/zero", "", 2,
                   "cannot read input file /dev/zero: not a regular file"},
        Invocation{"a pipe that nobody writes as input", "--frames 3 --input DIR/pipe", "", 2,
                   "pipe: not a regular file"},
        Invocation{"an input line without an end", "--frames 9 --input IN",
                   "5 tap 1 1\n6 " + std::string(2 << 20, 'y'), 2,
                   "in.txt:2: longer than 1000 characters"},
        Invocation{"a long unknown event", "--frames 9 --input IN",
                   "5 " + std::string(900, 'y') + "\n", 2, "yyy... (900 bytes)'"},
        Invocation{"a screenshot that finds no room", "--frames 6 --screenshot 5:/dev/full", "", 1,
                   "could not write /dev/full: No space left on device"},
        Invocation{"a screenshot into no folder", "--frames 6 --screenshot 5:DIR/none/x.png", "", 1,
                   "none/x.png: No such file or directory"},
        Invocation{"a short trace that finds no room", "--frames 3 --trace /dev/full", "", 1,
                   "could not write trace file /dev/full: No space left on device"},
        Invocation{"a long trace that finds no room", "--frames 300 --trace /dev/full", "", 1,
                   "could not write trace file /dev/full: No space left on device"}));

// The same options with proper values must succeed, which shows that the errors above come from
// the values and not from the way the game is started.
TEST(HostileOptionsControl, GoodInputWithATouchIdRuns) {
    testing_support::ScratchFolder folder("hostile-options");
    const auto input = folder.path() / "in.txt";
    robust::writeBytes(input, "5 down 100 100 3\n6 up 100 100 3\n7 tap 800 450\n");
    // The screenshot is taken in frame 9 of 9, so the last frame itself still counts as in range.
    const std::string cmd =
        std::string(COMMANDO_GAME_DIR) + "/commando --headless --frames 9" + " --save-dir " +
        (folder.path() / "save").string() + " --input " + input.string() +
        " --screenshot 9:" + (folder.path() / "x.png").string() + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(folder.path() / "x.png"));
}

}  // namespace
