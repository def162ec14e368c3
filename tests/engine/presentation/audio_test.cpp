/*
 * Checks the lengths of clips, the course of playback and the behaviour without a sound device. A
 * virtual clock stands in for waiting, so passing seconds costs no real time, and the record of
 * played sounds is compared at the end.
 */
#include <cstdlib>

#include "engine/audio/audio_source.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/tween/tween.hpp"
#include "platform/clock.hpp"
#include "presentation_test.hpp"

namespace quorvane {
namespace {

using Audio = PresentationTest;

TEST_F(Audio, ClipsKnowTheirLength) {
    EXPECT_FLOAT_EQ(AudioClip::Load("Sound/probe").Length(), 0.25F);
    EXPECT_FLOAT_EQ(AudioClip::Load("BGM/probe").Length(), 1.5F);
    EXPECT_FALSE(AudioClip::Load("Sound/absent"));
    EXPECT_FALSE(AudioClip::Load("../audio/Sound/probe"));
}

TEST_F(Audio, PlayingFollowsTheClipInRealTimeUnderTheVirtualClock) {
    const VirtualClock clock{UtcTime{}};
    // Shows that sound ignores the game's speed: at 4 times, a clip of 1.5 s would end after 0.375
    // s, yet it still plays at 1.4 s and has ended at 1.6 s.
    GameTime::SetScale(4);
    const Node node = Node::Create("player");
    auto& source = node.Add<AudioSource>();
    source.SetVolume(0.5F);
    source.Play(AudioClip::Load("BGM/probe"));
    Tween::Volume(node, 1, 1);
    Pass(1.4F);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(node.Clone().Get<AudioSource>().IsPlaying());
    EXPECT_EQ(source.Volume(), 1);
    Pass(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play(AudioClip::Load("Sound/probe"));
    Pass(1);
    EXPECT_TRUE(source.IsPlaying());
    node.Hide();
    EXPECT_FALSE(source.IsPlaying());
    // The volume is the one at the call of Play: 0.5 before the tween, 1 after it.
    EXPECT_THAT(PlayedSounds(),
                testing::ElementsAre(testing::FieldsAre("BGM/probe", 0.5F), testing::FieldsAre("Sound/probe", 1.0F)));
}

TEST_F(Audio, MoreSoundsThanChannelsAndAMissingDeviceAreNoErrors) {
    for (const char* driver : {"dummy", "none-such"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        for (int count = 0; count < 40; ++count) {
            auto& source = Node::Create("player").Add<AudioSource>();
            source.Play(AudioClip::Load(count % 10 == 0 ? "BGM/probe" : "Sound/probe"));
            source.SetVolume(0.5F);
        }
        EXPECT_EQ(log.Take("no sound"), driver == std::string("none-such"));
        // Shut down within the loop, so that the next driver name is read when sound starts again.
        FrameLoop::Shutdown();
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace quorvane
