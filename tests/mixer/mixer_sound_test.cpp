// The SDL2_mixer host under the dummy audio driver, which mixes in real time: loading,
// ends reported once and only for sounds that ran out, and channels reused safely.
#include "platform/sdl/mixer_sound.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "platform/silent_sound.h"
#include "tests/sound/asset_files.h"

namespace {

constexpr const char* kShortest = "sesler/madde/17.mp3";  // a click
constexpr const char* kReload = "sesler/madde/02.mp3";
constexpr const char* kTrack = "sesler/backSound/01.mp3";

class MixerSoundTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        mixer = pf::MixerSound::open(sound_test::assetDir(), error);
        ASSERT_TRUE(mixer) << error;
    }

    // Ends collected while waiting `ms` of wall clock.
    std::vector<int> endsWithin(int ms) {
        std::vector<int> ends;
        const uint64_t until = SDL_GetTicks64() + static_cast<uint64_t>(ms);
        while (SDL_GetTicks64() < until) {
            for (int v : mixer->takeFinished()) ends.push_back(v);
            SDL_Delay(5);
        }
        return ends;
    }

    std::unique_ptr<pf::MixerSound> mixer;
};

TEST_F(MixerSoundTest, LoadsEveryManifestSoundAsLongAsItsFrames) {
    // The decoder drops the encoder's delay and padding, which the frame count includes.
    pf::SilentSound silent(sound_test::assetDir());
    const double twoFrames = 2 * 1000.0 * 1152 / 44100;
    for (const auto& path : sound_test::manifest()) {
        const int id = mixer->load(path);
        ASSERT_GE(id, 0) << mixer->lastError();
        EXPECT_EQ(mixer->load(path), id) << "decoded once";
        const double framesMs = silent.lengthMs(silent.load(path));
        EXPECT_LE(mixer->lengthMs(id), framesMs) << path;
        EXPECT_GT(mixer->lengthMs(id), framesMs - twoFrames) << path;
    }
}

TEST_F(MixerSoundTest, SecondOpenIsRefused) {
    std::string error;
    EXPECT_FALSE(pf::MixerSound::open(sound_test::assetDir(), error));
    EXPECT_EQ(error, "a mixer is open already");
}

// Each refused file is told once on standard error, however often it is asked for.
TEST_F(MixerSoundTest, RefusesWhatTheSilentHostRefuses) {
    const char* paths[] = {"sesler/README.md", "sesler/none.mp3", "/etc/hostname",
                           "sesler/../sesler/madde/05.mp3"};
    testing::internal::CaptureStderr();
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* path : paths) {
            EXPECT_EQ(mixer->load(path), -1) << path;
            if (visit == 0) {
                EXPECT_EQ(mixer->lastError().rfind(std::string(path) + ": ", 0), 0u)
                    << mixer->lastError();
            }
        }
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 4) << told;
    EXPECT_NE(told.find("sesler/none.mp3: no such file; it plays as silence"), std::string::npos)
        << told;
}

TEST_F(MixerSoundTest, ASoundThatRunsOutIsReportedOnce) {
    const int click = mixer->load(kShortest);
    const int voice = mixer->play(click, 0, 0, 1, 0);
    ASSERT_GE(voice, 0);
    EXPECT_EQ(endsWithin(1000), std::vector<int>{voice});
    EXPECT_EQ(mixer->positionMs(voice), 0);
}

TEST_F(MixerSoundTest, AStoppedSoundIsNotReported) {
    const int track = mixer->load(kTrack);
    const int voice = mixer->play(track, 0, 0, 0.5, -0.5);
    ASSERT_GE(voice, 0);
    SDL_Delay(50);
    EXPECT_GT(mixer->positionMs(voice), 0);
    mixer->setVolume(voice, 0.2, 0.5);
    mixer->stop(voice);
    EXPECT_TRUE(endsWithin(100).empty());
    mixer->stop(voice);  // a second stop does nothing
}

TEST_F(MixerSoundTest, StartPastTheEndEndsAtOnceUnlessItLoops) {
    const int click = mixer->load(kShortest);
    const double length = mixer->lengthMs(click);
    const int once = mixer->play(click, length + 10, 0, 1, 0);
    ASSERT_GE(once, 0);
    EXPECT_EQ(mixer->takeFinished(), std::vector<int>{once});
    const int looped = mixer->play(click, length + 10, 1, 1, 0);
    ASSERT_GE(looped, 0);
    EXPECT_TRUE(mixer->takeFinished().empty());
    EXPECT_EQ(endsWithin(1000), std::vector<int>{looped});
}

TEST_F(MixerSoundTest, LoopsAfterAStartOffsetPlayTheWholeSound) {
    // 30 ms left of the first pass, then one whole loop: about half a second, where loops
    // of the cut part alone would end within 60 ms.
    const int reload = mixer->load(kReload);
    const double length = mixer->lengthMs(reload);
    ASSERT_GT(length, 400);
    const int voice = mixer->play(reload, length - 30, 1, 1, 0);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(endsWithin(250).empty());
    EXPECT_EQ(endsWithin(1500), std::vector<int>{voice});
}

TEST_F(MixerSoundTest, FullChannelsRefuseAndAReusedChannelKeepsItsNewVoice) {
    const int track = mixer->load(kTrack);
    std::vector<int> voices;
    for (int i = 0; i < pf::MixerSound::kChannels; ++i) {
        voices.push_back(mixer->play(track, 0, 0, 0, 0));
        ASSERT_GE(voices.back(), 0);
    }
    EXPECT_EQ(mixer->play(track, 0, 0, 0, 0), -1);

    // The halt of the stopped voice reaches the host after its channel took a new voice.
    mixer->stop(voices[3]);
    const int fresh = mixer->play(track, 0, 0, 0, 0);
    ASSERT_GE(fresh, 0);
    EXPECT_EQ(std::count(voices.begin(), voices.end(), fresh), 0);
    EXPECT_TRUE(endsWithin(50).empty());
    EXPECT_GT(mixer->positionMs(fresh), 0);
    mixer->stop(fresh);
    for (int v : voices) mixer->stop(v);
    EXPECT_TRUE(endsWithin(50).empty());
}

}  // namespace
