/*
 * Queues sound effects to be played late in the frame, and fades one music track into the next.
 * Effects pass the quiet check into a shared list, which a component on a lasting scene object
 * empties into idle players, making more when all are busy. Music has a player of its own under
 * the same object, and the handle of the running change makes the volume setter and the end check
 * hold back until the new track has started.
 */
#include "ui/sound_manager.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <vector>

#include "battle/state.hpp"
#include "data/game.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "platform/shutdown.hpp"
#include "ui/home/volume_settings.hpp"

namespace quorvane::SoundManager {
namespace {

constexpr float SilentTimeScale = 10;
constexpr float FadeSeconds = 1;
constexpr float DelayedChangeSeconds = 3;

Node soundManager;
/// The one music player; empty until the first track starts.
Node bgm;
std::vector<AudioClip> sources;
Track currentTrack;
RoutineHandle pendingChange;
const ResetAtShutdown Reset{sources, currentTrack};

/// Makes the sliders feel even to the ear.
float OnVolumeCurve(float setting) {
    // A setting of 0.25 becomes 0.125, while 0 and 1 stay as they are.
    constexpr float Exponent = 1.5F;
    return std::pow(setting, Exponent);
}

float VolumeFactor(AudioClip clip) {
    constexpr float HighlyReduced = 0.2F;
    constexpr float Reduced = 0.5F;
    const std::string name = clip.Name();
    if (name == skillNameSwoosh) {
        return HighlyReduced;
    }
    return name == transitionClose || name == transitionOpen ? Reduced : 1;
}

bool IsQuiet() {
    return Game::simplifyMode || Game::powerSavingMode || Battle::state.skipping ||
           GameTime::Scale() >= SilentTimeScale || SoundSetting::Value() <= 0;
}

AudioSource& FreePlayer() {
    for (const Node child : soundManager.Children()) {
        // The music player is passed over even when it is silent, since an effect played on it
        // would take the track's place.
        if (auto& player = child.Get<AudioSource>(); child != bgm && !player.IsPlaying()) {
            return player;
        }
    }
    return Node::Create("Effect", soundManager).Add<AudioSource>();
}

class QueuePlayer : public Component {
public:
    void LateUpdate() override {
        for (const AudioClip clip : std::views::reverse(sources)) {
            AudioSource& player = FreePlayer();
            player.SetVolume(OnVolumeCurve(SoundSetting::Value()) * VolumeFactor(clip));
            player.Play(clip);
        }
        sources.clear();
    }
};

/// Made on first use and kept across scenes, so there is never a second.
Node Manager() {
    if (!soundManager) {
        soundManager = Node::Create("SoundManager");
        soundManager.KeepAcrossScenes();
        soundManager.Add<QueuePlayer>();
    }
    return soundManager;
}

Routine ChangeBGM(Track track, bool loop, bool delay) {
    if (bgm) {
        OffBGM();
        // The fade-out takes the first second of either wait, so a delayed change leaves two
        // seconds of silence before the track is replaced.
        co_await WaitSeconds{delay ? DelayedChangeSeconds : FadeSeconds};
    } else {
        bgm = Node::Create("BGM", soundManager);
    }
    auto& player = bgm.GetOrAdd<AudioSource>();
    player.SetLoop(loop);
    // The track starts silent so that the fade below can raise it.
    player.SetVolume(0);
    player.Play(AudioClip::Load("BGM/" + std::string{track.name}));
    ReturnVolumeBGM();
}

const Handlers SoundHandlers{{"ClickSound.Sound", Click}, {"ClickSound.BackSound", Back}};

}  // namespace

void Add(std::string_view name) {
    // Checked before loading, so a quiet mode does not load a clip that would be dropped.
    if (!IsQuiet()) {
        Add(LoadAudioClip(name));
    }
}

void Add(AudioClip clip) {
    if (clip && !IsQuiet() && std::ranges::find(sources, clip) == sources.end()) {
        Manager();
        sources.push_back(clip);
    }
}

AudioClip LoadAudioClip(std::string_view name) {
    return AudioClip::Load("Sound/" + std::string{name});
}

void LoadAndAdd(std::string_view name) {
    Add(name);
}

void Click() {
    Add(click);
}

void Error() {
    Add(error);
}

void Ok() {
    Add(ok);
}

void OkLight() {
    Add(ok);
}

void Enter() {
    Add(enter);
}

void Select() {
    Add(select);
}

void PageClick() {
    Add(pageClick);
}

void Back() {
    Add(back);
}

void Open() {
    Add(openFlip);
}

void BGM(Track track, bool loop, bool delay) {
    currentTrack = track;
    // Without this, an older change still waiting would wake up and start its own track over the
    // newer one.
    pendingChange.Stop();
    pendingChange = Manager().Start(ChangeBGM(track, loop, delay));
}

void OffBGM() {
    Tween::Volume(bgm, 0, FadeSeconds);
}

void ReturnVolumeBGM() {
    Tween::Volume(bgm, OnVolumeCurve(MusicSetting::Value()), FadeSeconds);
}

void SetBgmVolume(float volume) {
    // A track on its way out must not come back.
    if (!pendingChange.IsRunning()) {
        Tween::Volume(bgm, volume, 0);
    }
}

Track CurrentBgm() {
    return currentTrack;
}

bool HasBgmEnded() {
    // While a change is pending, the old track may run out by itself, which must not count as the
    // end.
    return bgm && !pendingChange.IsRunning() && !bgm.Get<AudioSource>().IsPlaying();
}

void Clear() {
    soundManager.Hide().Destroy();
    soundManager = bgm = {};
    sources.clear();
    currentTrack = {};
}

}  // namespace quorvane::SoundManager
