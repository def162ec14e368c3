#pragma once

#include <string_view>

#include "engine/audio/audio_clip.hpp"

/// Every sound goes through here: `SoundManager::Add(SoundManager::hit1)`. sounds.inc lists the roles.
namespace quorvane::SoundManager {

/// A piece of music, by its file name.
struct Track {
    std::string_view name;

    friend bool operator==(Track, Track) = default;
};

#define EFFECT(role, file) inline constexpr std::string_view role = file;
#define TRACK(role, file) inline constexpr Track role{file};
#include "ui/sounds.inc"
#undef EFFECT
#undef TRACK

/// Plays an effect late in this frame, once however often it is asked for. The quiet modes drop it.
void Add(std::string_view name);
void Add(AudioClip clip);
AudioClip LoadAudioClip(std::string_view name);
void LoadAndAdd(std::string_view name);

void Click();
void Error();
void Ok();
void OkLight();
void Enter();
void Select();
void PageClick();
void Back();
void Open();

/// Fades the music out, pauses for two seconds if `delay`, and fades the track in. It cancels a pending change.
void BGM(Track track, bool loop = false, bool delay = false);
/// Fades the music to silence; it runs on.
void OffBGM();
/// Fades it back to the player's volume.
void ReturnVolumeBGM();
/// Sets the volume of the running track at once.
void SetBgmVolume(float volume);
/// The track last asked for; its name is empty before the first.
Track CurrentBgm();
/// Whether a track has played to its end and no other is on its way.
bool HasBgmEnded();

/// Silences and forgets everything.
void Clear();

}  // namespace quorvane::SoundManager
