// The silent host: voices that live exactly as long as the sound would play, on the clock
// the platform advances, and refusal of paths and files it must not read.
#include "platform/silent_sound.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/sound/asset_files.h"

namespace {

// Drives pf::SilentSound through load, play, advance, takeFinished and stop, where time moves only
// when a test calls advance(). The fixture loads one real asset and measures it, and the timing
// tests state their expectations relative to that length, so no duration is written down here. A
// voice that ends waits until takeFinished() collects it, which is why the tests check both the
// live voices and the finished list. The file tests build their own host instead, one on a
// temporary folder and one on the asset folder.
constexpr const char* kShort = "sesler/madde/23.mp3";
constexpr const char* kOther = "sesler/madde/05.mp3";

class SilentSoundTest : public testing::Test {
  protected:
    pf::SilentSound sound{sound_test::assetDir()};
    // Members initialise in declaration order: load() needs the sound above, and the length below
    // needs this id.
    int rifle = sound.load(kShort);
    double length = sound.lengthMs(rifle);

    void advanceMs(double ms) { sound.advance(ms / 1000); }
};

TEST_F(SilentSoundTest, LoadsOncePerPath) {
    ASSERT_GE(rifle, 0);
    EXPECT_EQ(sound.load(kShort), rifle);
    const int boom = sound.load(kOther);
    EXPECT_NE(boom, rifle);
    // Holds only while kOther is the longer of the two assets.
    EXPECT_GT(sound.lengthMs(boom), length);
    EXPECT_EQ(sound.lengthMs(-1), 0);
    EXPECT_EQ(sound.lengthMs(99), 0);
}

TEST_F(SilentSoundTest, VoiceLastsTheRestOfThePassAndEveryLoop) {
    struct Case {
        double startMs;
        int loops;
        double lifeMs;
    };
    // A life is (loops + 1) passes minus the start offset, which shortens the first pass alone:
    // {100, 1} gives (length - 100) + length = 2 * length - 100. A negative start or loop count
    // acts as 0.
    const Case cases[] = {
        {0, 0, length},
        {100, 0, length - 100},
        {0, 2, 3 * length},
        {1, 999, length - 1 + 999 * length},
        {100, 1, 2 * length - 100},
        {length + 50, 0, 0},  // starts past the end: ends at the next tick
        {-20, 0, length},
        {0, -3, length},
    };
    for (const Case& c : cases) {
        const int voice = sound.play(rifle, c.startMs, c.loops, 1, 0);
        ASSERT_GE(voice, 0);
        // Stops 1 ms before the end to prove the voice still lives; a life of 0 has no such
        // moment.
        if (c.lifeMs > 1) {
            advanceMs(c.lifeMs - 1);
            EXPECT_TRUE(sound.takeFinished().empty()) << c.startMs << " " << c.loops;
            EXPECT_EQ(sound.voices().size(), 1u);
        }
        // A life of 0 still needs this advance of 0 ms, because the end is expected at a tick.
        advanceMs(c.lifeMs > 1 ? 1 : 0);
        EXPECT_EQ(sound.takeFinished(), std::vector<int>{voice}) << c.startMs << " " << c.loops;
        EXPECT_TRUE(sound.voices().empty());
        advanceMs(length);
        EXPECT_TRUE(sound.takeFinished().empty()) << "an end is reported once";
    }
}

TEST_F(SilentSoundTest, PositionRunsFromTheStartAndWrapsAtEachLoop) {
    const int voice = sound.play(rifle, 100, 2, 1, 0);
    EXPECT_DOUBLE_EQ(sound.positionMs(voice), 100);
    advanceMs(50);
    EXPECT_DOUBLE_EQ(sound.positionMs(voice), 150);
    advanceMs(length - 150 + 30);  // 30 ms into the first loop
    EXPECT_NEAR(sound.positionMs(voice), 30, 1e-6);
    // Two loops make three passes, so one more length lands at the same offset in the last pass
    // with the voice still alive.
    advanceMs(length);
    EXPECT_NEAR(sound.positionMs(voice), 30, 1e-6);
    EXPECT_EQ(sound.positionMs(voice + 1), 0);
}

TEST_F(SilentSoundTest, StoppedVoicesAreNotReportedAsEnded) {
    const int a = sound.play(rifle, 0, 0, 1, 0);
    const int b = sound.play(rifle, 0, 0, 1, 0);
    sound.stop(a);
    advanceMs(length);
    sound.stop(b);  // ended already, but the host has not collected it yet
    EXPECT_TRUE(sound.takeFinished().empty());
    sound.stop(a);  // stopping again, or an unknown voice, does nothing
    sound.stop(12345);
}

TEST_F(SilentSoundTest, VoiceCapRefusesUntilAVoiceEnds) {
    std::vector<int> ids;
    for (int i = 0; i < pf::SilentSound::kVoiceCap; ++i)
        ids.push_back(sound.play(rifle, 0, 0, 1, 0));
    EXPECT_EQ(sound.play(rifle, 0, 0, 1, 0), -1);
    sound.stop(ids[5]);
    const int again = sound.play(rifle, 0, 0, 1, 0);
    ASSERT_GE(again, 0);
    for (int id : ids) EXPECT_NE(again, id) << "voice ids are never reused";
    // The stopped voice is not reported and its replacement is, so the count is kVoiceCap - 1 + 1.
    advanceMs(length);
    EXPECT_EQ(sound.takeFinished().size(), static_cast<size_t>(pf::SilentSound::kVoiceCap));
    EXPECT_GE(sound.play(rifle, 0, 0, 1, 0), 0);
    // Every voice has ended by now, so -1 here comes from the unknown sound id and not from the
    // cap.
    EXPECT_EQ(sound.play(-1, 0, 0, 1, 0), -1);
    EXPECT_EQ(sound.play(99, 0, 0, 1, 0), -1);
}

TEST_F(SilentSoundTest, ShowsWhatWouldBeHeard) {
    const int boom = sound.load(kOther);
    const int a = sound.play(rifle, 0, 0, 0.5, -1);
    const int b = sound.play(boom, 200, 0, 1, 0.25);
    // Replaces both values given to play(): volume 0.5 becomes 0.1 and pan -1 becomes 0.75, while
    // the other voice keeps its own.
    sound.setVolume(a, 0.1, 0.75);
    sound.setVolume(999, 0, 0);
    const auto voices = sound.voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].voice, a);
    EXPECT_EQ(voices[0].path, kShort);
    EXPECT_DOUBLE_EQ(voices[0].volume, 0.1);
    EXPECT_DOUBLE_EQ(voices[0].pan, 0.75);
    EXPECT_EQ(voices[1].voice, b);
    EXPECT_EQ(voices[1].path, kOther);
    EXPECT_DOUBLE_EQ(voices[1].volume, 1);
    EXPECT_DOUBLE_EQ(voices[1].pan, 0.25);
    EXPECT_DOUBLE_EQ(voices[1].positionMs, 200);
}

