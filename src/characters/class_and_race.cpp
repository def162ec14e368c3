// Changing the current character's class or race for crystals, and the views of the racial traits.

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "characters/character_looks.hpp"
#include "characters/entries.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_costs.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using SetCharacterData::Current;

/// Classes and races are both numbered from 1 to this.
constexpr int LastChoice = 8;

// Looked up on each call, and the same price serves class and race, so the amount shown in the
// window and the one checked in Buy come from one place.
int Price() {
    return Calculator::GetIntVariousData("ChangeClassCrystalCost");
}

// Describes one kind of change: the cloud function, the window, the member of Character that holds
// the present value, and the notice for choosing that value again. Open shows the window and Buy
// sends the request. The window is kept by address, so the constexpr instances do not need the
// node itself at compile time.
template <class Enum>
struct Change {
    const char* function;
    const Node* window;
    Enum Character::* field;
    std::string_view sameKey;

    void Open() const {
        SoundManager::Click();
        // Values start at 1 and children at 0, so value 3 marks child 2.
        MarkChosen(window->Child("Choices"), static_cast<int>(Current().*field) - 1);
        window->Child("PriceText").SetText(PriceText(Game::player->crystal, Price()));
        Calculator::OnPanel(*window);
        Calculator::OffPanel(Objects::miniMenuPanel);
    }

    void Buy(int number) const {
        SoundManager::Click();
        // A number outside 1 to 8 is taken as the last choice: 0 and 12 both become 8.
        const auto value = static_cast<Enum>(number >= 1 && number <= LastChoice ? number : LastChoice);
        // Tested before the price, so a player who picks the present value hears about that even
        // when short of crystals, and no request goes out.
        if (value == Current().*field) {
            Notices::Problem(sameKey);
            return;
        }
        if (Game::player->crystal < Price()) {
            Notices::Problem("크리부족");
            return;
        }
        // Runs only on success. Buy itself changes neither the character nor the crystals; the
        // reload brings in the new state.
        const auto changed = [shown = *window] {
            Calculator::OffPanel(shown);
            Notices::Success("변경성공");
            GetServerData::GetAllData();
        };
        // The character is named by its place in the roster, counted from 0: for the third one the
        // parameter starts with "2/", followed by the enumerator's name.
        const auto parameter = CallParameter::Join("/", SetCharacterData::nowRenderIndex, EnumName(value));
        Calculator::ExecuteCloudScript(
            function, {.parameter = parameter, .loadingPanel = true, .retry = true, .onTrue = changed});
    }
};

constexpr Change<Skill::Class> ChangeClass{"ChangeClass", &Objects::changeClassWindow, &Character::mainClass,
                                           "동클불가"};
constexpr Change<Character::Race> ChangeRace{"ChangeRace", &Objects::changeRaceWindow, &Character::race, "동족불가"};

void MyRaceButtonClick() {
    SoundManager::Click();
    const Node panel = Objects::viewRaceAbilityPanel;
    panel.Child("RaceIcon").SetSprite(RaceEmblem(Current().race));
    Objects::characterDataText.SetText(Current().RenderRace());
    panel.Child("text").SetText(RaceTrait(Current().race));
    Calculator::OnPanel(panel);
}

void AllRaceButtonClick() {
    SoundManager::Click();
    std::vector<std::string> entries;
    // Relies on the races being numbered without gaps from 1 to LastChoice.
    for (int number = 1; number <= LastChoice; ++number) {
        const auto race = static_cast<Character::Race>(number);
        entries.push_back(fmt::format("<color=#e2b659>{}</color>\n{}", Localize::Get(CharacterRules::RaceWord(race)),
                                      RaceTrait(race)));
    }
    Calculator::LoadBigPanel(Localize::Get("종특확인"), Join(entries, "\n\n"));
}

const Handlers ChangeHandlers{
    {"ChangeClassButton.Onclick", [] { ChangeClass.Open(); }},
    {"ChangeRaceButton.Onclick", [] { ChangeRace.Open(); }},
    {"ChangeClass.OnClick", [](int value) { ChangeClass.Buy(value); }},
    {"ChangeRace.OnClick", [](int value) { ChangeRace.Buy(value); }},
    {"ViewRaceAbility.MyRaceButtonClick", MyRaceButtonClick},
    {"ViewRaceAbility.AllRaceButtonClick", AllRaceButtonClick},
};

}  // namespace
}  // namespace quorvane
