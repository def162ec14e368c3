/*
 * Checks sounds by the record that PlayedSounds keeps of what was started, with its path and
 * volume. Each test clears the record once the game is in the state it needs, lets frames or
 * seconds pass, and compares what was added. Effects are queued and started by later frames, so a
 * check straight after Add would find nothing.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "data/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/widgets/slider.hpp"
#include "journeys/shell_journey.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using namespace Objects;
using testing::ElementsAre;

// Keeps the order of playing, and leaves out effects that happen to sound between the music
// tracks.
std::vector<std::string> PlayedUnder(std::string_view folder) {
    std::vector<std::string> paths;
    for (const PlayedSound& sound : PlayedSounds()) {
        if (sound.path.starts_with(folder)) {
            paths.push_back(sound.path);
        }
    }
    return paths;
}

TEST_F(Shell, EveryRoleAndTrackHasItsClip) {
// The included list calls EFFECT and TRACK once for each entry, so both must be defined before it.
// Here each entry turns into a check that its file loads, and a failure names the role.
#define EFFECT(role, file) EXPECT_TRUE(SoundManager::LoadAudioClip(file)) << #role;
#define TRACK(role, file) EXPECT_TRUE(AudioClip::Load("BGM/" file)) << #role;
#include "ui/sounds.inc"
#undef EFFECT
#undef TRACK
}

TEST_F(Shell, EffectsPlayOnceAFrameAtTheStoredVolume) {
    soundSlider.Get<Slider>().SetValue(0.5F);
    // The restart shows that the volume comes from storage and not from the slider just moved.
    Restart();
    PlayedSounds().clear();
    for (int hit = 0; hit < 10; ++hit) {
        SoundManager::Add(SoundManager::hit1);
    }
    SoundManager::Add(SoundManager::skillNameSwoosh);
    Frames(2);
    // Ten hits in one frame count as one sound, and the swoosh is the second.
    ASSERT_EQ(PlayedSounds().size(), 2U);
    // At the same slider position a hit plays at about a fifth of the swoosh's volume.
    EXPECT_NEAR(PlayedSounds()[0].volume, 0.071, 0.001);
    EXPECT_NEAR(PlayedSounds()[1].volume, 0.354, 0.001);

    // Power saving and a slider at zero each silence an effect on their own, so the count stays at
    // 2.
    Game::powerSavingMode = true;
    SoundManager::Click();
    Game::powerSavingMode = false;
    soundSlider.Get<Slider>().SetValue(0);
    SoundManager::Ok();
    Frames(2);
    EXPECT_EQ(PlayedSounds().size(), 2U);
}

TEST_F(Shell, NewerMusicCancelsThePendingChangeAndTheMenuTracksAlternate) {
    SoundManager::BGM(SoundManager::mainBgm);
    Advance(2);
    PlayedSounds().clear();
    SoundManager::BGM(SoundManager::stageBattleBgm, false, true);
    Advance(Settled);
    // Asks for the menu music while the change to the battle track is still pending, so the battle
    // track must never appear in the record.
    SoundManager::BGM(SoundManager::menuBgm);
    Advance(4);
    EXPECT_THAT(PlayedUnder("BGM/"), ElementsAre("BGM/Still beautiful"));

    // Stopping the source stands for a track that has run out, after which the other menu track
    // has to start by itself.
    Named("SoundManager/BGM").Get<AudioSource>().Stop();
    Advance(4);
    EXPECT_THAT(PlayedUnder("BGM/"), ElementsAre("BGM/Still beautiful", "BGM/Melodic waves village"));
    EXPECT_EQ(Named("SoundManager/BGM").Get<AudioSource>().Volume(), 1);
}

}  // namespace
}  // namespace quorvane
