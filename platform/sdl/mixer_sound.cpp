/*
 * Plays sounds through SDL_mixer, where the slot at index i stands for mixer channel i. A file is
 * decoded once by load, and play puts the sound on a free slot and returns a new voice number for
 * it. When a channel ends, the audio thread only queues the fact; the main thread frees the slot
 * later, in takeFinished. Until that is called, voices that have ended still hold their slots, and
 * with all 32 held play returns -1.
 */
#include "platform/sdl/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/quiet_errors.h"
#include "platform/sound_file.h"

namespace pf {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// The open mixer; the channel-done hook has no user pointer, so it finds it here.
MixerSound* active = nullptr;

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Panning only lowers the far side: 0 gives 255 on both, and 0.5 gives 128 on the left and 255 on
// the right.
void setPan(int channel, double pan) {
    pan = std::clamp(pan, -1.0, 1.0);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace

std::unique_ptr<MixerSound> MixerSound::open(std::filesystem::path assetFolder,
                                             std::string& error) {
    if (active) {
        error = "a mixer is open already";
        return nullptr;
    }
    QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // From here on each failure undoes the steps before it, last one first, so that a failed open
    // leaves nothing running.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        error = std::string("no MP3 decoder: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = std::string("audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Sizes and times are worked out from what the mixer reports, not from what was asked for.
    // With 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    std::unique_ptr<MixerSound> mixer(new MixerSound(std::move(assetFolder), rate, frameBytes));
    active = mixer.get();
    Mix_ChannelFinished(&MixerSound::channelDone);
    return mixer;
}

MixerSound::MixerSound(std::filesystem::path assetFolder, int rate, int frameBytes)
    : folder_(std::move(assetFolder)), rate_(rate), frameBytes_(frameBytes) {
    for (auto& v : voiceOn_) v.store(-1);
}

MixerSound::~MixerSound() {
    // The hook goes first, so that halting queues no ends. The channels are halted before the
    // memory they play from is freed, and the views go before the whole sounds they point into.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Slot& slot : slots_) release(slot);
    for (LoadedSound& s : sounds_) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    active = nullptr;
}

// Audio thread, mixer lock held: note the end and nothing else.
void MixerSound::channelDone(int channel) {
    if (!active || channel < 0 || channel >= kChannels) return;
    const int voice = active->voiceOn_[static_cast<size_t>(channel)].load();
    std::lock_guard lock(active->endedMutex_);
    active->ended_.emplace_back(channel, voice);
}

// Audio thread, while the first pass from a start offset plays: the mixer rereads the chunk
// at every loop, so from here on the view is the whole sound and loops start at its top.
void MixerSound::widenLoops(int, void*, int, void* slot) {
    Slot& s = *static_cast<Slot*>(slot);
    // The mixer runs this for each buffer it plays on the channel, so once the view is widened
    // there is nothing more to do.
    if (s.view->abuf == s.whole) return;
    s.view->abuf = s.whole;
    s.view->alen = s.wholeBytes;
}

int MixerSound::load(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    // Told once: every later load of the path is answered from here.
    auto unplayable = [&](const std::string& error) {
        lastError_ = error;
        tellUnplayable(folder_, error);
        byPath_.emplace(path, -1);
        return -1;
    };
    const SoundFile file = readSoundFile(folder_, path);
    if (!file.error.empty()) return unplayable(file.error);
    // The bytes are read in place, so file has to live until decoding is done. The 1 in the next
    // call makes the loader close rw, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return unplayable(path + ": cannot be decoded (" + Mix_GetError() + ")");
    if (chunk->alen < static_cast<Uint32>(frameBytes_)) {
        Mix_FreeChunk(chunk);
        return unplayable(path + ": decodes to no sound");
    }
    // The division drops a partial frame: at 44100 Hz and 4 bytes a frame, 176400 bytes are 44100
    // frames, or 1000 ms.
    const double frames = static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes_));
    const int id = static_cast<int>(sounds_.size());
    sounds_.push_back({chunk, 1000.0 * frames / rate_});
    byPath_.emplace(path, id);
    return id;
}

double MixerSound::lengthMs(int sound) const {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return 0;
    return sounds_[static_cast<size_t>(sound)].lengthMs;
}

