// The save store: sharing, round trips through the file, damaged files, failing flushes,
// refused names, reading values of any type, and a flush cut short by a kill.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/store.h"
#include "platform/store_value_reading.h"
#include "platform/user_data_folder.h"
#include "tests/robustness/soak_setting.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using Record = std::map<std::string, StoreValue>;

// A file that cannot be opened reads as an empty string, just like an empty file, so a test that
// must tell them apart checks fs::exists() too.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The unnamed stream closes at the end of its statement, so the bytes
// are in the file before the next line can read it.
void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// For traces: the value and which of the variant's types holds it.
std::string shown(const StoreValue& value) {
    return storeValueAsText(value).value_or("null") + " (type " + std::to_string(value.index()) +
           ")";
}

// Lists folders as well as files, relative to the given folder. Directory iteration has no fixed
// order, so the names are sorted to compare with a literal list.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a root folder named after the process and the test, so runs side by side do not
// meet. Saves go to a subfolder, which leaves room beside it for obstacles and for noticing writes
// that land outside. The open records and the folder setting belong to SharedObject as a whole and
// not to one test, so both are reset here.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("store_test." + std::to_string(::getpid()) + "." + test->name());
        fs::remove_all(root_);
        folder_ = root_ / "saves";
        fs::create_directories(folder_);
        // Records left open by an earlier test must go first, or getLocal() could hand one of them
        // to this test.
        SharedObject::closeAll();
        SharedObject::setFolder(folder_);
    }
    void TearDown() override {
        SharedObject::closeAll();
        fs::remove_all(root_);
    }

    // A new session of the game: the in-memory records are gone, the files stay.
    static StorePtr reopen(const std::string& name = "vornData") {
        // Without closing first, getLocal() would return the record already open and the file
        // would not be read. A StorePtr taken before this call is no longer the open record, so
        // use the one returned.
        SharedObject::closeAll();
        return SharedObject::getLocal(name);
    }

    fs::path root_;
    fs::path folder_;
};

TEST_F(StoreTest, SameNameAndPathShareOneRecordAndWritesShowBeforeAnyFlush) {
    auto shell = SharedObject::getLocal("vornData", "/");
    auto level = SharedObject::getLocal("vornData", "/");
    ASSERT_EQ(shell, level);
    // An empty path, "/" and no path at all name the same record.
    EXPECT_EQ(SharedObject::getLocal("vornData", ""), shell);
    EXPECT_EQ(SharedObject::getLocal("vornData"), shell);

    level->set("blockNo", int64_t{12});
    EXPECT_EQ(shell->getInt("blockNo", 29), 12);
    // set() changes memory only; the file first appears at a flush.
    EXPECT_EQ(shell->flushCount(), 0);
    EXPECT_FALSE(fs::exists(shell->file()));

    EXPECT_EQ(shell->file(), folder_ / "vornData.json");
    auto slot = SharedObject::getLocal("vornData", "/slots/one/");
    EXPECT_NE(slot, shell);
    // Leading, trailing and doubled slashes do not count: "/slots/one/" and "slots//one" both
    // reduce to slots/one.
    EXPECT_EQ(SharedObject::getLocal("vornData", "slots//one"), slot);
    EXPECT_EQ(slot->file(), folder_ / "slots" / "one" / "vornData.json");
    EXPECT_NE(SharedObject::getLocal("other"), shell);
}

TEST_F(StoreTest, ClosingAllForgetsUnflushedWritesAndKeepsFlushedOnes) {
    auto record = SharedObject::getLocal("vornData");
    record->set("bolumNo", int64_t{4});
    ASSERT_TRUE(record->flush());
    // The file holds 4 at this point. The 5 and the new key exist in memory only, so closing loses
    // both and the reopened record has just bolumNo = 4.
    record->set("bolumNo", int64_t{5});
    record->set("simdikiBolum", "bolum_05");

    auto next = reopen();
    EXPECT_NE(next, record);
    EXPECT_EQ(next->data(), (Record{{"bolumNo", int64_t{4}}}));
    EXPECT_EQ(next->flushCount(), 0);
}

