// A sound backend for tests: every sound "loads", lasts one second, and is remembered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace testing_support {

// No audio is made: `play` only adds an entry to `voices`, `advance` counts its time down, and
// `takeFinished` reports and drops it once none is left. Until that call a voice that has run out
// still counts in `playing`.
class RecordingSound : public pf::SoundBackend {
  public:
    struct Voice {
        int sound;
        double volume;
        double pan;
        double leftMs;
    };

    int load(const std::string& path) override {
        // A failed load stores nothing, so each handle stays the index of its path; loading a path
        // twice gives two handles.
        if (path.find("missing") != std::string::npos) return -1;
        paths.push_back(path);
        return static_cast<int>(paths.size()) - 1;
    }
    double lengthMs(int) const override { return 1000; }
    int play(int sound, double startMs, int loops, double volume, double pan) override {
        // A refused play uses up no id and is not counted in `started`.
        if (static_cast<int>(voices.size()) >= cap) return -1;
        const int id = nextVoice++;
        // Starting at 250 with 2 loops leaves 750 + 2000 = 2750 ms.
        voices[id] = {sound, volume, pan, (1000 - startMs) + loops * 1000.0};
        ++started;
        return id;
    }
    // A stopped voice is gone at once, so `takeFinished` never reports it.
    void stop(int voice) override { voices.erase(voice); }
    void setVolume(int voice, double volume, double pan) override {
        auto it = voices.find(voice);
        if (it == voices.end()) return;
        it->second.volume = volume;
        it->second.pan = pan;
    }
    double positionMs(int) const override { return 0; }
    std::vector<int> takeFinished() override {
        std::vector<int> out;
        for (auto it = voices.begin(); it != voices.end();) {
            if (it->second.leftMs <= 0) {
                out.push_back(it->first);
                it = voices.erase(it);
            } else {
                ++it;
            }
        }
        return out;
    }
    void advance(double seconds) override {
        for (auto& [id, v] : voices) v.leftMs -= seconds * 1000;
    }

    // Voices sounding now whose file starts with `prefix`.
    int playing(const std::string& prefix) const {
        int n = 0;
        for (const auto& [id, voice] : voices) {
            // Searching back from position 0 can match only at the very start.
            n += paths[static_cast<size_t>(voice.sound)].rfind(prefix, 0) == 0;
        }
        return n;
    }

    std::vector<std::string> paths;
    std::map<int, Voice> voices;
    int nextVoice = 1;
    int started = 0;
    int cap = 32;
};

}  // namespace testing_support
