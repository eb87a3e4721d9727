// Save records that someone made hostile by hand, through the real store: each ends in one
// clear line, the game goes on, and no file outside the save folder is touched.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/file_bytes.h"
#include "platform/record_file.h"
#include "platform/store.h"
#include "tests/support/save_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test plants something at or beside vornData.json, calls reopen() so that the store has to
// read the folder again, and then checks the data that came up and what lies on disk. Where
// standard error is captured, only a reopen() falls inside the capture, so the line counts cover
// the load and not a later flush. The tests end by reading back through another reopen() or by
// looking at the files, since the record in memory alone would not show what was saved.
class HostileRecord : public ::testing::Test {
  protected:
    // Closing comes first: a record still open could otherwise be handed back from memory, and the
    // file under test would go unread.
    pf::StorePtr reopen() {
        pf::SharedObject::closeAll();
        return pf::SharedObject::getLocal("vornData");
    }
    // Counts newline characters, so a last line without one is not counted.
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
    // Still a FIFO under the new name: it was set aside as it was, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(saves.path() / "vornData.json.damaged-1"));
    // The path has to be usable again. The default of 0 differs from the 3 written, so a lost
    // write shows.
    record->set("bolumNo", int64_t{3});
    EXPECT_TRUE(record->flush());
    EXPECT_EQ(reopen()->getInt("bolumNo", 0), 3);
}

// A writer that opened the temporary path through the link would overwrite precious.txt in the
// first round and create not-there-yet.txt in the second.
TEST_F(HostileRecord, LinkPlantedAtTheTemporaryFileIsNeverFollowed) {
    const auto target = outside.path() / "precious.txt";
    const auto dangling = outside.path() / "not-there-yet.txt";
    for (const auto& planted : {target, dangling}) {
        SCOPED_TRACE(planted.string());
        robust::writeBytes(target, "not the game's\n");
        const auto temp = saves.path() / "vornData.json.tmp";
        // Removes a link itself, not what it points to; create_symlink throws if the name is still
        // taken.
        fs::remove(temp);
        fs::create_symlink(planted, temp);

        auto record = reopen();
        record->set("bolumNo", int64_t{4});
        EXPECT_TRUE(record->flush());

        EXPECT_EQ(robust::readBytes(target), "not the game's\n");
        EXPECT_FALSE(fs::exists(dangling));
        // symlink_status looks at the link itself. A plain exists(temp) follows it, and would
        // report a dangling link still lying there as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
        EXPECT_EQ(reopen()->getInt("bolumNo", 0), 4);
    }
}

struct BadValue {
    const char* what;
    std::string bytes;
    std::map<std::string, pf::StoreValue> kept;
    // A fragment of the one expected line; empty when the load must print nothing.
    const char* says;
};

// 1e400 is past the largest double, about 1.8e308, so score is dropped. 18446744073709551616 is
// 2^64, too big for any 64-bit integer but exact as a double, so it is kept as one and nothing is
// printed. Two bad keys still share one line, with flag named before list although list comes
// first in the file.
TEST_F(HostileRecord, AValueThatDoesNotReadCostsOnlyItsOwnKey) {
    const std::map<std::string, pf::StoreValue> seven{{"bolumNo", int64_t{7}}};
    const BadValue cases[] = {
        {"a number beyond a double",
         R"({"bolumNo": 7, "score": 1e400, "simdikiBolum": "bolum_07"})",
         {{"bolumNo", int64_t{7}}, {"simdikiBolum", std::string("bolum_07")}},
         "\"score\" (number overflow"},
        {"text that is not UTF-8", "{\"bolumNo\": 7, \"simdikiBolum\": \"bolum_\xff\"}", seven,
         "\"simdikiBolum\" ("},
        {"a bad escape", R"({"bolumNo": 7, "name": "\q"})", seven, "\"name\" ("},
        {"a key that is not UTF-8", "{\"\xfe\": 1, \"bolumNo\": 7}", seven, "a key ("},
        {"a list and a flag", R"({"list": [1, [2, {"a": 3}]], "bolumNo": 7, "flag": true})", seven,
         "\"flag\" (a JSON boolean), \"list\" (a JSON array)"},
        {"a whole number beyond 64 bits",
         R"({"bolumNo": 7, "big": 18446744073709551616})",
         {{"bolumNo", int64_t{7}}, {"big", 18446744073709551616.0}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the folder each round lets the set-aside file be damaged-1 again.
        fs::remove_all(saves.path());
        fs::create_directories(saves.path());
        robust::writeBytes(file(), c.bytes);
        ::testing::internal::CaptureStderr();
        auto record = reopen();
        const std::string errors = ::testing::internal::GetCapturedStderr();

        // Compares the whole map, so an extra key fails as well as a missing one.
        EXPECT_EQ(record->data(), c.kept);
        if (*c.says) {
            EXPECT_EQ(lines(errors), 1) << errors;
            EXPECT_NE(errors.find(file().string()), std::string::npos) << errors;
            EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
            // The set-aside file keeps the original bytes, including the values that were dropped
            // from the record.
            EXPECT_EQ(robust::readBytes(saves.path() / "vornData.json.damaged-1"), c.bytes);
        } else {
            EXPECT_EQ(errors, "");
        }
        // What was kept is on file at once: the next start reads it all, silently.
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(reopen()->data(), c.kept);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(HostileRecord, ARecordOverTheSizeBoundIsSetAsideWholeAndOneUnderItLoads) {
    // Valid JSON both: a score and a long text to fill the file to the byte.
    auto record = [](size_t size) {
        // The head is 23 bytes and the tail 2, so a size of 100 gets 75 letters of padding. A size
        // below 25 would wrap round in the unsigned subtraction.
        const std::string head = R"({"bolumNo": 6, "pad": ")", tail = "\"}";
        return head + std::string(size - head.size() - tail.size(), 'x') + tail;
    };
    const size_t bound = static_cast<size_t>(pf::kMaxRecordBytes);
    robust::writeBytes(file(), record(bound));
    // A file of exactly kMaxRecordBytes still loads: the bound is inclusive.
    EXPECT_EQ(reopen()->getInt("bolumNo", 0), 6);

    const std::string huge = record(20 * bound);
    robust::writeBytes(file(), huge);
    ::testing::internal::CaptureStderr();
    auto opened = reopen();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Nothing is salvaged here, not even the readable bolumNo, unlike a record with one bad value.
    EXPECT_TRUE(opened->data().empty());
    EXPECT_EQ(lines(errors), 1) << errors;
    EXPECT_NE(errors.find("larger than a record can be"), std::string::npos) << errors;
    EXPECT_EQ(robust::readBytes(saves.path() / "vornData.json.damaged-1"), huge);
    opened->set("score", int64_t{5});
    EXPECT_TRUE(opened->flush());
    // Only the new score should be in the file; a padding text carried over would make it far
    // larger.
    EXPECT_LT(fs::file_size(file()), 100u);
}

}  // namespace
