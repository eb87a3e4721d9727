// A --save-dir that cannot hold the save record, given to the real executable: a file, a
// folder under a file, a link to nothing. Each is an option error in one line (exit 2),
// before anything is played, and what stood there is left as it was.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(HostileSaveDir, IsAnOptionErrorInOneLine) {
    testing_support::ScratchFolder folder{"hostile-save-dir"};
    const fs::path file = folder.path() / "file", link = folder.path() / "dangling";
    robust::writeBytes(file, "a file, not a folder");
    fs::create_symlink(folder.path() / "gone", link);
    const struct {
        fs::path saveDir;
        std::string says;
    } cases[] = {
        {file, "is a file, not a folder"},
        {file / "saves", "lies under " + file.string() + ", which is not a folder"},
        {link, "is a link to nothing"},
    };
    for (const auto& c : cases) {
        for (const char* mode : {"--headless --frames 3", "--headless --monkey --frames 3"}) {
            SCOPED_TRACE(c.saveDir.string() + " " + mode);
            const fs::path errors = folder.path() / "stderr.txt";
            const std::string cmd = "timeout 60 " + std::string(COMMANDO_GAME_DIR) + "/commando " +
                                    mode + " --save-dir=" + c.saveDir.string() + " 2>" +
                                    errors.string();
            const int status = std::system(cmd.c_str());
            const std::string said = robust::readBytes(errors).value_or("");
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 2) << said;
            EXPECT_EQ(said, "commando: --save-dir " + c.saveDir.string() + " " + c.says + "\n");
        }
    }
    EXPECT_EQ(robust::readBytes(file), "a file, not a folder");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::exists(folder.path() / "gone"));
}

}  // namespace
