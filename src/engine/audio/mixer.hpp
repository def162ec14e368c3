#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"

/// The sound device, opened on first use. Without one, or under a virtual clock, everything here does nothing.
namespace quorvane::Mixer {

/// One playing of a clip. It is safe to use after the sound has ended.
enum class Voice : std::uint64_t { None };

Voice Play(AudioClip clip, float volume, bool loop);
void SetVolume(Voice voice, float volume);
void Stop(Voice voice);

}  // namespace quorvane::Mixer