TEST_F(StoreTest, NullCountsAsMissing) {
    auto record = SharedObject::getLocal("vornData");
    // A stored null and an absent key are both missing(), but get() tells them apart: it returns a
    // pointer to the null for the first and nullptr for the second. Zero and the empty string are
    // real values.
    record->set("score", std::monostate{});
    record->set("best", int64_t{0});
    record->set("simdikiBolum", std::string());

    EXPECT_TRUE(record->missing("score"));
    ASSERT_NE(record->get("score"), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*record->get("score")));
    EXPECT_TRUE(record->missing("absent"));
    EXPECT_EQ(record->get("absent"), nullptr);
    EXPECT_FALSE(record->missing("best"));
    EXPECT_FALSE(record->missing("simdikiBolum"));
    EXPECT_EQ(record->getInt("score", 3), 3);

    ASSERT_TRUE(record->flush());
    // missing() would also hold if the key had been dropped from the file; the round trip test
    // below is what proves that a null is written.
    EXPECT_TRUE(reopen()->missing("score"));
}

TEST_F(StoreTest, EveryTypeRoundTripsThroughTheFile) {
    // "7", 7 and 7.0 must come back as three different types, and the integer limits must not pass
    // through a double, which cannot hold the largest exactly. The last key needs JSON escapes and
    // its value is UTF-8 beyond ASCII.
    const Record written{
        {"simdikiBolum", "bolum_07"},
        {"digits", "7"},
        {"whole", int64_t{7}},
        {"real", 7.0},
        {"negative zero", -0.0},
        {"tenth", 0.1},
        {"huge real", 1e300},
        {"largest", std::numeric_limits<int64_t>::max()},
        {"smallest", std::numeric_limits<int64_t>::min()},
        {"nothing", std::monostate{}},
        {"quote \" and \\ and \n",
         "dzi\xc4\x99kuj\xc4\x99 \xd1\x81\xd0\xbf\xd0\xb0\xd1\x81\xd0\xb8\xd0\xb1\xd0\xbe"},
    };
    auto record = SharedObject::getLocal("vornData");
    for (const auto& [key, value] : written) record->set(key, value);
    ASSERT_TRUE(record->flush());
    EXPECT_EQ(record->flushCount(), 1);

    // Reads the file without the store, so that a wrong type written and then wrongly read back
    // cannot cancel out. The real 7.0 has to be written so that a parser still sees a float.
    auto json = nlohmann::json::parse(readBytes(record->file()));
    EXPECT_TRUE(json["whole"].is_number_integer());
    EXPECT_TRUE(json["real"].is_number_float());
    EXPECT_TRUE(json["digits"].is_string());
    EXPECT_TRUE(json["nothing"].is_null());

    auto loaded = reopen()->data();
    // Variants compare their type before their value, so an integer 7 that came back as 7.0 would
    // fail here.
    EXPECT_EQ(loaded, written);
    // -0.0 == 0.0 is true, so the comparison above cannot see a lost sign.
    EXPECT_TRUE(std::signbit(std::get<double>(loaded["negative zero"])));
}

TEST_F(StoreTest, DamagedFileIsSetAsideWithItsBytesAndTheRecordStartsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* fault;
    };
    // The last two are valid JSON but not an object, so they fail with another message. The binary
    // case passes its length of 4 because its first byte is a NUL, where a plain C string would
    // end.
    const Case cases[] = {
        {"truncated", "{\n  \"bolumNo\": 12,\n  \"simdi", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"binary", std::string("\0\xff\x13{", 4), "not valid JSON"},
        {"a list", "[1, 2, 3]", "holds a JSON array, not an object"},
        {"a number", "42", "holds a JSON number, not an object"},
    };
    const auto file = folder_ / "vornData.json";
    // The folder is not emptied between cases, so the number in the name of the copy grows by one
    // each time: the third case is expected in damaged-3.
    int aside = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        ::testing::internal::CaptureStderr();
        // The file is read while the record opens, so the complaint appears here, inside the
        // capture, and not at a later get or flush.
        auto record = reopen();
        std::string errors = ::testing::internal::GetCapturedStderr();

        EXPECT_TRUE(record->data().empty());
        ++aside;
        auto kept = folder_ / ("vornData.json.damaged-" + std::to_string(aside));
        // The damaged file is moved, not copied: nothing stands under the record's name until the
        // next flush.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readBytes(kept), c.bytes);
        EXPECT_NE(errors.find(file.string()), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
        EXPECT_NE(errors.find(kept.string()), std::string::npos) << errors;
        // One line must carry the file, the fault and the place of the copy.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

        // The record goes on working from empty.
        record->set("bolumNo", int64_t{1});
        EXPECT_TRUE(record->flush());
        EXPECT_EQ(reopen()->getInt("bolumNo", 0), 1);
    }
    // Every earlier copy is still there: none was overwritten.
    for (int n = 1; n <= aside; ++n) {
        // Copy n belongs to case n - 1, since the copies count from 1 and the array from 0.
        EXPECT_EQ(readBytes(folder_ / ("vornData.json.damaged-" + std::to_string(n))),
                  cases[n - 1].bytes);
    }
}

