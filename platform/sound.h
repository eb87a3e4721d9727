// Sounds by relative path, channels, the global volume and stop-all.
#pragma once

#include <memory>
#include <string>

#include "platform/event_target.h"

namespace pf {

struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

class SoundBackend;

// A playing (or finished, or idle) sound. Stopping a finished or idle channel does nothing;
// "soundComplete" is dispatched between frames when the sound ends by itself.
class SoundChannel : public EventTarget {
  public:
    SoundChannel();  // idle: no sound, but a volume can be set
    ~SoundChannel() override;

    void stop();
    // Copies the setting; changing it later changes nothing here.
    void setSoundTransform(const SoundTransform& t);
    const SoundTransform& soundTransform() const { return transform_; }
    bool playing() const { return voice_ >= 0; }
    double position() const;  // ms

  private:
    friend class App;
    friend class Sound;
    int voice_ = -1;
    SoundTransform transform_;
};

using ChannelPtr = std::shared_ptr<SoundChannel>;

// A sound file under the asset folder ("sesler/madde/05.mp3"). A file that fails to load
// plays as silence: play() then returns an idle channel.
class Sound : public EventTarget {
  public:
    Sound() = default;
    explicit Sound(const std::string& path) { load(path); }
    ~Sound() override;

    void load(const std::string& path);
    bool loaded() const { return id_ >= 0; }
    double length() const;  // ms
    const std::string& path() const { return path_; }
    // Plays from `startMs`, `loops` extra times. Returns nullptr when no channel is free.
    ChannelPtr play(double startMs = 0, int loops = 0, const SoundTransform* t = nullptr);

  private:
    std::string path_;
    int id_ = -1;
};

using SoundPtr = std::shared_ptr<Sound>;

namespace mixer {
void stopAll();
void setGlobalVolume(double v);
double globalVolume();
}  // namespace mixer

// What a host provides: decoding and voices. Ids are the backend's own.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    // -1 when the file cannot be read or decoded.
    virtual int load(const std::string& path) = 0;
    virtual double lengthMs(int sound) const = 0;
    // -1 when no voice is free.
    virtual int play(int sound, double startMs, int loops, double volume, double pan) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, double volume, double pan) = 0;
    virtual double positionMs(int voice) const = 0;
    // Voices that ended by themselves since the last call (main thread only).
    virtual std::vector<int> takeFinished() = 0;
    // Advance of the platform clock, for backends that count time themselves.
    virtual void advance(double /*seconds*/) {}
};

}  // namespace pf
