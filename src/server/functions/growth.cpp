// What a player buys for one character. Each function names it by its place in the roster.

#include "data/growth.hpp"

#include "data/character_rules.hpp"
#include "data/unlock_contents.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

// For functions whose whole parameter is the roster place. Those with several fields split them
// and call CharacterAt themselves.
Character& NamedCharacter(Call& call) {
    return call.player.CharacterAt(call.parameter.Integer());
}

Answer UseFruit(Call& call, const CharacterRules::Fruit& fruit) {
    // The fruit points to the member that it raises, so one function serves the whole table. The
    // reference makes the increment below act on the character itself.
    int& eaten = NamedCharacter(call).*fruit.raises;
    call.player.Spend(fruit.itemCode, 1);
    // Tested after the fruit is spent, so a refusal here has to undo the spending. With a cap of
    // 5, an eaten count of 4 passes and becomes 5, and the next fruit is refused.
    Require(eaten < fruit.cap, Reason::CantUseMore);
    ++eaten;
    return Done().Reload();
}

const Registration FruitFunctions{[](Registry& registry) {
    for (const CharacterRules::Fruit& fruit : CharacterRules::Fruits) {
        // Captured by reference, so the entries of CharacterRules::Fruits must live as long as the
        // registered functions do.
        registry.Add(std::string{fruit.function}, [&fruit](Call& call) { return UseFruit(call, fruit); });
    }
}};

/// Only takes the gold. The client resets the stats and saves them, and a reload before that would undo it.
Answer InitStatPurchaseMoney(Call& call) {
    call.player.Spend(Resource::Gold, CharacterRules::StatResetPrice);
    return Done();
}
SERVER_FUNCTION(InitStatPurchaseMoney);

Answer UseCreateStone(Call& call) {
    Character& character = NamedCharacter(call);
    // The flag makes this a single use for each character; a second stone is refused before it is
    // spent.
    Require(!character.isCreateStone && UnlockContents::CheckUnlockPromotion(call.player.Data(), call.tables));
    call.player.Spend("createStone", 1);
    character.isCreateStone = true;
    return Done().Reload();
}
SERVER_FUNCTION(UseCreateStone);

// Class and race changes share this one price. Both call it after their own checks and before they
// touch the character.
void PayForChange(Call& call) {
    call.player.Spend(Resource::Crystal, call.content.Int("ChangeClassCrystalCost"));
}

Answer ChangeClass(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 2);
    Character& character = call.player.CharacterAt(fields[0].Integer());
    const auto mainClass = fields[1].Member<Skill::Class>();
    // Naming the present class is refused, so that crystals are not paid for no change.
    Require(IsPlayerClass(mainClass) && mainClass != character.mainClass);
    PayForChange(call);
    character.mainClass = mainClass;
    // Runs once the new class is in place, so this and the basic attack check below both see the
    // new class, not the old one.
    character.InitSkillPoint();
    if (Calculator::CheckBasicAttackHeal(character)) {
        character.basicAttack = Character::BasicAttackType::NormalHit;
    }
    return Done();
}
SERVER_FUNCTION(ChangeClass);

Answer ChangeRace(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 2);
    Character& character = call.player.CharacterAt(fields[0].Integer());
    const auto race = fields[1].Member<Character::Race>();
    // None is a member of the enum and may therefore be read from the field, so it is ruled out by
    // name.
    Require(race != Character::Race::None && race != character.race);
    PayForChange(call);
    character.race = race;
    return Done();
}
SERVER_FUNCTION(ChangeRace);

Answer Awaken(Call& call) {
    Character& character = NamedCharacter(call);
    Require(UnlockContents::CheckUnlockAwaken(call.player.Data(), call.tables));
    Require(character.awaken < Character::MaxAwaken, Reason::CantUseMore);
    // The present level picks the stone: awakening from 0 costs entry 0, from 1 entry 1. So the
    // stone must be spent before the level is raised, and the list needs an entry for each level
    // below MaxAwaken; at() throws if one is absent.
    call.player.Spend(CharacterRules::AwakenStones.at(static_cast<std::size_t>(character.awaken)), 1);
    ++character.awaken;
    return Done().Line("awkSuccess").Reload();
}
SERVER_FUNCTION(Awaken);

/// The table adds the experience talents, which the general roll leaves out.
Talent DrawTalent(const Content& content) {
    // A key that names no talent stands for the general roll, so that row's weight is the chance
    // of leaving the choice to RandomTalent.
    const std::optional<Talent> listed = ParseEnum<Talent>(content.DrawRow("TalentDraw", "weight").Key());
    return listed ? *listed : Calculator::RandomTalent();
}

Answer RollTalents(Call& call) {
    Character& character = NamedCharacter(call);
    const int slots = CharacterRules::OpenTalentSlots(character.level, call.tables);
    // A character whose level opens no slot is refused before the fruit and the gold are taken.
    Require(slots > 0);
    call.player.Spend("talentFruit", 1);
    call.player.Spend(Resource::Gold, CharacterRules::TalentRollPrice(slots, call.tables));

    // A talent held twice would count once, so no slot repeats another.
    character.talentList.clear();
    // A repeat is dropped and drawn again: for three slots, the draws A, A, B, C fill them in four
    // passes. The loop ends only if at least as many different talents can be drawn as there are
    // slots. The old talents are already cleared, so they may come up again.
    while (std::ssize(character.talentList) < slots) {
        if (const Talent talent = DrawTalent(call.content); !character.HasTalent(talent)) {
            character.talentList.push_back(talent);
        }
    }
    return Done();
}
SERVER_FUNCTION(RollTalents);

/// "index/kind/count/price/gold"; the last two are the client's own figures and are ignored.
Answer UseExpScroll(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 5);
    Character& character = call.player.CharacterAt(fields[0].Integer());
    const int kind = fields[1].Integer(1, CharacterRules::ScrollKinds);
    // The minimum of 1 keeps a zero or negative count from reaching the spending and the
    // experience below.
    const int count = fields[2].Integer(1);
    Require(character.level < Character::MaxLevel, Reason::CantUseMore);
    call.player.Spend(CharacterRules::ScrollItemCode(kind), count);
    call.player.Spend(Resource::Gold, CharacterRules::ScrollGold(kind, count, call.tables));
    // ScrollExp is worked out in full from the character as it stands before GainExp changes it,
    // for the whole count at once.
    GainExp(character, CharacterRules::ScrollExp(character, kind, count, call.tables));
    return Done().Reload();
}
SERVER_FUNCTION(UseExpScroll);

}  // namespace
}  // namespace quorvane::server
