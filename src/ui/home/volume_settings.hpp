#pragma once

// The two volumes, from 0 to 1, as the device preferences keep them. `Process` puts the stored value on its slider,
// whose handler is "MusicSetting.ValueChanged" or "SoundSetting.ValueChanged".

namespace quorvane::MusicSetting {
float Value();
void Process();
}  // namespace quorvane::MusicSetting

namespace quorvane::SoundSetting {
float Value();
void Process();
}  // namespace quorvane::SoundSetting
