// The countdowns to the next arena key and the next labyrinth key.

#include "modes/key_timers.hpp"

#include <algorithm>

#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "modes/arena/arena_panel.hpp"
#include "modes/labyrinth/labyrinth.hpp"

namespace quorvane {
namespace {

struct KeyKind {
    int PlayerData::* count;
    int PlayerData::* cap;
    UtcTime PlayerData::* next;
    const char* timePattern;
    /// The tunable value that holds the minutes between two keys.
    std::string_view interval;
    void (*showCount)();
};

constexpr KeyKind ArenaKeys{
    &PlayerData::arenaKey,   &PlayerData::arenaKeyMax,     &PlayerData::arenaKeyRechargeTime, "%M:%S",
    "arenaRechargeInterval", ArenaPanel::ShowArenaKeyCount};
constexpr KeyKind LabyrinthKeys{
    &PlayerData::labyrinthKey, &PlayerData::labyrinthKeyMax,      &PlayerData::labyrinthKeyRechargeTime, "%H:%M:%S",
    "labyKeyRechargeInterval", Labyrinth::RenderLabyrinthKeyCount};

/// On a text. When the time is up it adds one key in memory; the next reload brings the server's count.
template <const KeyKind& Kind>
class RechargeTime : public Component {
public:
    void Update() override {
        PlayerData& player = *Game::player;
        if (player.*Kind.count >= player.*Kind.cap) {
            Owner().SetText("MAX");
            return;
        }
        const UtcTime now = Clock::UtcNow();
        const UtcTime::duration remaining = std::max(player.*Kind.next, now) - now;
        Owner().SetText(FormatTime(UtcTime{remaining}, Kind.timePattern));
        if (remaining == UtcTime::duration::zero()) {
            ++(player.*Kind.count);
            player.*Kind.next = now + std::chrono::minutes{Calculator::GetIntVariousData(Kind.interval)};
            Kind.showCount();
        }
    }
};

const ComponentType<RechargeTime<ArenaKeys>> ArenaTimerType{"RenderArenaRechargeTime"};
const ComponentType<RechargeTime<LabyrinthKeys>> LabyrinthTimerType{"RenderLabyrinthKeyRechargeTime"};

}  // namespace

std::string KeyCountText(int count, int cap) {
    return Calculator::PointWrite(count) + " / " + Calculator::PointWrite(cap);
}

}  // namespace quorvane
