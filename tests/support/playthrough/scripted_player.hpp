#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/headless.hpp"
#include "data/player_data.hpp"
#include "platform/clock.hpp"
#include "protocol/blocking_client.hpp"
#include "server/backend.hpp"

/// A new player who plays the game a few hours a day through the real server functions, with every fight played out
/// by the battle engine. It buys no packs, watches the stand-in ads and takes the free and gold offers.
namespace quorvane::playthrough {

/// Where the player stands at the end of a day.
struct DayLine {
    int day = 0;
    std::vector<int> topLevels;  // the three highest, highest first
    int characters = 0;
    int stage = 0;
    int boss = 0;
    int quest = 0;
    int gold = 0;
    /// The party's worn weapons and armour on average, and its awakening.
    int gearGrade = 0;
    int gearUpgrade = 0;
    int awaken = 0;
    int battles = 0;
    int wins = 0;
    /// Battles of the day by mode: fought, won.
    std::map<std::string, std::pair<int, int>> fights;
    /// Modes used for the first time that day.
    std::vector<std::string> opened;
};

class ScriptedPlayer {
public:
    /// The back end must have the computer-run accounts, and the game's tables must be in `Game::tables`.
    ScriptedPlayer(std::shared_ptr<server::Backend> backend, VirtualClock& clock);

    /// Comes back on a new day.
    void StartDay();
    /// Plays until `seconds` of the player's time have gone.
    void Play(double seconds);

    [[nodiscard]] DayLine Summary(int day) const;
    [[nodiscard]] const PlayerData& Data() const { return data_; }
    /// Every mode that has been played at least once.
    [[nodiscard]] const std::set<std::string>& ModesUsed() const { return modesUsed_; }
    /// Calls that the back end rejected as malformed or failed on; a sensible player never sends one.
    [[nodiscard]] const std::vector<std::string>& Faults() const { return faults_; }
    [[nodiscard]] int Battles() const { return battles_; }

private:
    // The session: calls, the record, and the player's time.
    bool Call(std::string_view name, const std::string& parameter = {});
    /// Claims for the last battle fought, with its proof.
    bool Claim(std::string_view name, const std::string& parameter);
    void Reload();
    void Spend(double seconds);
    [[nodiscard]] bool HasTime() const { return timeLeft_ > 0; }
    [[nodiscard]] int Count(std::string_view code) const;
    void Used(const std::string& mode);

    // Growth: growth.cpp
    void CreateCharacters();
    void Develop();
    /// Develops one character, whose gear may take `share` of the gold.
    void DevelopCharacter(int index, std::int64_t share);
    /// What is left of the character's share.
    [[nodiscard]] std::int64_t Purse() const;
    void LearnSkills(int index);
    void SortDrops();
    void Dress(int index);
    void Upgrade(int index);
    void UpgradeAccessories(int index);
    void DressJewels(int index);
    void UseItems();
    void Feed(int index);
    void UseScrolls();
    [[nodiscard]] std::optional<std::string> PieceToBuy(const std::string& line, int wornGrade, bool isAccessory) const;
    bool Obtain(const std::string& code, std::int64_t count, std::int64_t spare);
    [[nodiscard]] std::int64_t Price(const std::string& code, std::int64_t count, int depth = 0) const;

    // Claims: claims.cpp
    void ClaimEverything();
    void DailyChores();
    void TakeOffers();

    // Battles: battles.cpp
    /// Has the server fix the battle, then plays it from the server's seed. A battle that the server does not let begin
    /// is lost.
    Battle::MatchResult Fight(const std::vector<int>& party, BattleType type, const std::string& target = {});
    [[nodiscard]] std::vector<int> Party(std::size_t size) const;
    [[nodiscard]] std::string PartyText(const std::vector<int>& party) const;
    bool PlayStage(int stage);
    /// Whether the battle of that name is worth a try today, and a note when it was lost.
    [[nodiscard]] bool MayTry(const std::string& battle) const { return !lostToday_.contains(battle); }
    bool Won(const Battle::MatchResult& result, const std::string& battle);
    void PlayStages();
    void PlayBosses();
    void PlayRaids();
    void PlayDungeons();
    void PlayLabyrinth();
    void PlayArena();
    bool FightRival(const std::vector<int>& party);
    bool FightOpponent(const std::vector<int>& party);
    void PlayTower();

    std::shared_ptr<server::Backend> backend_;
    VirtualClock& clock_;
    BlockingClient client_;
    PlayerData data_;
    request::BattleProof lastProof_;
    double timeLeft_ = 0;
    int battles_ = 0;
    int wins_ = 0;
    int stageLosses_ = 0;
    /// The gold that the character being developed may spend, and the gold when it began.
    std::int64_t purse_ = 0;
    std::int64_t purseFrom_ = 0;
    /// The stage that the party repeats between tries of the next; it steps down when it is lost.
    int farmStage_ = 1;
    /// What has been lost today is not tried again until tomorrow.
    std::set<std::string> lostToday_;
    int towerDay_ = -1;
    int day_ = 0;
    std::set<std::string> modesUsed_;
    std::vector<std::string> openedToday_;
    std::map<std::string, std::pair<int, int>> fightsToday_;
    std::vector<std::string> faults_;
};

/// A new world with its computer-run accounts and one scripted player, two hours a day from 18:00 UTC.
class Playthrough {
public:
    static constexpr double SecondsADay = 2 * 60 * 60;

    Playthrough();

    /// Starts the next day and plays `seconds` of it; `Go on` plays more of the same day.
    DayLine PlayDay(double seconds = SecondsADay);
    DayLine GoOn(double seconds);
    ScriptedPlayer& Player() { return player_; }

private:
    VirtualClock clock_;
    std::shared_ptr<server::Backend> backend_;
    ScriptedPlayer player_;
    int day_ = 0;
};

}  // namespace quorvane::playthrough