TEST_F(StoreTest, ValuesOfUnsupportedKindsAreSetAsideKeyByKey) {
    // The text is valid JSON, so only single keys are at fault. 18446744073709551615 is 2^64 - 1,
    // about twice what int64_t can hold, so it is refused rather than wrapped or rounded.
    const std::string bytes = R"({"bolumNo": 3, "flag": true, "list": [1], "nested": {"a": 1},)"
                              R"( "simdikiBolum": "bolum_03", "too big": 18446744073709551615})";
    writeBytes(folder_ / "vornData.json", bytes);
    ::testing::internal::CaptureStderr();
    auto record = reopen();
    std::string errors = ::testing::internal::GetCapturedStderr();

    const Record kept{{"bolumNo", int64_t{3}}, {"simdikiBolum", "bolum_03"}};
    EXPECT_EQ(record->data(), kept);
    // The four dropped keys share one line of output, as the count below requires.
    for (const char* key : {"\"flag\"", "\"list\"", "\"nested\"", "\"too big\""}) {
        EXPECT_NE(errors.find(key), std::string::npos) << errors;
    }
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    // Both files exist though the test has not flushed: opening the record kept the original bytes
    // aside and wrote the reduced record itself.
    EXPECT_EQ(filesIn(folder_),
              (std::vector<std::string>{"vornData.json", "vornData.json.damaged-1"}));
    EXPECT_EQ(readBytes(folder_ / "vornData.json.damaged-1"), bytes);
    // The record file holds what was kept, so the next start finds nothing to set aside.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(reopen()->data(), kept);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(StoreTest, RecordFileThatIsAFolderIsSetAsideWhole) {
    fs::create_directories(folder_ / "vornData.json" / "inside");
    ::testing::internal::CaptureStderr();
    auto record = reopen();
    bool startedEmpty = record->data().empty();
    // The flush can succeed only because opening the record has already moved the folder out of
    // the way.
    record->set("bolumNo", int64_t{2});
    bool flushed = record->flush();
    std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(startedEmpty);
    EXPECT_TRUE(flushed);
    EXPECT_NE(errors.find("is not a regular file"), std::string::npos) << errors;
    // The capture spans the opening and the flush, so this also shows that the flush had nothing
    // to say.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    // The folder moves with what it holds, so "inside" is found under the new name.
    EXPECT_EQ(filesIn(folder_),
              (std::vector<std::string>{"vornData.json", "vornData.json.damaged-1",
                                        "vornData.json.damaged-1/inside"}));
    EXPECT_EQ(reopen()->getInt("bolumNo", 0), 2);
}

