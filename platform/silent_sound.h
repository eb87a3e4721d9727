// A sound host that plays nothing: lengths come from the MP3 frames and voices run down on
// the platform's clock, so headless runs and tests hear "the same" game every time.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace pf {

class SilentSound : public SoundBackend {
  public:
    static constexpr int kVoiceCap = 32;

    // What would be heard from one voice.
    struct VoiceState {
        int voice = -1;
        std::string path;
        double volume = 1;
        double pan = 0;
        double positionMs = 0;
    };

    // Each file that cannot be played is told once on standard error, unless told not to
    // (when there are no sound files at all, which is said once instead).
    explicit SilentSound(std::filesystem::path assetFolder, bool tellUnplayable = true);

    int load(const std::string& path) override;
    double lengthMs(int sound) const override;
    int play(int sound, double startMs, int loops, double volume, double pan) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume, double pan) override;
    double positionMs(int voice) const override;
    std::vector<int> takeFinished() override;
    void advance(double seconds) override;

    // Voices still playing, oldest first.
    std::vector<VoiceState> voices() const;
    // Why the last load that failed did, naming its file.
    const std::string& lastError() const { return lastError_; }

  private:
    struct LoadedSound {
        std::string path;
        double lengthMs = 0;
    };
    struct Voice {
        int id = -1;
        int sound = -1;
        double startMs = 0;
        double elapsedMs = 0;
        double totalMs = 0;  // what is left of the first pass, then every loop in full
        double volume = 1;
        double pan = 0;
    };

    const Voice* find(int voice) const;

    std::filesystem::path folder_;
    std::vector<LoadedSound> sounds_;
    std::map<std::string, int> byPath_;
    std::vector<Voice> voices_;
    std::vector<int> finished_;
    int nextVoice_ = 0;
    std::string lastError_;
    bool tellUnplayable_;
};

}  // namespace pf
