#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"

namespace quorvane {
namespace {

constexpr float ShortestTrackSeconds = 60;
/// A click lasts some 40 ms; less than this is an empty file.
constexpr float ShortestEffectSeconds = 0.01F;

/// The sound list of the game, read as text: the screens' layer is out of this program's reach.
std::string SoundList() {
    const std::ifstream file{std::string{QUORVANE_TESTS_FOLDER} + "/../src/ui/sounds.inc"};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Sound, EveryRoleHasAClipAndEveryTrackPlaysAMinute) {
    const std::string list = SoundList();
    const std::regex entry{R"re((EFFECT|TRACK)\((\w+), "([^"]+)"\))re"};
    int entries = 0;
    for (auto match = std::sregex_iterator(list.begin(), list.end(), entry); match != std::sregex_iterator();
         ++match, ++entries) {
        const bool isTrack = (*match)[1] == "TRACK";
        const AudioClip clip = AudioClip::Load((isTrack ? "BGM/" : "Sound/") + (*match)[3].str());
        ASSERT_TRUE(clip) << (*match)[2];
        EXPECT_GE(clip.Length(), isTrack ? ShortestTrackSeconds : ShortestEffectSeconds) << (*match)[2];
    }
    EXPECT_GT(entries, 100) << "the list was not found or not read";
}

}  // namespace
}  // namespace quorvane
