// Making, saving and deleting characters.

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/character_rules.hpp"
#include "data/growth.hpp"
#include "data/naming.hpp"
#include "data/skill_rules.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

using SkillRules::MostClasses;
using SkillRules::TopTier;

/// Far above any budget, and low enough for the six stats to be added up.
constexpr int MostStatPoints = 100'000;

/// A character is named after the account or at random, so either rule will do.
bool IsFitFirstName(std::string_view name) {
    // Both rules answer with an empty text when they have no objection.
    return AccountNameRefusal(name).empty() || CharacterRules::NameRefusal(name).empty();
}

/// "name/Race/Class/True|False"; the tutorial's first character comes without the creation-stone flag.
Answer NewUserData(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/');
    Validate(fields.size() == 3 || fields.size() == 4, "a new character needs a name, a race and a class");
    const std::string name{Trim(fields[0].Text())};
    const auto race = fields[1].Member<Character::Race>();
    const auto mainClass = fields[2].Member<Skill::Class>();
    // The size is tested first because the tutorial's form has no fourth field to read.
    const bool withStone = fields.size() == 4 && fields[3].Boolean();

    const PlayerData& player = call.player.Data();
    // The form with three fields is accepted only while the roster is empty, so it cannot be used
    // for a second character.
    Require(fields.size() == 4 || player.characters.empty());
    Require(player.characters.size() < CharacterRules::MaxCharacters);
    Require(IsFitFirstName(name) && race != Character::Race::None);
    Require(CharacterRules::CanCreateClass(mainClass, player, call.tables));
    // The price is worked out from the record as it stands before the new character joins it.
    call.player.Spend(Resource::Gold, CharacterRules::CreationCost(player));
    if (withStone) {
        call.player.Spend("createStone", 1, {});
    }

    Character& character = call.player.AddCharacter(name, race, mainClass);
    character.isCreateStone = withStone;
    // Relies on the order of the enum: Pyromancer and the classes declared after it start with the
    // magic hit, and those before it keep the default attack. A class inserted into the enum falls
    // under this rule by its place.
    if (mainClass >= Skill::Class::Pyromancer) {
        character.basicAttack = Character::BasicAttackType::MagicHit;
    }
    return Done();
}
SERVER_FUNCTION(NewUserData);

Answer DeleteCharacter(Call& call) {
    PlayerData& player = call.player.Data();
    const int index = call.parameter.Integer();
    const Character& character = call.player.CharacterAt(index);
    Require(CharacterRules::DeletionRefusal(character, player).empty());
    // Presets refer to characters by id, so the id is taken out of each one. This has to happen
    // before the erase below, since the reference to the character leads into the roster entry
    // that the erase drops.
    for (std::vector<std::string>& preset : player.sortiePreset) {
        std::erase(preset, character.id);
    }
    player.characters.erase(player.characters.begin() + index);
    // The characters behind the deleted one have moved down: after deleting index 1 of four, the
    // old 2 and 3 stand at 1 and 2. The indexes are therefore renewed at once.
    player.IndexCharacters();
    return Done();
}
SERVER_FUNCTION(DeleteCharacter);

/// The layout of `CharacterRules::ChangeStatParameter`: the stats, four habits, the class points, the index and six
/// fields after it.
constexpr std::size_t HabitFields = 4;
constexpr std::size_t FieldsAfterIndex = 6;
// Counted from zero. Six stats and four habits fill the places 0 to 9 and the class points start
// at 10, so the index stands at 10 plus the number of player classes.
constexpr std::size_t IndexField = BaseStatFields.size() + HabitFields + PlayerClasses.size();
// The 1 is for the index itself.
constexpr std::size_t ChangeStatFields = IndexField + 1 + FieldsAfterIndex;

std::vector<std::string> ReadSkillCodes(const Parameter& field) {
    // With exceptions switched off, malformed text gives a discarded value. That is no array, so
    // the next line refuses it like any other wrong shape.
    const auto codes = nlohmann::json::parse(field.Text(), nullptr, false);
    Validate(codes.is_array() && std::ranges::all_of(codes, &nlohmann::json::is_string), "skills must be a list");
    return codes.get<std::vector<std::string>>();
}