TEST_F(StoreTest, FailingFlushReturnsFalseAndKeepsTheOldFile) {
    auto record = SharedObject::getLocal("vornData");
    record->set("bolumNo", int64_t{6});
    ASSERT_TRUE(record->flush());
    const std::string before = readBytes(record->file());

    // A folder where the temporary file has to go: it cannot be created.
    fs::create_directories(folder_ / "vornData.json.tmp" / "x");
    record->set("bolumNo", int64_t{7});
    ::testing::internal::CaptureStderr();
    // The first failure is reported and the second stays quiet, so a game that flushes often does
    // not fill the log. The obstacle is a folder with something in it, which a plain remove()
    // cannot clear.
    EXPECT_FALSE(record->flush());
    EXPECT_FALSE(record->flush());
    std::string errors = ::testing::internal::GetCapturedStderr();
    // Failed flushes count too: one that worked and two that did not make 3.
    EXPECT_EQ(record->flushCount(), 3);
    EXPECT_EQ(readBytes(record->file()), before);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("vornData.json.tmp"), std::string::npos) << errors;

    // With the obstacle gone, the same record writes its 7 without another set(): a failed flush
    // keeps the values in memory.
    fs::remove_all(folder_ / "vornData.json.tmp");
    EXPECT_TRUE(record->flush());
    EXPECT_EQ(reopen()->getInt("bolumNo", 0), 7);
}

TEST_F(StoreTest, FlushIntoAFolderThatCannotBeCreatedFails) {
    // Tests run as root, so permissions would not stop the write: a file stands where a
    // folder would have to be made.
    writeBytes(root_ / "blocker", "a file, not a folder");
    // Setting an unusable folder raises nothing here; the fault shows at the flush, which has to
    // create it.
    SharedObject::setFolder(root_ / "blocker" / "saves");
    ::testing::internal::CaptureStderr();
    auto record = SharedObject::getLocal("vornData");
    record->set("bolumNo", int64_t{1});
    EXPECT_FALSE(record->flush());
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(record->flushCount(), 1);
    EXPECT_NE(errors.find("cannot create folder"), std::string::npos) << errors;
    EXPECT_EQ(readBytes(root_ / "blocker"), "a file, not a folder");
}

TEST_F(StoreTest, FlushCreatesMissingFoldersAndLeavesNoTemporaryFile) {
    SharedObject::setFolder(root_ / "new" / "deeper");
    auto record = SharedObject::getLocal("vornData", "/slot");
    record->set("bolumNo", int64_t{1});
    ASSERT_TRUE(record->flush());
    // Listing the whole tree proves two things at once: the nested folders were made, and no .tmp
    // file stayed beside the record.
    EXPECT_EQ(filesIn(root_ / "new"),
              (std::vector<std::string>{"deeper", "deeper/slot", "deeper/slot/vornData.json"}));
}

TEST_F(StoreTest, AFolderThatCannotHoldRecordsSaysWhy) {
    writeBytes(root_ / "file", "a file, not a folder");
    // The target is never created. The link itself exists, yet fs::exists() follows it and says
    // no, so this case needs its own wording.
    fs::create_symlink(root_ / "gone", root_ / "dangling");
    // The second value is how the message must begin; an empty one means the folder can be used.
    const std::pair<fs::path, std::string> cases[] = {
        {root_ / "file", "is a file, not a folder"},
        {root_ / "file" / "saves", "lies under " + (root_ / "file").string() + ", which is not"},
        {root_ / "dangling", "is a link to nothing"},
        {root_ / "dangling" / "saves", "lies under " + (root_ / "dangling").string()},
        {folder_, ""},
        {root_ / "new" / "deeper", ""},
    };
    for (const auto& [folder, fault] : cases) {
        const std::string said = folderFault(folder);
        EXPECT_EQ(said.substr(0, fault.size()), fault) << folder;
        // With an empty expectation the prefix test above compares two empty strings and passes
        // whatever was said, so this line is what demands silence for a good folder.
        EXPECT_EQ(said.empty(), fault.empty()) << folder;
    }
    // Nothing in this test makes that folder, so asking folderFault() about a usable path also
    // creates it.
    EXPECT_TRUE(fs::is_directory(root_ / "new" / "deeper"));
}

// No folder at all: every record lives in memory, and nothing is said again at each flush.
TEST_F(StoreTest, WithNoFolderRecordsLiveInMemoryQuietly) {
    SharedObject::setFolder({});
    ::testing::internal::CaptureStderr();
    auto record = SharedObject::getLocal("vornData");
    record->set("bolumNo", int64_t{4});
    // The flush still returns false, since nothing was saved, but an empty folder is a chosen
    // state and not a fault, so nothing is printed.
    EXPECT_FALSE(record->flush());
    EXPECT_FALSE(record->flush());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(record->file().empty());
    // The value is found because the record is still open; closing it would lose the value, as
    // there is no file behind it.
    EXPECT_EQ(SharedObject::getLocal("vornData")->getInt("bolumNo", 0), 4);
}

