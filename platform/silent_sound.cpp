/*
 * Plays sounds as bookkeeping alone: voices are started, timed and ended without any audio output.
 * A path is loaded into a sound id, play turns that id into a voice, and advance moves all voices
 * on by the time it is given. Voices that reach their end move to a finished list, where they wait
 * until takeFinished collects them. Time passes only through advance, so positions and ends depend
 * on its calls and not on a real clock.
 */
#include "platform/silent_sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sound_file.h"

namespace pf {

namespace {

// Clock steps of 1/30 s do not add up exactly in binary; a voice whose end falls on a step
// ends on that step.
constexpr double kSlackMs = 1e-6;

bool ended(double elapsedMs, double totalMs) {
    return elapsedMs >= totalMs - kSlackMs;
}

}  // namespace

SilentSound::SilentSound(std::filesystem::path assetFolder, bool tellUnplayable)
    : folder_(std::move(assetFolder)), tellUnplayable_(tellUnplayable) {}

int SilentSound::load(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    const SoundFile file = readSoundFile(folder_, path);
    if (!file.error.empty()) {
        // Told once: every later load of the path is answered from here.
        lastError_ = file.error;
        if (tellUnplayable_) tellUnplayable(folder_, file.error);
        // Failures are remembered as -1, an id that play refuses and lengthMs answers with 0, so a
        // caller may pass it on unchecked.
        byPath_.emplace(path, -1);
        return -1;
    }
    // The id is the sound's index in sounds_, so entries must keep their places.
    const int id = static_cast<int>(sounds_.size());
    sounds_.push_back({path, file.lengthMs});
    byPath_.emplace(path, id);
    return id;
}

double SilentSound::lengthMs(int sound) const {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return 0;
    return sounds_[static_cast<size_t>(sound)].lengthMs;
}

int SilentSound::play(int sound, double startMs, int loops, double volume, double pan) {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
    if (static_cast<int>(voices_.size()) >= kVoiceCap) return -1;
    const double length = sounds_[static_cast<size_t>(sound)].lengthMs;
    Voice v;
    v.id = nextVoice_++;
    v.sound = sound;
    v.startMs = std::clamp(startMs, 0.0, length);
    // loops counts the passes after the first, and a negative count means none. A 1000 ms sound
    // started at 250 with 2 loops lasts 750 + 2000 = 2750 ms.
    v.totalMs = (length - v.startMs) + std::max(loops, 0) * length;
    v.volume = volume;
    v.pan = pan;
    voices_.push_back(v);
    return v.id;
}

void SilentSound::stop(int voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
    // Stopped before the host collected its end: it did not end by itself for the caller.
    std::erase(finished_, voice);
}

void SilentSound::setVolume(int voice, double volume, double pan) {
    for (Voice& v : voices_) {
        if (v.id == voice) {
            v.volume = volume;
            v.pan = pan;
        }
    }
}

const SilentSound::Voice* SilentSound::find(int voice) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

double SilentSound::positionMs(int voice) const {
    const Voice* v = find(voice);
    if (!v) return 0;
    const double length = lengthMs(v->sound);
    const double firstPass = length - v->startMs;
    // The start offset belongs to the first pass alone; later ones begin at 0. In a 1000 ms sound
    // started at 250, 900 ms elapsed is 150 past the first pass of 750, so the position is 150. A
    // length of 0 returns here, before fmod would divide by it.
    if (v->elapsedMs < firstPass || length <= 0) return v->startMs + v->elapsedMs;
    return std::fmod(v->elapsedMs - firstPass, length);
}

std::vector<int> SilentSound::takeFinished() {
    // Leaves the list empty, so an end is handed out once.
    return std::exchange(finished_, {});
}

void SilentSound::advance(double seconds) {
    const double ms = seconds * 1000;
    for (Voice& v : voices_) v.elapsedMs += ms;
    for (const Voice& v : voices_) {
        // Ids are noted before the erase below, which uses the same test, so no voice disappears
        // without being reported.
        if (ended(v.elapsedMs, v.totalMs)) finished_.push_back(v.id);
    }
    std::erase_if(voices_, [](const Voice& v) { return ended(v.elapsedMs, v.totalMs); });
}

std::vector<SilentSound::VoiceState> SilentSound::voices() const {
    std::vector<VoiceState> out;
    for (const Voice& v : voices_) {
        out.push_back(
            {v.id, sounds_[static_cast<size_t>(v.sound)].path, v.volume, v.pan, positionMs(v.id)});
    }
    return out;
}

}  // namespace pf
