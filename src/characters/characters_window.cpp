/*
 * Draws the roster as entries in the characters panel and as cards in the party, defence and
 * helper windows, and answers taps and long presses on the cards. A list keeps its template at
 * child 0, so roster index i stands at child i + 1. ShowEntries first makes enough children, then
 * ForEachEntry pairs them with Game::player->characters. Panel entries act by their place, while
 * cards carry the id and pointer that FillCard stores and the OnClick handlers read later. After a
 * refill or a tap, ShowEffectCharacterFrame brings the marks up to date.
 */
#include "characters/characters_window.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "battle/battler.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/helper_character.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "characters/character_looks.hpp"
#include "characters/entries.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "modes/arena/set_defense_panel.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

Node PanelList() {
    return Objects::charactersPanel.Child("CharactersView/Viewport/CharactersViewContent");
}

/// Calls `visit` with each character of the roster and its entry in the list, as far as the list has entries.
void ForEachEntry(Node content, const auto& visit) {
    const std::vector<CharacterPtr>& roster = Game::player->characters;
    // Both ends are checked because a list may be out of step with the roster: with 4 children,
    // one of them the template, at most 3 characters are visited even if the roster has 5.
    for (int index = 0; index < std::ssize(roster) && index + 1 < content.ChildCount(); ++index) {
        visit(content.ChildAt(index + 1), roster[static_cast<std::size_t>(index)]);
    }
}

void FillEntry(Node entry, const CharacterPtr& character) {
    // The no-break space keeps "Lv" and the number together when the text wraps.
    entry.Child("text").SetText(fmt::format("{} <color=#f0dfb0>Lv\u00a0{}</color>", character->name, character->level));
    // The place is fixed when the handler is attached: child 1 captures 0, the first roster index.
    // The entry therefore selects a place in the roster, not a particular character.
    entry.OnClick([index = entry.SiblingIndex() - 1] {
        SoundManager::Click();
        SetCharacterData::Select(index);
    });
}

/// Tells at a glance who has something left to spend.
std::string_view EntryLook(const Character& character) {
    // Stat points win over free skill places, so a character with both shows the stat point look
    // until the points are spent.
    if (Calculator::GetRemainStatPoint(character) > 0) {
        return "button2/statPoint";
    }
    // Having 3 skills with room for 4 gives the skill point look, and 4 of 4 gives the plain one.
    return std::ssize(character.skills) < Calculator::MaxSkillCount(character) ? "button2/skillPoint"
                                                                               : "button2/unselect";
}

void ShowPreviewStats(const Battler& battler) {
    // The base excludes gear, so a base of 50 with 5 from gear reads "55 (+5)", and without gear
    // just "50".
    const auto withGear = [](int base, int gear) {
        return gear > 0 ? fmt::format("{} <color=#8fdc9a>(+{})</color>", base + gear, gear) : std::to_string(base);
    };
    // Each key is also the name of a child of SimpleViewStats, so renaming a node in the scene
    // means renaming its key here.
    const std::initializer_list<std::pair<std::string_view, std::string>> values{
        {"STR", withGear(battler.strength, battler.itemSTR)},
        {"DEX", withGear(battler.dexterity, battler.itemDEX)},
        {"INT", withGear(battler.intelligence, battler.itemINT)},
        {"CON", withGear(battler.constitution, battler.itemCON)},
        {"WIS", withGear(battler.wisdom, battler.itemWIS)},
        {"LUK", withGear(battler.luck, battler.itemLUK)},
        {"HP", Calculator::PointWrite(battler.maxHp)},
        {"MP", Calculator::PointWrite(battler.maxMp)},
        {"atk", Calculator::PointWrite(battler.atk)},
        {"matk", Calculator::PointWrite(battler.matk)},
    };
    const Node stats = Objects::characterSimpleViewPanel.Descendant("SimpleViewStats");
    for (const auto& [key, value] : values) {
        stats.Child(key).Child("Value").SetText(value);
    }
}

void ShowPreviewSkills(const Character& character) {
    // Codes without skill data are dropped before the list is sized. This keeps the entries free
    // of gaps, and "NoSkills" also appears when none of the codes is known.
    std::vector<SkillPtr> skills;
    for (const std::string& code : character.skills) {
        if (const SkillPtr skill = SkillList::GetSkillData(code)) {
            skills.push_back(skill);
        }
    }
    const Node list = Objects::characterSimpleViewPanel.Child("SimpleViewSkills");
    ShowEntries(list, skills.size());
    // Places start at 1 to leave the template alone.
    for (int place = 1; const SkillPtr& skill : skills) {
        ShowSkillSample(list.ChildAt(place++), skill);
    }
    Objects::characterSimpleViewPanel.Child("NoSkills").SetShown(skills.empty());
}

const ComponentType<CharacterListButtonClick> CardType{"CharacterListButtonClick"};
const ComponentType<CharacterPreview> PreviewType{"CharacterPreview"};
// The scene refers to handlers by these strings, so a renamed one loses its taps or long presses
// unless the scene is changed with it.
const Handlers CardHandlers{{"CharacterListButtonClick.OnClick", &CharacterListButtonClick::OnClick},
                            {"CharacterPreview.OnClick", &CharacterPreview::OnClick}};

}  // namespace

