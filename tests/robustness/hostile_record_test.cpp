// Save records that someone made hostile by hand, through the real store: each ends in one
// clear line, the game goes on, and no file outside the save folder is touched.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "platform/store.h"
#include "tests/support/save_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class HostileRecord : public ::testing::Test {
  protected:
    pf::StorePtr reopen() {
        pf::SharedObject::closeAll();
        return pf::SharedObject::getLocal("vornData");
    }
    int lines(const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    fs::path file() const { return saves.path() / "vornData.json"; }

    testing_support::SaveFolder saves;
    testing_support::ScratchFolder outside{"outside"};
};

TEST_F(HostileRecord, FifoAtTheRecordsPathIsSetAsideWithoutWaiting) {
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    // Opened blocking, a FIFO with no writer would wait for ever: the alarm ends the test.
    ::alarm(20);
    ::testing::internal::CaptureStderr();
    auto record = reopen();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ::alarm(0);

    EXPECT_TRUE(record->data().empty());
    EXPECT_EQ(lines(errors), 1) << errors;
    EXPECT_NE(errors.find(file().string()), std::string::npos) << errors;
    EXPECT_NE(errors.find("not a regular file"), std::string::npos) << errors;
    EXPECT_TRUE(fs::is_fifo(saves.path() / "vornData.json.damaged-1"));
    record->set("bolumNo", int64_t{3});
    EXPECT_TRUE(record->flush());
    EXPECT_EQ(reopen()->getInt("bolumNo", 0), 3);
}

TEST_F(HostileRecord, LinkPlantedAtTheTemporaryFileIsNeverFollowed) {
    const auto target = outside.path() / "precious.txt";
    const auto dangling = outside.path() / "not-there-yet.txt";
    for (const auto& planted : {target, dangling}) {
        SCOPED_TRACE(planted.string());
        robust::writeBytes(target, "not the game's\n");
        const auto temp = saves.path() / "vornData.json.tmp";
        fs::remove(temp);
        fs::create_symlink(planted, temp);

        auto record = reopen();
        record->set("bolumNo", int64_t{4});
        EXPECT_TRUE(record->flush());

        EXPECT_EQ(robust::readBytes(target), "not the game's\n");
        EXPECT_FALSE(fs::exists(dangling));
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        EXPECT_EQ(reopen()->getInt("bolumNo", 0), 4);
    }
}

}  // namespace