int MixerSound::play(int sound, double startMs, int loops, double volume, double pan) {
    if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
    auto free =
        std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.voice < 0; });
    if (free == slots_.end()) return -1;
    const int channel = static_cast<int>(free - slots_.begin());
    Slot& slot = *free;
    Mix_Chunk* whole = sounds_[static_cast<size_t>(sound)].chunk;
    loops = std::max(loops, 0);

    const Uint32 frames = whole->alen / static_cast<Uint32>(frameBytes_);
    const double skipFrames = std::floor(std::max(startMs, 0.0) / 1000 * rate_);
    // The cap comes before the cast, so a start far past the end becomes skip == frames. A start
    // of 500 ms at 44100 Hz skips 22050 frames.
    const Uint32 skip = static_cast<Uint32>(std::min(skipFrames, static_cast<double>(frames)));
    const int voice = nextVoice_++;

    Mix_Chunk* chunk = whole;
    int mixLoops = loops;
    if (skip == frames) {
        // Nothing left of the first pass.
        if (loops == 0) {
            // No channel is started, so no end would ever be queued; takeFinished reports the
            // voice from this list.
            endedAtOnce_.push_back(voice);
            return voice;
        }
        // The skipped pass uses up one loop: with loops 2 the whole sound is played twice, not
        // three times.
        mixLoops = loops - 1;
    } else if (skip > 0) {
        // Counting in whole frames keeps the view from starting in the middle of a sample or on
        // the wrong stereo side.
        const Uint32 offset = skip * static_cast<Uint32>(frameBytes_);
        slot.view = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
        if (!slot.view) return -1;
        chunk = slot.view;
        if (loops > 0) {
            slot.whole = whole->abuf;
            slot.wholeBytes = whole->alen;
            Mix_RegisterEffect(channel, &MixerSound::widenLoops, nullptr, &slot);
        }
    }

    voiceOn_[static_cast<size_t>(channel)].store(voice);
    Mix_Volume(channel, mixVolume(volume));
    setPan(channel, pan);
    if (Mix_PlayChannel(channel, chunk, mixLoops) < 0) {
        // The channel never started, so no end will clear its effects. They are removed here
        // because widenLoops would otherwise keep a pointer to a slot that is free again.
        Mix_UnregisterAllEffects(channel);
        release(slot);
        return -1;
    }
    slot.voice = voice;
    slot.sound = sound;
    slot.startMs = static_cast<double>(skip) * 1000 / rate_;
    slot.startedTicks = SDL_GetTicks64();
    return voice;
}

int MixerSound::slotOf(int voice) const {
    if (voice < 0) return -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

// Only the view is freed, as the whole sound stays in sounds_ for later plays. The reset puts
// voice back to -1, which marks the slot free.
void MixerSound::release(Slot& slot) {
    if (slot.view) Mix_FreeChunk(slot.view);
    slot = Slot{};
}

void MixerSound::stop(int voice) {
    // A voice that ended at once has no slot, so it is taken off the list here and not reported
    // after a stop.
    std::erase(endedAtOnce_, voice);
    const int channel = slotOf(voice);
    if (channel < 0) return;
    // The halt reports an end for this voice too; takeFinished passes over it, since the
    // slot no longer holds the voice.
    Mix_HaltChannel(channel);
    release(slots_[static_cast<size_t>(channel)]);
}

void MixerSound::setVolume(int voice, double volume, double pan) {
    const int channel = slotOf(voice);
    if (channel < 0) return;
    Mix_Volume(channel, mixVolume(volume));
    setPan(channel, pan);
}

double MixerSound::positionMs(int voice) const {
    const int channel = slotOf(voice);
    if (channel < 0) return 0;
    const Slot& s = slots_[static_cast<size_t>(channel)];
    const double length = lengthMs(s.sound);
    const double elapsed = static_cast<double>(SDL_GetTicks64() - s.startedTicks);
    // Position comes from the clock, not the mixer. For a 1000 ms sound started at 400, the first
    // pass lasts 600: after 500 ms the position is 900, and after 1700 ms it is (1700 - 600) mod
    // 1000 = 100.
    const double firstPass = length - s.startMs;
    if (elapsed < firstPass || length <= 0) return s.startMs + elapsed;
    return std::fmod(elapsed - firstPass, length);
}

std::vector<int> MixerSound::takeFinished() {
    std::vector<int> out = std::exchange(endedAtOnce_, {});
    std::vector<std::pair<int, int>> ended;
    {
        std::lock_guard lock(endedMutex_);
        // Swapping under the lock keeps the wait short for the audio thread, which needs the same
        // mutex in channelDone; the slots are then handled without it.
        ended.swap(ended_);
    }
    for (const auto& [channel, voice] : ended) {
        Slot& slot = slots_[static_cast<size_t>(channel)];
        // A stopped voice, or an older one of a channel since reused, is no end to report.
        if (voice < 0 || slot.voice != voice) continue;
        release(slot);
        out.push_back(voice);
    }
    return out;
}

}  // namespace pf
