/*
 * Ties two sliders to two stored volumes. The preferences hold the only copy: a moved slider
 * writes there, and `Value` and `Process` read from there.
 */
#include "ui/home/volume_settings.hpp"

#include <algorithm>

#include "engine/scene/registry.hpp"
#include "engine/widgets/slider.hpp"
#include "platform/preferences.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr std::string_view MusicKey = "music";
constexpr std::string_view SoundKey = "sound";

float StoredVolume(std::string_view key) {
    // A key not yet stored counts as full volume; a stored 1.4 comes back as 1.
    return std::clamp(Preferences::GetFloat(key, 1), 0.0F, 1.0F);
}

void MusicValueChanged(Node slider) {
    Preferences::SetFloat(MusicKey, slider.Get<Slider>().Value());
    // Reads back what was just stored, so the music gets the clamped value.
    SoundManager::SetBgmVolume(MusicSetting::Value());
}

void SoundValueChanged(Node slider) {
    Preferences::SetFloat(SoundKey, slider.Get<Slider>().Value());
}

const Handlers VolumeHandlers{
    {"MusicSetting.ValueChanged", MusicValueChanged},
    {"SoundSetting.ValueChanged", SoundValueChanged},
};

}  // namespace

float MusicSetting::Value() {
    return StoredVolume(MusicKey);
}

void MusicSetting::Process() {
    // Set silently, so that filling the slider does not run its handler.
    Objects::musicSlider.Get<Slider>().SetValueSilently(Value());
}

float SoundSetting::Value() {
    return StoredVolume(SoundKey);
}

void SoundSetting::Process() {
    Objects::soundSlider.Get<Slider>().SetValueSilently(Value());
}

}  // namespace quorvane