TEST_F(StoreTest, RefusedNamesLiveInMemoryAndWriteNothing) {
    // Each pair has one bad part. "/a/../b" would stay inside the save folder and is refused all
    // the same: dot segments are turned down and not resolved.
    const std::pair<std::string, std::string> refused[] = {
        {"../escape", "/"},
        {"a/b", "/"},
        {"", "/"},
        {".", "/"},
        {"..", "/"},
        {"has space", "/"},
        {"caf\xc3\xa9", "/"},
        {"back\\slash", "/"},
        {"vornData", "/../up"},
        {"vornData", "/a/../b"},
        {"vornData", "/a/./b"},
        {"vornData", "/tab\tbed"},
    };
    for (const auto& [name, path] : refused) {
        SCOPED_TRACE("name \"" + name + "\" path \"" + path + "\"");
        ::testing::internal::CaptureStderr();
        // Two openings and a flush all run inside the capture, and one line is expected for the
        // three together.
        auto record = SharedObject::getLocal(name, path);
        auto again = SharedObject::getLocal(name, path);
        record->set("bolumNo", int64_t{9});
        bool flushed = record->flush();
        std::string errors = ::testing::internal::GetCapturedStderr();

        // A refused name is still shared within the session, so two users of it see each other's
        // writes.
        EXPECT_EQ(again, record);
        EXPECT_EQ(again->getInt("bolumNo", 0), 9);
        EXPECT_TRUE(record->file().empty());
        EXPECT_FALSE(flushed);
        EXPECT_EQ(record->flushCount(), 1);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("refused"), std::string::npos) << errors;
    }
    // Looks at the root and not at the save folder, so a file that "../escape" had put beside it
    // would show.
    EXPECT_EQ(filesIn(root_), std::vector<std::string>{"saves"});
}

TEST_F(StoreTest, ReadersConvertWhateverTypeIsStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        StoreValue stored;
        int64_t asInt;
        double asNumber;
        std::string asText;
    };
    // Fallbacks: -1, -1.5, "fallback".
    const Case cases[] = {
        {"7", 7, 7.0, "7"},
        {7.0, 7, 7.0, "7"},
        {int64_t{7}, 7, 7.0, "7"},
        {"x", -1, -1.5, "x"},
        {std::monostate{}, -1, -1.5, "fallback"},
        {-3.9, -3, -3.9, "-3.9"},
        {3.9, 3, 3.9, "3.9"},
        {"-3", -3, -3.0, "-3"},
        {"7.5", 7, 7.5, "7.5"},
        {"", -1, -1.5, ""},
        {" 7", -1, -1.5, " 7"},
        {"7abc", -1, -1.5, "7abc"},
        {"nan", -1, -1.5, "nan"},
        {1e30, -1, 1e30, "1000000000000000019884624838656"},
        {1e6, 1000000, 1e6, "1000000"},
        {"99999999999999999999", -1, 1e20, "99999999999999999999"},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min(),
         -9.223372036854775808e18, "-9223372036854775808"},
    };
    auto record = SharedObject::getLocal("vornData");
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.stored));
        record->set("key", c.stored);
        EXPECT_EQ(record->getInt("key", -1), c.asInt);
        EXPECT_DOUBLE_EQ(record->getNumber("key", -1.5), c.asNumber);
        EXPECT_EQ(record->getText("key", "fallback"), c.asText);
    }
    // NaN equals nothing, itself included, so it cannot sit in the table. A stored NaN has no
    // integer and falls back there, while getNumber() hands it out, unlike the text "nan".
    record->set("key", nan);
    EXPECT_EQ(record->getInt("key", -1), -1);
    EXPECT_TRUE(std::isnan(record->getNumber("key", -1.5)));
    EXPECT_EQ(record->getInt("absent", -1), -1);
    EXPECT_EQ(record->getNumber("absent", -1.5), -1.5);
    EXPECT_EQ(record->getText("absent", "fallback"), "fallback");
}

