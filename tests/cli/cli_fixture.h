// The commando executable run as a process, with a scratch folder of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cli_support {

namespace fs = std::filesystem;

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("commando-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game with `args`; returns its exit code, with stdout in `output` and stderr in
    // `errors`.
    int run(const std::string& args, const std::string& game = COMMANDO_GAME_DIR "/commando") {
        const std::string cmd = game + " --save-dir " + (dir / "save").string() + " " + args +
                                " >" + (dir / "stdout.txt").string() + " 2>" +
                                (dir / "stderr.txt").string();
        const int status = std::system(cmd.c_str());
        output = read(dir / "stdout.txt");
        errors = read(dir / "stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path dir;
    std::string output, errors;
};

}  // namespace cli_support
