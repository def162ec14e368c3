/*
 * Plays sounds through SDL_mixer: music on its single stream, other clips decoded, cached and
 * spread over 32 channels. The functions at the end share one device, created by the first Play
 * under a real clock. Each Play gets a new, higher voice number, and the device looks that number
 * up to find the stream or channel to change. A voice whose channel has been taken over is no
 * longer found, so late calls with it do nothing.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/owned.hpp"
#include "platform/clock.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Mixer {
namespace {

constexpr int SampleRate = 44'100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;
constexpr std::size_t DecodedBudget = 24 << 20U;

int Level(float volume) {
    // Maps 0 to 1 onto the library's range of 0 to 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class Device {
public:
    Device() : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        open_ = open_ && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0;
        if (open_) {
            Mix_AllocateChannels(ChannelCount);
        } else {
            Log::Info("There will be no sound: {}", SDL_GetError());
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Music and chunks have to be freed while the mixer is still open, so both go before
        // Mix_CloseAudio.
        music_.reset();
        effects_.clear();
        if (open_) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(Voice voice, AudioClip clip, float volume, bool loop) {
        if (open_ && !(clip.IsMusic() ? PlayMusic(voice, clip, volume, loop) : PlayEffect(voice, clip, volume, loop))) {
            Log::Error("{} cannot be played: {}", clip.Path(), SDL_GetError());
        }
    }

    void SetVolume(Voice voice, float volume) {
        if (voice == musicVoice_) {
            Mix_VolumeMusic(Level(volume));
        } else if (const auto channel = ChannelOf(voice)) {
            Mix_Volume(*channel, Level(volume));
        }
    }

    void Stop(Voice voice) {
        if (voice == musicVoice_) {
            music_.reset();
        } else if (const auto channel = ChannelOf(voice)) {
            Mix_HaltChannel(*channel);
        }
    }

private:
    bool PlayMusic(Voice voice, AudioClip clip, float volume, bool loop) {
        music_.reset(Mix_LoadMUS(clip.File().c_str()));
        musicVoice_ = voice;
        Mix_VolumeMusic(Level(volume));
        // The loop counts differ: here 1 means play once, while Mix_PlayChannel takes the number
        // of repeats, so 0 plays once. In both, -1 repeats without end.
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
    }

    bool PlayEffect(Voice voice, AudioClip clip, float volume, bool loop) {
        Mix_Chunk* chunk = Decoded(clip);
        if (chunk == nullptr) {
            return false;
        }
        // With every channel busy, the oldest sound gives way.
        const int vacant = Mix_GroupAvailable(-1);
        // Voice numbers only grow, so the smallest one in the array belongs to the sound that
        // started first.
        const int channel =
            vacant >= 0 ? vacant : static_cast<int>(std::ranges::min_element(voices_) - voices_.begin());
        voices_.at(static_cast<std::size_t>(channel)) = voice;
        Mix_Volume(channel, Level(volume));
        return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
    }

    Mix_Chunk* Decoded(AudioClip clip) {
        if (const auto found = effects_.find(clip.Path()); found != effects_.end()) {
            return found->second.get();
        }
        std::size_t bytes = 0;
        // Adds up sizes in path order and drops what lies past 24 MiB, unless it is sounding. With
        // three idle clips of 10 MiB, the sums are 10, 20 and 30, so the third goes. The new clip
        // is loaded afterwards and is not counted until the next miss.
        std::erase_if(effects_, [&](const auto& item) {
            bytes += item.second->alen;
            return bytes > DecodedBudget && !IsSounding(item.second.get());
        });
        Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str());
        if (chunk != nullptr) {
            effects_.emplace(clip.Path(), chunk);
        }
        return chunk;
    }

    static bool IsSounding(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            // Mix_GetChunk may still name the last chunk of a channel that has finished, so
            // Mix_Playing has to be asked too.
            if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] std::optional<int> ChannelOf(Voice voice) const {
        const auto* found = std::ranges::find(voices_, voice);
        return found != voices_.end() ? std::optional(static_cast<int>(found - voices_.begin())) : std::nullopt;
    }

    bool open_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<Voice, ChannelCount> voices_{};
    Owned<Mix_Music, Mix_FreeMusic> music_;
    Voice musicVoice_ = Voice::None;
};

std::unique_ptr<Device> device;
const ResetAtShutdown Reset{device};

}  // namespace

Voice Play(AudioClip clip, float volume, bool loop) {
    static std::uint64_t played = 0;
    if (Clock::IsVirtual()) {
        return Voice::None;
    }
    if (!device) {
        device = std::make_unique<Device>();
    }
    // Counting starts at 1, which keeps 0 for Voice::None.
    const Voice voice{++played};
    device->Play(voice, clip, volume, loop);
    return voice;
}

void SetVolume(Voice voice, float volume) {
    // None has to be turned away here, because musicVoice_ and the unused entries of voices_ hold
    // it too and would match.
    if (voice != Voice::None && device) {
        device->SetVolume(voice, volume);
    }
}

void Stop(Voice voice) {
    if (voice != Voice::None && device) {
        device->Stop(voice);
    }
}

}  // namespace quorvane::Mixer
