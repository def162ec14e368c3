/*
 * Brings new battlers into a running battle: monsters from the enemy table, a copy of the caster,
 * a friend with derived stats, or a fallen comrade. Each way builds a battler and hands it to
 * `Join`, which lets `AllySummoning` place it and then pauses. `AllySummoning` is the one place
 * here that inserts into a side, so the size limit and the refresh of indexes and views are kept
 * there.
 */
#include "battle/skills/summons.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/clips.hpp"
#include "battle/gauges.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "data/localize.hpp"
#include "data/strings.hpp"
#include "data/tables.hpp"
#include "platform/log.hpp"

namespace quorvane::Battle {
namespace {

constexpr float SummonTime = 1.5F;
constexpr int RevivedHpPercent = 30;
constexpr std::string_view FriendNameKey = "내친구";

struct Summon {
    std::string_view code;
    std::string_view row;
    std::size_t position = AtFront;
    int count = 1;
    /// The row's name ends in the number that follows the "[" in the caster's name.
    bool tagged = false;
    // Without this flag an allied caster gets nothing from the code; in the table only "cover" has
    // it.
    bool alliesToo = false;
};

constexpr std::array Summons{
    Summon{.code = "mg", .row = "마력 골렘[", .tagged = true},
    Summon{.code = "imp", .row = "마력 임프[", .tagged = true},
    Summon{.code = "skel", .row = "되살아난 해골"},
    Summon{.code = "cover", .row = "장애물[", .alliesToo = true},
    Summon{.code = "dl", .row = "마법걸린 인형"},
    Summon{.code = "doom", .row = "둠"},
    Summon{.code = "dugg", .row = "거대 두꺼비["},
    Summon{.code = "ggok", .row = "꼭두각시[", .position = AtBack},
    Summon{.code = "wagat", .row = "차원문[", .position = AtBack},
    Summon{.code = "wabomb", .row = "차원 졸개[", .count = 9},
    Summon{.code = "waFF", .row = "차원 거대 괴수[", .count = 2},
};

std::optional<std::string> RowFor(const Summon& summon, const Battler& caster) {
    // An empty result makes `SummonByCode` end without a summon and without a pause.
    if (caster.isAlly && !summon.alliesToo) {
        return std::nullopt;
    }
    if (!summon.tagged) {
        return std::string(summon.row);
    }
    const std::vector<std::string> pieces = Split(caster.name, "[");
    // A caster whose name ends in "[3" calls the row "마력 골렘[3" with the code "mg". A name with no
    // "[" or with no number after it gives no row.
    const std::optional<int> tag = pieces.size() > 1 ? TryParseInt(pieces[1]) : std::nullopt;
    return tag ? std::optional(std::string(summon.row) + std::to_string(*tag)) : std::nullopt;
}

Routine Join(BattlerPtr self, BattlerPtr newcomer, std::size_t position) {
    // Has no result to check, so the pause below follows even when the side had no room.
    AllySummoning(*self, newcomer, position);
    co_await Pause(SummonTime);
}

/// The `code` that every summoned friend carries.
const std::string& FriendCode() {
    return BattleTables().variousDataDB.GetData("Fco");
}

/// The friend's stats are computed at level 0; it only wears the caster's level.
BattlerPtr MakeFriend(const Battler& caster) {
    Character character;
    // Only the client shows the name; a battle on other tables goes without the texts of the client.
    character.name = &BattleTables() == &GameTables() ? Localize::Get(FriendNameKey) : std::string(FriendNameKey);
    character.face = "friend";
    for (const BaseStatField& stat : BaseStatFields) {
        // Half the level, rounded down, is added to each stat: a caster at level 31 gives 15 on
        // top of its own values.
        character.*stat.value = Sum(caster.*stat.value, caster.level / 2);
    }
    BattlerPtr summoned = MakeBattler(character);
    summoned->SetAddBattler();
    summoned->level = caster.level;
    summoned->code = FriendCode();
    // Compares the finished stats, so it must follow `MakeBattler`. On a tie the basic attack
    // stays as it was.
    if (summoned->atk < summoned->matk) {
        summoned->basicAttack = Character::BasicAttackType::MagicHit;
    }
    return summoned;
}

}  // namespace

void AllySummoning(const Battler& self, const BattlerPtr& newcomer, std::size_t position) {
    View().PlaySound(Clip::Summon);
    // The sound has played by now, so it is heard even if nobody joins. The second test guards the
    // dereference of `state.enemy` below.
    if (OwnSide(self).size() >= MaxSideSize || (!self.isAlly && !state.enemy)) {
        return;
    }
    Battlers& side = self.isAlly ? state.ally : *state.enemy;
    // A position past the end becomes the end: on a side of three, anything above 3 inserts at 3.
    // Without this the iterator below would leave the list.
    position = std::min(position, side.size());
    side.insert(side.begin() + static_cast<std::ptrdiff_t>(position), newcomer);
    newcomer->isAlly = self.isAlly;
    // The indexes and the HP totals are refreshed after the insertion, so that they take in the
    // newcomer.
    SetBattlerIndex();
    SetTugOfWarMaxHp();
    View().InstantiateNewBattler(*newcomer, position);
    View().DestroyDeadBattlerObjects(SideOf(self));
    View().SetRoomInterval(SideOf(self));
}

CharacterPtr ReturnThisEnemyCharacter(std::string_view name) {
    const Tables& tables = BattleTables();
    // Asked first, so that an unknown name ends in a warning and a null, on which `SummonMonster`
    // does nothing.
    if (!tables.enemyDB.FindRow(name)) {
        Log::Warning("The enemy table has no row \"{}\"", name);
        return nullptr;
    }
    return EnemyDB::GetData(name, false, tables);
}

Routine SummonByCode(BattlerPtr self, std::string code) {
    const auto* summon = std::ranges::find(Summons, code, &Summon::code);
    const std::optional<std::string> row = summon != Summons.end() ? RowFor(*summon, *self) : std::nullopt;
    if (!row) {
        co_return;
    }
    // All but one are started and the last is awaited, so nine come together within one pause
    // instead of nine pauses in a row. The side limit is checked for each of them separately.
    for (int others = summon->count - 1; others > 0; --others) {
        Start(SummonMonster(self, *row, summon->position));
    }
    co_await SummonMonster(self, *row, summon->position);
}

Routine SummonMonster(BattlerPtr self, std::string name, std::size_t position) {
    if (const CharacterPtr character = ReturnThisEnemyCharacter(name)) {
        const BattlerPtr monster = MakeBattler(*character);
        monster->SetAddBattler();
        co_await Join(self, monster, position);
    }
}

Routine SummonCopy(BattlerPtr self) {
    const BattlerPtr copy = RemakeBattler(*self);
    copy->SetHp(self->hp);
    copy->SetMp(self->mp);
    // The pointers are copied and not the skills, so the caster and its copy share the same
    // `Skill` objects, running cooldowns included.
    copy->skillsData = self->skillsData;
    co_await Join(self, copy, AtBack);
}

Routine SummonFriend(BattlerPtr self) {
    co_await Join(self, MakeFriend(*self), AtBack);
}

Routine Resurrection(BattlerPtr self, BattlerPtr fallen) {
    const BattlerPtr revived = RemakeBattler(*fallen);
    // 1000 max HP gives 300. The MP, in contrast, is what the battler had when it fell.
    revived->SetHp(Share(revived->maxHp, RevivedHpPercent));
    revived->SetMp(fallen->mp);
    // Removes the old battler by pointer, so that the same one is not revived again. The view is
    // cleared before the new battler joins at the back.
    std::erase(DeadOfOwnSide(*self), fallen);
    View().DestroyDeadBattlerObjects(SideOf(*self));
    co_await Join(self, revived, AtBack);
}

bool IsSummonedFriend(const Battler& battler) {
    // Battlers without a code are ruled out before the table is asked.
    return !battler.code.empty() && battler.code == FriendCode();
}

}  // namespace quorvane::Battle