TEST(UserDataFolder, FollowsXdgThenHomeAndIsNoneWithoutAnAbsoluteOne) {
    // Copies the value, since a later setenv() may invalidate the pointer from getenv(). An unset
    // variable gives nullopt and so differs from one set to nothing.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(userDataFolder(), fs::path("/data/home/commando"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // A relative XDG_DATA_HOME is skipped as if it were unset, and HOME decides.
    EXPECT_EQ(userDataFolder(), fs::path("/home/player/.local/share/commando"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(userDataFolder(), fs::path("/home/player/.local/share/commando"));
    ::unsetenv("HOME");
    // An empty path means there is no folder, and SharedObject::setFolder() takes that as keeping
    // records in memory.
    EXPECT_EQ(userDataFolder(), fs::path());
    ::setenv("HOME", "player", 1);
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(userDataFolder(), fs::path());

    // The checks above are EXPECTs, which go on after a failure, so the real environment is put
    // back for the tests that follow.
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

// A process killed in the middle of a flush leaves the old record or the new one, whole.
TEST_F(StoreTest, KillDuringFlushLeavesTheOldOrTheNewRecord) {
    // Different lengths, so that a torn write could not pass for either.
    const Record first{{"bolumNo", int64_t{1}}, {"pad", std::string(16, 'a')}};
    const Record second{{"bolumNo", int64_t{2}}, {"pad", std::string(40000, 'b')}};
    auto record = SharedObject::getLocal("vornData");
    // Captures record by reference, so it writes through whichever record was assigned last. Both
    // keys are set before the single flush, so no flush mixes the two versions.
    auto write = [&](const Record& values) {
        for (const auto& [key, value] : values) record->set(key, value);
        return record->flush();
    };

    // Kills land from just after the fork to a few flushes in, however fast the disk is.
    auto start = std::chrono::steady_clock::now();
    // These two flushes put a whole record in place before the first kill and also time the disk;
    // the sum is halved to get one flush.
    ASSERT_TRUE(write(second));
    ASSERT_TRUE(write(first));
    auto flushTime = std::chrono::duration_cast<std::chrono::microseconds>(
                         (std::chrono::steady_clock::now() - start) / 2)
                         .count();
    // With a flush of 500 microseconds the upper bound is 200 + 4 * 500 = 2200, a little over four
    // flushes. The 200 keeps it above the lower bound of 100 even when the measured time rounds to
    // 0, and 30000 limits the wait on a slow disk.
    std::uniform_int_distribution<long> delay(100, std::min<long>(30000, 200 + 4 * flushTime));
    // The seed is fixed, but the range follows the measured flush time, so the delays can still
    // differ from run to run.
    std::mt19937 random(20240611);

    int sawFirst = 0;
    int sawSecond = 0;
    const int rounds = robust::soakSetting("COMMANDO_KILLS", 200);
    for (int round = 0; round < rounds; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not leave this loop, or it would carry on with the rest of the test run
        // as a second process. SIGKILL cannot be caught, so no cleanup of its own runs when it
        // ends.
        if (child == 0) {
            for (;;) {
                write(second);
                write(first);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone before the file is read, and leaves no zombie
        // behind in each round.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto text = readBytes(folder_ / "vornData.json");
        // Checked on the raw bytes before the store sees them, because opening a damaged file
        // would move it aside.
        ASSERT_TRUE(nlohmann::json::accept(text)) << "round " << round;
        auto loaded = reopen()->data();
        ASSERT_TRUE(loaded == first || loaded == second) << "round " << round;
        (loaded == first ? sawFirst : sawSecond)++;
        // reopen() closed the record that write() was using; taking the open one again lets the
        // next child write through it.
        record = SharedObject::getLocal("vornData");
    }
    // If one version were never seen, the kills would all have landed on the same side of a flush
    // and the test would prove little.
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
    // A temporary file left by a kill is allowed. A "damaged" name is not, as it would mean that
    // some round opened a broken record.
    for (const auto& name : filesIn(folder_)) {
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace pf
