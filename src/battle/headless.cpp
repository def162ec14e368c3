#include "battle/headless.hpp"

#include <utility>

#include "battle/battle_view.hpp"
#include "battle/pacing.hpp"

namespace quorvane::Battle {
namespace {

constexpr float FramesPerSecond = 60;

/// Takes the place of the game's view for one match, and keeps its score.
class Referee final : public BattleView {
public:
    Referee() : replaced_(SetView(this)) {}
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    Referee(Referee&&) = delete;
    Referee& operator=(Referee&&) = delete;
    ~Referee() override {
        StopRoutines();
        state.battling = false;
        state.isAct = false;
        state.onEnd = nullptr;
        SetView(replaced_);
    }

    void SetActing(Battler& /*battler*/, bool acting) override { result_.actions += acting ? 1 : 0; }

    MatchResult Play(Match match) {
        state = State{};
        state.battleType = match.type;
        state.enemyCharacters = std::move(match.waves);
        Process({.party = std::move(match.party), .onEnd = [this](Outcome outcome) { result_.outcome = outcome; }});
        for (int frame = 1; !result_.outcome && result_.seconds < match.timeLimit; ++frame) {
            Update(1 / FramesPerSecond);
            result_.seconds = static_cast<float>(frame) / FramesPerSecond;
        }
        return result_;
    }

private:
    BattleView* replaced_;
    MatchResult result_;
};

}  // namespace

MatchResult PlayBattle(Match match) {
    return Referee{}.Play(std::move(match));
}

}  // namespace quorvane::Battle
