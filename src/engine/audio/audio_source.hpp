#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// Plays one clip at a time, in real time. Hiding or destroying its object silences it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    /// The copy is silent.
    AudioSource(const AudioSource& other)
        : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_) {}

    /// Stops the old clip.
    void SetClip(AudioClip clip);
    [[nodiscard]] float Volume() const { return volume_; }
    /// From 0 to 1; it takes effect at once.
    void SetVolume(float volume);
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    /// From the start. Without a clip, or on a hidden object, it does nothing.
    void Play();
    void Play(AudioClip clip);
    void Stop();
    /// Follows the clip's length, also where nothing can be heard.
    [[nodiscard]] bool IsPlaying() const;

    void OnHide() override { Stop(); }

private:
    AudioClip clip_;
    float volume_ = 1;
    bool loop_ = false;
    Mixer::Voice voice_ = Mixer::Voice::None;
    double endsAt_ = 0;
};

struct PlayedSound {
    std::string path;
    float volume = 1;
};

/// What has been played under the virtual clock, oldest first. Tests read it and may clear it.
std::vector<PlayedSound>& PlayedSounds();

}  // namespace quorvane
