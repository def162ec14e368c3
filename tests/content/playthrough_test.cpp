// The first days of the scripted player: the pace of the opening, played through the real server and battles.
// The whole way is `playthrough_bench`.

#include <gmock/gmock.h>

#include "content/playing_content.hpp"
#include "platform/random.hpp"
#include "support/log_watch.hpp"
#include "support/playthrough/scripted_player.hpp"

namespace quorvane::playthrough {
namespace {

using testing::IsSupersetOf;

constexpr int FirstHourStages = 10;

// Runs the scripted player on the content tables with a fixed seed. The base SetUp has to be
// called from here, as this override replaces it and the game would otherwise lack its tables.
class FirstDays : public PlayingContent {
protected:
    void SetUp() override {
        PlayingContent::SetUp();
        // The same seed gives each run the same starting point for its random numbers, which the
        // bounds below rely on.
        SeedRandom(1);
    }

    LogWatch log;
};

TEST_F(FirstDays, OpenTheGameAtItsIntendedPace) {
    Playthrough playthrough;
    // The first day is played in two halves so that the state midway can be checked; the same
    // Playthrough object then carries on into the second day.
    const DayLine hour = playthrough.PlayDay(Playthrough::SecondsADay / 2);
    EXPECT_GE(hour.stage, FirstHourStages);
    EXPECT_GE(hour.characters, 3) << "the classes of stages 2 and 4";

    const DayLine first = playthrough.GoOn(Playthrough::SecondsADay / 2);
    EXPECT_GE(first.stage, Tunable("stg3max")) << "the first day ends past the third group";
    const DayLine second = playthrough.PlayDay();
    EXPECT_GT(second.stage, first.stage);
    EXPECT_GT(second.quest, first.quest);
    EXPECT_EQ(second.characters, 5);
    EXPECT_GE(second.topLevels.back(), 20) << "awakening opens";
    EXPECT_THAT(
        playthrough.Player().ModesUsed(),
        IsSupersetOf({"stages", "boss stages", "equipment", "crafting", "upgrade", "daily ticket", "daily quests",
                      "jewel dungeon", "experience dungeon", "gold dungeon", "special shop", "promotion"}));
    EXPECT_THAT(playthrough.Player().Faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace quorvane::playthrough
