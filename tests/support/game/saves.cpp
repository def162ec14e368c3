/*
 * Turns a Save into changes on a server player's account. Apply gathers and trains the characters,
 * then fills the inventories, and last sets the progress and adds the money. Progress fields are
 * overwritten, while recruits, pieces, jewels, items, faces and money come on top of what is
 * there, so a second call on the same player adds them again. Training borrows the global
 * Game::tables for a moment, which a running game would notice.
 */
#include "support/game/saves.hpp"

#include <algorithm>
#include <array>

#include "data/game.hpp"
#include "server/jewels.hpp"
#include "support/balance/reference_party.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane {
namespace {

using Race = Character::Race;
using Class = Skill::Class;

struct Recruit {
    std::string_view name;
    Race race;
    Class mainClass;
};

// The order is the order of joining, and the first entry stands for the character that the account
// already has.
constexpr std::array<Recruit, 8> Recruits{{
    {saves::PlayerName, Race::Human, Class::Warrior},
    {"Seren", Race::Elf, Class::Holy},
    {"Ignatia", Race::Devil, Class::Pyromancer},
    {"Nyx", Race::DarkElf, Class::Rogue},
    {"Garrosk", Race::Orc, Class::Hunter},
    {"Rime", Race::Dragon, Class::Cryomancer},
    {"Borrin", Race::Dwarf, Class::Enhancer},
    {"Mordaine", Race::Undead, Class::Curse},
}};

/// The player keeps who the character is, and gets what the content is tuned against.
void Train(Character& character, int level) {
    Character trained = *balance::MakeAdventurer(character.mainClass, balance::StandingAtLevel(level));
    trained.id = character.id;
    trained.name = character.name;
    trained.race = character.race;
    trained.face = character.face;
    trained.faceReal = character.faceReal;
    trained.usableSkills = trained.skills;
    // Whatever was not copied above, such as the old skills and gear, is replaced here.
    character = std::move(trained);
}

void GatherCompany(const Save& save, server::Player& player) {
    // Skips the player's own entry: with 3 characters, Seren and Ignatia join. The count must lie
    // between 1 and 8, or the span is cut out of bounds.
    for (const auto& [name, race, mainClass] : std::span{Recruits}.first(save.characters).subspan(1)) {
        player.AddCharacter(std::string{name}, race, mainClass);
    }
    if (save.level > 1) {
        // The reference characters are made from the client's tables.
        Game::tables = server::SharedContent()->tables;
        // Covers the character the account began with as well as the recruits.
        for (const CharacterPtr& character : player.Data().characters) {
            Train(*character, save.level);
        }
        Game::tables = {};
    }
}

/// `count` entries, spread evenly over the list.
std::vector<std::string> Sample(const std::vector<std::string>& codes, int count) {
    std::vector<std::string> sample;
    for (int index = 0; index < count; ++index) {
        // Ten codes and a count of 3 give entries 0, 3 and 6. A count above the list's length
        // repeats entries, and an empty list throws here unless the count is 0.
        sample.push_back(codes.at(index * codes.size() / count));
    }
    return sample;
}

void FillInventories(const Save& save, server::Player& player) {
    const server::Content& content = *server::SharedContent();
    const EquipmentData& equipment = content.tables.equipmentDB;
    std::vector<std::string> pieces;
    for (int row = 1; row < equipment.LineSize(); ++row) {
        if (const std::string& code = equipment.Cell(row, "code"); equipment.GetGradeFromCode(code) <= save.grade) {
            pieces.push_back(code);
        }
    }
    for (const std::string& code : Sample(pieces, save.pieces)) {
        player.AddEquipment(code);
    }
    for (int index = 0; index < save.jewels; ++index) {
        // Multiplying before dividing lets the grades climb evenly from 1: 18 jewels with a cap of
        // 4 give grade 1 up to index 4, grade 2 from index 5 and grade 4 at index 17.
        const int grade = 1 + index * std::min(save.grade, server::MaxJewelGrade) / save.jewels;
        const Equipment::EquipType socket = JewelSlots[index % JewelSlots.size()];
        player.Data().jewelInventory.push_back(server::RollJewel(content, grade, socket));
    }
    for (const std::string_view code : ItemList::Codes()) {
        *player.Data().itemList.Find(code) += save.items;
    }
    for (const std::string& code : Sample(FaceInven::GetFaceList(), save.faces)) {
        player.AddFace(code);
    }
}

}  // namespace

void Apply(const Save& save, server::Player& player) {
    GatherCompany(save, player);
    FillInventories(save, player);
    PlayerData& data = player.Data();
    data.clearedStage = save.clearedStage;
    data.clearedQuest = save.clearedQuest;
    data.clearedContentsQuest = save.clearedContentsQuest;
    data.clearedBoss = save.clearedBoss;
    data.clearedJewelDungeon = data.clearedExpDungeon = data.clearedGoldDungeon = save.clearedFloors;
    data.clearedWitchDungeon = data.clearedArenaRival = data.getFirstClearRewardArenaRival = save.clearedFloors;
    data.money += save.gold;
    data.crystal += save.crystal;
}

}  // namespace quorvane