void CharacterListButtonClick::OnClick() const {
    // Redrawing the party may point this very card at someone else.
    const std::string id{idCode};
    // The party window is asked first and takes the tap if both windows are shown. With neither
    // shown, only the marks and switches below are refreshed.
    if (Objects::selectSortiePanel.IsShown()) {
        SortieCharacters::OnClickSortied(id);
        // Asked after the tap has been handled, so the answer concerns the party as it now stands.
        // The notice needs the tapped card itself to be a helper; tapping an ordinary character
        // stays silent even while a helper bars repeating.
        if (RepeatBattle::IsOn() && RepeatBattle::IsBarredByHelper() && HelperCharacter::CheckThisIdIsHelper(id)) {
            Notices::Say("도우미사용시");
        }
    } else if (Objects::setDefensePanel.IsShown()) {
        SetDefensePanel::SetDefenseClick(id);
    }
    Calculator::ShowEffectCharacterFrame();
    RepeatBattle::ShowSwitches();
}

void CharacterPreview::OnClick() const {
    // A portrait that has not been given a character ignores the long press.
    if (!character) {
        return;
    }
    // Characters with a random name, and everyone during the two arena battle types, are kept
    // private: the player gets a notice and the panel stays as it was.
    if (character->HasRandomName() || EnterBattle::battleType == BattleType::ArenaRival ||
        EnterBattle::battleType == BattleType::ArenaPvP) {
        Notification::NotifyErrorSound("비공개캐릭터");
        return;
    }
    const Node panel = Objects::characterSimpleViewPanel;
    DrawPortrait(panel.Child("CharacterSimpleViewFace"), *character);
    panel.Child("SimpleViewCharacterName")
        .SetText(fmt::format("{}   Lv {}", MakeBattler(*character)->ShowName(), character->level));
    panel.Child("SimpleViewCharacterRace")
        .SetText(Localize::Pattern("표시:종족직업", character->RenderRace(), character->RenderClass()));
    ShowPreviewStats(*MakeBattler(*character));
    ShowPreviewSkills(*character);
    Calculator::OnPanel(panel);
}

namespace CharactersWindow {

Routine RenderCharactersData(int indexClick) {
    const std::size_t count = Game::player->characters.size();
    ShowEntries(PanelList(), count);
    ForEachEntry(PanelList(), FillEntry);
    // The argument counts from 1 and Select from 0. With 5 characters, 3 selects index 2, while 0
    // or 6 falls back to index 0. The cmp function compares the int with the unsigned count
    // without a sign conversion.
    SetCharacterData::Select(indexClick >= 1 && std::cmp_less_equal(indexClick, count) ? indexClick - 1 : 0);
    // A reload's frame is busy enough without the cards.
    co_await WaitRealSeconds{0.1F};
    // The roster is read again after the wait, so the cards show it as it is then, not as it was
    // when the entries were drawn.
    ShowCharactersAllViewForSortie();
}

void ShowCharactersAllViewForSortie() {
    for (const Node panel : {Objects::selectSortiePanel, Objects::setDefensePanel}) {
        // A window that has no such list is skipped.
        if (const Node content = panel.FindDescendant("CharacterViewForSortieContents")) {
            ShowCharactersViewForSortie(content);
        }
    }
    // Must follow the refill, since a card may now stand for another character and would otherwise
    // keep the old one's mark.
    Calculator::ShowEffectCharacterFrame();
}

void ShowCharactersViewForSortie(Node content) {
    ShowEntries(content, Game::player->characters.size());
    ForEachEntry(content, FillCard);
}

void ShowHelperCharacterViewAtHelperPanel() {
    // The helper window has two fixed cards, so no entries are cloned, but they get the same tap
    // and long press as the roster cards.
    FillCard(Objects::helperPanel.Descendant("helper1Button"), HelperCharacter::helper1Dungeon);
    FillCard(Objects::helperPanel.Descendant("helper2Button"), HelperCharacter::helper2Dungeon);
}

// The character is dereferenced at once, so callers must pass one that is set. The card needs both
// click components as well as the named children.
void FillCard(Node card, const CharacterPtr& character) {
    // The frame colour and background follow faceReal while the picture below follows face, so the
    // two can differ.
    const int grade = Calculator::GetFaceFrameColorLevelGrade(character->faceReal);
    card.SetSprite(Calculator::GetFaceGradeBackground(grade));
    card.Child("faceFrame").SetColor(Calculator::ShowFaceFrameColor(grade));
    card.Child("image").SetSprite(Calculator::GetFace(character->face));
    card.Child("UnderTextName").SetText(character->name);
    card.Child("UnderTextLevel").SetText(fmt::format("Lv {}", character->level));
    Calculator::ShowClassIcons(*character, card.Child("clasIconHorizon/classIcon"),
                               card.Child("clasIconHorizon/classIcon2"));
    // A card is reused for other characters, so the id for the tap and the pointer for the long
    // press must be replaced together; otherwise the two gestures would act on different
    // characters.
    card.Get<CharacterListButtonClick>().idCode = character->id;
    card.Get<CharacterPreview>().character = character;
}

}  // namespace CharactersWindow

void SetCharacterData::SetCharacterButtonColor() {
    // Works on the list as it stands, without resizing it. Spare entries beyond the roster keep
    // their old sprite.
    ForEachEntry(PanelList(),
                 [](Node entry, const CharacterPtr& character) { entry.SetSprite(EntryLook(*character)); });
}

void SetCharacterData::SelectedCharacterEffect() {
    for (const Node entry : PanelList().Children()) {
        // nowRenderIndex counts from 0, so index 2 lights child 3. The loop runs over all
        // children, which also clears the effect on the one selected before.
        entry.Child("selectedEffect").SetShown(entry.SiblingIndex() == nowRenderIndex + 1);
    }
}

void Calculator::ShowEffectCharacterFrame() {
    SortieCharacters::ShowEffectFrame();
    SetDefensePanel::ShowEffectFrame();
    HelperCharacter::ShowEffectFrame();
}

}  // namespace quorvane