/// The counterpart of `CharacterRules::ChangeStatParameter`.
Character WithEdits(Character character, const std::vector<Parameter>& fields) {
    // The character is a copy, so nothing reaches the roster from here. The iterator takes one
    // field per step and never tests for the end, so the order of the statements must match the
    // layout and the caller must supply ChangeStatFields fields.
    auto field = fields.begin();
    for (const BaseStatField& stat : BaseStatFields) {
        character.*stat.value = field++->Integer(0, MostStatPoints);
    }
    character.targeting = field++->Member<Character::Targeting>();
    character.tendency = field++->Member<Character::Tendency>();
    character.lowSpeeding = field++->Member<Character::LowSpeeding>();
    character.basicAttack = field++->Member<Character::BasicAttackType>();
    for (const Skill::Class skillClass : PlayerClasses) {
        character.SetClassPoints(skillClass, field++->Integer(0, TopTier));
    }
    // ChangeStat has already used this field to find the character. It is stepped over so that the
    // name is read from the right place.
    ++field;  // the index
    // The name and the two portraits are taken as they come. ChangeStat judges them afterwards,
    // when it can compare them with the stored ones.
    character.name = field++->Raw();
    character.face = field++->Raw();
    character.faceReal = field++->Raw();
    character.useSkillMethod = field++->Member<Character::UseSkillMethod>();
    character.useSkillEfficient = field++->Member<Character::UseSkillEfficient>();
    character.skills = ReadSkillCodes(*field);
    return character;
}

// Judges the numbers of the build alone, without the tables. The Calculator checks answer true
// when something is wrong, hence the negations.
void RequireSoundBuild(const Character& character) {
    const auto isInvested = [&](Skill::Class skillClass) { return character.ClassPoints(skillClass) > 0; };
    Require(!Calculator::CheckStatIntegrity(character));
    Require(!Calculator::CheckSkillPointIntegrity(character));
    // A class counts as soon as it holds one point, whatever its tier.
    Require(std::ranges::count_if(PlayerClasses, isInvested) <= MostClasses);
    Require(!Calculator::CheckBasicAttackHeal(character));
    Require(character.basicAttack != Character::BasicAttackType::NotAttack);
}

void RequireUsableSkills(const Character& character, const Tables& tables) {
    Require(!Calculator::CheckSkillCountIntegrity(character));
    Require(!Calculator::CheckUseSkillIntegrity(character, tables));
    std::set<std::string_view> seen;
    for (const std::string& code : character.skills) {
        // The insertion fails for a code that was already seen, so a skill can be equipped only
        // once. It must also be among those the character has learned.
        Require(seen.insert(code).second && std::ranges::count(character.usableSkills, code) > 0);
    }
    Require(SkillRules::CountTopTierSkills(character.skills, tables) <= SkillRules::MostTopTierSkills(character));
}

/// How many characters may wear the portrait with that file name.
int CopiesOwned(Call& call, const std::string& face) {
    // These portraits have file names such as "1 (3)", numbered from 1 up to the count in the
    // content. They are not counted as possessions: the answer is the size of a full roster, so
    // everyone may wear the same one.
    for (int number = call.content.Int("FirstGradeFaceCount"); number > 0; --number) {
        if (face == fmt::format("1 ({})", number)) {
            return static_cast<int>(CharacterRules::MaxCharacters);
        }
    }
    // Other portraits are owned by code while the character stores a file name, so the list is
    // searched for the code whose file name matches.
    for (const std::string& code : FaceInven::GetFaceList()) {
        if (face == Calculator::GetFaceImageCodeFileName(code)) {
            return call.player.Data().faceInven.GetCount(code);
        }
    }
    // An unknown name counts as not owned, which makes RequireOwnedFaces refuse a change to it.
    return 0;
}

/// The portrait that counts takes up a copy; the one that is shown need only be owned.
void RequireOwnedFaces(Call& call, const Character& stored, const Character& edited) {
    Require(edited.face == stored.face || CopiesOwned(call, edited.face) > 0);
    if (edited.faceReal != stored.faceReal) {
        const auto wearsIt = [&](const CharacterPtr& other) { return other->faceReal == edited.faceReal; };
        // The edit is not stored yet, so this character still counts with its old portrait. With
        // two copies owned, one other wearer leaves room and two do not.
        Require(std::ranges::count_if(call.player.Data().characters, wearsIt) < CopiesOwned(call, edited.faceReal));
    }
}

/// Stats and class points may also go down: the resets are made on the client and arrive only here.
Answer ChangeStat(Call& call) {
    const std::vector<Parameter> fields = call.parameter.Split('/', ChangeStatFields);
    Character& stored = call.player.CharacterAt(fields[IndexField].Integer());
    // All the checks below run on this copy, and some compare it with the stored character, so the
    // roster must keep the old values until the last of them has passed.
    Character edited = WithEdits(stored, fields);
    RequireSoundBuild(edited);
    RequireUsableSkills(edited, call.tables);
    RequireOwnedFaces(call, stored, edited);
    // An unchanged name is not judged again, because IsFitFirstName also admits names that only
    // the account rule accepts.
    Require(edited.name == stored.name || CharacterRules::NameRefusal(edited.name).empty());
    stored = std::move(edited);
    return Done().Reload();
}
SERVER_FUNCTION(ChangeStat);

}  // namespace
}  // namespace quorvane::server