TEST(SilentSoundFiles, RefusesPathsOutsideTheFolderAndFilesThatAreNotSound) {
    const auto folder = std::filesystem::temp_directory_path() / "commando-silent-sound-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sesler");
    const std::string good = sound_test::fileBytes(sound_test::assetDir() / kShort);
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / "sesler" / name, std::ios::binary) << bytes;
    };
    write("good.mp3", good);
    write("empty.mp3", "");
    write("text.mp3", "this is not a sound at all");
    // The front half is real sound, so the expected refusal is about the lost end, unlike that of
    // text.mp3.
    write("cut.mp3", good.substr(0, good.size() / 2 + 7));
    std::filesystem::create_directories(folder / "sesler" / "folder.mp3");

    pf::SilentSound sound(folder);
    EXPECT_GE(sound.load("sesler/good.mp3"), 0);
    // The last three paths all lead to the good file, so they are refused for their form and not
    // because nothing is there.
    const std::pair<std::string, std::string> cases[] = {
        {"sesler/empty.mp3", "sesler/empty.mp3: empty file"},
        {"sesler/text.mp3", "sesler/text.mp3: not an MPEG audio file"},
        {"sesler/cut.mp3", "is cut short"},
        {"sesler/missing.mp3", "sesler/missing.mp3: no such file"},
        {"sesler/folder.mp3", "sesler/folder.mp3: no such file"},
        {"", ": empty path"},
        {(folder / "sesler/good.mp3").string(), "absolute path refused"},
        {"../commando-silent-sound-test/sesler/good.mp3", "path with \"..\" refused"},
        {"sesler/../sesler/good.mp3", "path with \"..\" refused"},
    };
    for (const auto& [path, error] : cases) {
        EXPECT_EQ(sound.load(path), -1) << path;
        EXPECT_NE(sound.lastError().find(error), std::string::npos) << sound.lastError();
        // rfind() from position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(sound.lastError().rfind(path + ": ", 0), 0u) << "names the file";
    }
    std::filesystem::remove_all(folder);
}

TEST(SilentSoundFiles, EverySoundOfTheManifestLoads) {
    const auto paths = sound_test::manifest();
    ASSERT_FALSE(paths.empty());
    pf::SilentSound sound(sound_test::assetDir());
    for (const auto& path : paths) {
        const int id = sound.load(path);
        EXPECT_GE(id, 0) << sound.lastError();
        EXPECT_GT(sound.lengthMs(id), 100) << path;
    }
}

}  // namespace
