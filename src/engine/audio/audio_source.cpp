/*
 * Ties one mixer voice to a scene object and tracks by the real clock when its sound should end.
 * Play stops the previous voice first, so a refused Play still leaves silence.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/routines/game_time.hpp"
#include "platform/clock.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

std::vector<PlayedSound> played;
const ResetAtShutdown Reset{played};

}  // namespace

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // Negative values and NaN both fail the comparison and become 0.
    volume_ = volume > 0 ? std::min(volume, 1.0F) : 0;
    Mixer::SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !Owner().IsVisible()) {
        return;
    }
    voice_ = Mixer::Play(clip_, volume_, loop_);
    // A loop ends at infinity, so IsPlaying holds until Stop.
    endsAt_ = loop_ ? HUGE_VAL : GameTime::RealNow() + clip_.Length();
    if (Clock::IsVirtual()) {
        played.push_back({clip_.Path(), volume_});
    }
}

void AudioSource::Play(AudioClip clip) {
    SetClip(clip);
    Play();
}

void AudioSource::Stop() {
    Mixer::Stop(std::exchange(voice_, Mixer::Voice::None));
    endsAt_ = 0;
}

bool AudioSource::IsPlaying() const {
    return GameTime::RealNow() < endsAt_;
}

std::vector<PlayedSound>& PlayedSounds() {
    return played;
}

}  // namespace quorvane
