// Sound files that cannot be played, asked for again and again as levels open and close: the
// host tells each one once, naming it, and plays it as silence.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "platform/silent_sound.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(UnplayableSound, IsToldOnceNamingTheFile) {
    testing_support::ScratchFolder folder("unplayable-sound");
    fs::create_directories(folder.path() / "sesler/madde");
    const auto good =
        robust::readBytes(fs::path(COMMANDO_SOURCE_DIR) / "assets/sesler/madde/18.mp3");
    ASSERT_TRUE(good);
    const struct {
        const char* file;
        std::string bytes;
        const char* says;
    } broken[] = {{"sesler/madde/01.mp3", "", "empty file"},
                  {"sesler/madde/02.mp3", std::string(3000, '\x5a'), "not an MPEG audio file"},
                  {"sesler/madde/03.mp3", good->substr(0, good->size() / 2 + 7), "is cut short"}};
    for (const auto& b : broken) robust::writeBytes(folder.path() / b.file, b.bytes);

    pf::SilentSound sound(folder.path());
    ::testing::internal::CaptureStderr();
    for (int visit = 0; visit < 3; ++visit)
        for (const auto& b : broken) EXPECT_EQ(sound.load(b.file), -1) << b.file;
    const std::string told = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
    for (const auto& b : broken) {
        const auto at = told.find("commando: " + (folder.path() / b.file).string() + ": ");
        ASSERT_NE(at, std::string::npos) << told;
        const std::string line = told.substr(at, told.find('\n', at) - at);
        EXPECT_NE(line.find(b.says), std::string::npos) << line;
        EXPECT_NE(line.find("; it plays as silence"), std::string::npos) << line;
    }
}

// With no sound files at all the start says so once; the files are not told one by one.
TEST(UnplayableSound, NoFilesAtAllAreNotToldOneByOne) {
    testing_support::ScratchFolder folder("no-sound-files");
    pf::SilentSound sound(folder.path(), false);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sound.load("sesler/madde/01.mp3"), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
