// The sound host that is heard: SDL2_mixer chunks on 32 channels.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

namespace pf {

class MixerSound : public SoundBackend {
  public:
    static constexpr int kChannels = 32;

    // Opens the audio device (44100 Hz, stereo). Only one may be open at a time; nullptr, and
    // the reason in `error`, when the device or the MP3 decoder is not available.
    static std::unique_ptr<MixerSound> open(std::filesystem::path assetFolder, std::string& error);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    int load(const std::string& path) override;
    double lengthMs(int sound) const override;
    int play(int sound, double startMs, int loops, double volume, double pan) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume, double pan) override;
    double positionMs(int voice) const override;
    std::vector<int> takeFinished() override;

    // Why the last load that failed did, naming its file.
    const std::string& lastError() const { return lastError_; }

  private:
    struct LoadedSound {
        Mix_Chunk* chunk = nullptr;
        double lengthMs = 0;
    };
    // What our side knows of a channel; the mixer's own state lives on the audio thread.
    struct Slot {
        int voice = -1;  // -1: free
        int sound = -1;
        Mix_Chunk* view = nullptr;  // the part after a start offset, when there is one
        uint8_t* whole = nullptr;   // what the view widens to once the first pass has begun
        uint32_t wholeBytes = 0;
        double startMs = 0;
        uint64_t startedTicks = 0;
    };

    MixerSound(std::filesystem::path assetFolder, int rate, int frameBytes);
    static void channelDone(int channel);
    static void widenLoops(int channel, void* stream, int bytes, void* slot);
    int slotOf(int voice) const;
    void release(Slot& slot);

    std::filesystem::path folder_;
    int rate_;
    int frameBytes_;
    std::vector<LoadedSound> sounds_;
    std::map<std::string, int> byPath_;
    std::array<Slot, kChannels> slots_{};
    int nextVoice_ = 0;
    std::string lastError_;
    std::vector<int> endedAtOnce_;  // voices whose start lay at or past the end

    // Written on the main thread before a channel starts, read by the audio thread when it
    // ends, so an end is pinned to the voice that played rather than to the channel.
    std::array<std::atomic<int>, kChannels> voiceOn_{};
    std::mutex endedMutex_;
    std::vector<std::pair<int, int>> ended_;  // (channel, voice), filled on the audio thread
};

}  // namespace pf
