#include "battle/headless.hpp"

#include <stdexcept>
#include <utility>

#include "battle/battle_view.hpp"
#include "battle/endings.hpp"
#include "battle/pacing.hpp"
#include "engine/routines/scheduler.hpp"

namespace quorvane::Battle {
namespace {

/// Puts the battle of this thread aside, with its routines and view, and gives it back at the end.
class BattleAside {
public:
    BattleAside()
        : saved_(std::exchange(state, State{})),
          replacedScheduler_(UseScheduler(&scheduler_)),
          replacedView_(SetView(nullptr)) {}
    BattleAside(const BattleAside&) = delete;
    BattleAside& operator=(const BattleAside&) = delete;
    BattleAside(BattleAside&&) = delete;
    BattleAside& operator=(BattleAside&&) = delete;
    ~BattleAside() {
        // The routines end while the state that they know is still theirs.
        scheduler_.Reset();
        state = std::move(saved_);
        UseScheduler(replacedScheduler_);
        SetView(replacedView_);
    }

private:
    State saved_;
    Scheduler scheduler_;
    Scheduler* replacedScheduler_;
    BattleView* replacedView_;
};

/// Takes the place of a view for one match, and keeps its score.
class Referee final : public BattleView {
public:
    Referee() : replaced_(SetView(this)) {}
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    Referee(Referee&&) = delete;
    Referee& operator=(Referee&&) = delete;
    ~Referee() override { SetView(replaced_); }

    void SetActing(Battler& /*battler*/, bool acting) override { result_.actions += acting ? 1 : 0; }

    MatchResult Play(Match match, const Inputs& inputs) {
        state.battleType = match.type;
        state.enemyCharacters = std::move(match.waves);
        Process({.party = std::move(match.party),
                 .onEnd = [this](Outcome outcome) { result_.outcome = result_.outcome.value_or(outcome); },
                 .seed = match.seed,
                 .tables = match.tables});
        const State& battle = state;
        auto next = inputs.begin();
        while (!result_.outcome && result_.seconds < match.timeLimit) {
            for (; next != inputs.end() && next->step <= battle.step; ++next) {
                Order(next->command, next->value);
            }
            Step();
            result_.seconds = static_cast<float>(battle.step) / StepsASecond;
        }
        result_.steps = state.step;
        result_.towerRecord = state.towerRecord;
        result_.towerLevel = state.towerLevel;
        result_.inputsPastEnd = next != inputs.end();
        result_.fingerprint = Fingerprint();
        return result_;
    }

private:
    BattleView* replaced_;
    MatchResult result_;
};

/// Takes the inputs by value, because they may be those of this thread's battle, which is about to be put aside.
MatchResult PlayAside(Match match, Inputs inputs) {
    const BattleAside aside;
    return Referee{}.Play(std::move(match), inputs);
}

}  // namespace

MatchResult Replay(Match match, const Inputs& inputs) {
    if (match.tables == nullptr) {
        throw std::invalid_argument("A match needs the tables that it is to read");
    }
    return PlayAside(std::move(match), inputs);
}

MatchResult PlayBattle(Match match) {
    return Replay(std::move(match), {});
}

std::uint64_t Fingerprint() {
    return state.ended ? state.endFingerprint : HashOfState();
}

}  // namespace quorvane::Battle
