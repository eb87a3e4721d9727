// Sounds and channels over the host's backend; the app keeps playing channels alive.
#include "platform/sound.h"

#include "platform/app.h"

namespace pf {

SoundChannel::SoundChannel() = default;

SoundChannel::~SoundChannel() = default;

// An idle or already stopped channel returns at once, so a second stop never reaches the backend.
// Removal from the app comes last: the app may hold the last reference to this channel, so no
// member is touched after it.
void SoundChannel::stop() {
    if (voice_ < 0) return;
    App& app = App::get();
    app.soundBackend().stop(voice_);
    voice_ = -1;
    app.removeChannel(this);
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    transform_ = t;
    if (voice_ >= 0) {
        App& app = App::get();
        app.soundBackend().setVolume(voice_, t.volume * app.globalVolume(), t.pan);
    }
}

double SoundChannel::position() const {
    return voice_ >= 0 ? App::get().soundBackend().positionMs(voice_) : 0;
}

Sound::~Sound() = default;

void Sound::load(const std::string& path) {
    path_ = path;
    id_ = App::get().soundBackend().load(path);
}

double Sound::length() const {
    return id_ >= 0 ? App::get().soundBackend().lengthMs(id_) : 0;
}

ChannelPtr Sound::play(double startMs, int loops, const SoundTransform* t) {
    auto channel = std::make_shared<SoundChannel>();
    if (t) channel->transform_ = *t;
    if (id_ < 0) return channel;  // a sound that did not load plays as silence
    App& app = App::get();
    const int voice = app.soundBackend().play(id_, startMs, loops,
                                              channel->transform_.volume * app.globalVolume(),
                                              channel->transform_.pan);
    // No free voice gives a null pointer, unlike the idle channel above, so callers must check the
    // result. The app is told only about channels that hold a voice.
    if (voice < 0) return nullptr;
    channel->voice_ = voice;
    app.addChannel(channel);
    return channel;
}

namespace mixer {
void stopAll() {
    App::get().stopAllSounds();
}
void setGlobalVolume(double v) {
    App::get().setGlobalVolume(v);
}
double globalVolume() {
    return App::get().globalVolume();
}
}  // namespace mixer

}  // namespace pf
