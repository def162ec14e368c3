// The window of saved parties. They are edited here and sent to the server as a whole when it closes.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "battleflow/entry/sortie_characters.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "characters/characters_window.hpp"
#include "data/game.hpp"
#include "data/party_presets.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/input_field.hpp"
#include "platform/preferences.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SortiePreset {
namespace {

using EnterBattle::sortiePartyCharactersId;

constexpr std::string_view ViewTypeKey = "PresetViewType";

// Set by saving, deleting and renaming. Outside shutdown it is cleared only when a finished call
// finds the presets still equal to what was sent.
bool isPresetChanged = false;
const ResetAtShutdown Reset{isPresetChanged};

bool IsClassView() {
    // Only 1 means the class view; any other value shows names.
    return Preferences::GetInt(ViewTypeKey) == 1;
}

std::string PresetsAsParameter() {
    // Two JSON arrays joined by a slash, parties first. One party of a and b named X gives
    // [["a","b"]]/["X"]. The same text serves as the snapshot that tells whether anything changed
    // during the call.
    return nlohmann::json(Game::player->sortiePreset).dump() + "/" +
           nlohmann::json(Game::player->sortiePresetNames).dump();
}

void SavePresetWhenIsChanged() {
    if (isPresetChanged) {
        const std::string sent = PresetsAsParameter();
        // An edit made while the call was under way still has to be sent.
        const auto answered = [sent] { isPresetChanged = PresetsAsParameter() != sent; };
        Calculator::ExecuteCloudScript("SavePresets", {.parameter = sent, .retry = true, .afterSuccess = answered});
    }
}

// Declared ahead because Delete draws the rows again, while the rows themselves are given buttons
// that call Delete.
void RenderRows();

void Load(std::size_t index) {
    SoundManager::Click();
    // This is a copy, so trimming or changing the party afterwards leaves the preset as it was. An
    // index past the end throws.
    sortiePartyCharactersId = Game::player->sortiePreset.at(index);
    // A preset may be larger than the pending battle allows: five members loaded where three may
    // go lose the last two. The minimum keeps a short preset from being padded with empty ids.
    sortiePartyCharactersId.resize(
        std::min(sortiePartyCharactersId.size(), static_cast<std::size_t>(SortieCharacters::MaxParty())));
    SortieCharacters::ShowSortieCharacters();
    Calculator::OffPanel(Objects::sortiePresetPanel);
    Calculator::ShowEffectCharacterFrame();
    RepeatBattle::ShowSwitches();
}

void Delete(std::size_t index) {
    SoundManager::Click();
    PlayerData& player = *Game::player;
    // The index was fixed when the row was drawn, so it is checked against the list as it is now.
    if (index < player.sortiePreset.size()) {
        const auto offset = static_cast<std::ptrdiff_t>(index);
        player.sortiePreset.erase(player.sortiePreset.begin() + offset);
        // Parties and names are matched by position alone, so both must lose the same one.
        player.sortiePresetNames.erase(player.sortiePresetNames.begin() + offset);
        isPresetChanged = true;
    }
    // Every later preset has moved up by one. The rows are drawn anew because their handlers still
    // hold the old indices.
    RenderRows();
}

// Exactly one of the two buttons is visible, and FinishRenaming reads the visible one to learn
// whether the row was being edited.
void SetEditable(Node row, bool editable) {
    row.Descendant("presetNameField").Get<InputField>().SetReadOnly(!editable);
    row.Descendant("RenameButton").SetShown(!editable);
    row.Descendant("RenameDoneButton").SetShown(editable);
}

void RenameButtonOnClick(Node row) {
    SoundManager::Click();
    SetEditable(row, true);
    row.Descendant("presetNameField").Get<InputField>().Focus();
}

// Submit, the end of editing and the done button all lead here, so one rename may arrive more than
// once. The first call ends the editing and the others return early.
void FinishRenaming(Node row, std::size_t index) {
    std::vector<std::string>& names = Game::player->sortiePresetNames;
    const Node field = row.Descendant("presetNameField");
    // Has to be read before SetEditable hides the button it depends on.
    const bool wasEditable = row.Descendant("RenameDoneButton").IsShown();
    SetEditable(row, false);
    // The index test covers a row whose preset has been deleted in the meantime. An unchanged name
    // returns here too, so it causes no call to the server.
    if (!wasEditable || index >= names.size() || field.GetText() == names[index]) {
        return;
    }
    if (const std::string_view refusal = PresetNameRefusal(field.GetText()); !refusal.empty()) {
        Notices::Problem(refusal);
        // A refused name is not kept: the field goes back to the stored one.
        field.SetText(names[index]);
        return;
    }
    names[index] = field.GetText();
    isPresetChanged = true;
    // Editing can end because the window closes, and the save on closing may then have run before
    // this name was stored. So the name is sent from here.
    if (!Objects::sortiePresetPanel.IsShown()) {
        SavePresetWhenIsChanged();
    }
}

void DrawRow(Node row, std::size_t index) {
    for (const std::string& id : Game::player->sortiePreset[index]) {
        // A member who has left the roster gets no cell, but the id stays in the preset.
        if (const CharacterPtr member = Game::player->FindCharacter(id)) {
            const Node cell = AddRow(row.Child("Members"));
            DrawPortrait(cell.Child("image"), member->face, member->face);
            cell.Child("name").SetLiteralText(IsClassView() ? member->RenderClass() : member->name);
        }
    }
    // Row and index are captured by value, since the events come after DrawRow has returned.
    const auto finish = [row, index](const Event&) { FinishRenaming(row, index); };
    row.Descendant("presetNameField")
        .SetText(Game::player->sortiePresetNames.at(index))
        .On(EventKind::Submit, finish)
        .On(EventKind::EndEdit, finish);
    row.Descendant("RenameButton").OnClick([row] { RenameButtonOnClick(row); });
    row.Descendant("RenameDoneButton").On(EventKind::Click, finish);
    row.Child("LoadButton").OnClick([index] { Load(index); });
    row.Child("DeleteButton").OnClick([index] { Delete(index); });
}

void RenderRows() {
    const Node window = Objects::sortiePresetPanel;
    const Node rows = window.Descendant("Content");
    const std::size_t count = Game::player->sortiePreset.size();
    // Emptying the list first lets the panel be drawn again after each deletion, saving or change
    // of view without doubling its rows.
    Calculator::ResetObjectList(rows);
    for (std::size_t index = 0; index < count; ++index) {
        DrawRow(AddRow(rows), index);
    }
    window.Descendant("Empty").SetShown(count == 0);
    window.Descendant("ViewTypeButton").SetText(Localize::Get(IsClassView() ? "프리셋이름보기" : "프리셋클래스보기"));
}

void RenderPresetPanel() {
    SoundManager::Click();
    RenderRows();
    Calculator::OnPanel(Objects::sortiePresetPanel);
}

void Save() {
    PlayerData& player = *Game::player;
    if (sortiePartyCharactersId.empty()) {
        return;
    }
    // Helpers come from the tunable values and not from the player's roster, where DrawRow looks
    // members up, so a party with one is not stored.
    if (Calculator::CheckSortiePartyUseHelper()) {
        Notices::Problem("도우미프리셋노");
    } else if (player.sortiePreset.size() >= MaxPresets) {
        Notices::Problem("프리셋최대");
    } else if (std::ranges::count(player.sortiePreset, sortiePartyCharactersId) != 0) {
        // Two parties are the same only with the same ids in the same order, so a, b and b, a can
        // both be kept.
        Notices::Problem("이미프리셋있음");
    } else {
        player.sortiePreset.push_back(sortiePartyCharactersId);
        // The name is added along with the party to keep both lists the same length. All new
        // presets start with the same name, which is not checked for duplicates.
        player.sortiePresetNames.push_back(Localize::Get("프리셋"));
        isPresetChanged = true;
        RenderPresetPanel();
    }
}

void ChangeViewType() {
    // The view is a preference of this device and no part of the presets, so changing it does not
    // mark them as changed.
    Preferences::SetInt(ViewTypeKey, IsClassView() ? 0 : 1);
    RenderPresetPanel();
}

const Handlers PresetHandlers{
    {"SortiePreset.RenderPresetPanel", RenderPresetPanel},
    {"SortiePreset.Save", Save},
    {"SortiePreset.ChangeViewType", ChangeViewType},
    {"SortiePreset.SavePresetWhenIsChanged", SavePresetWhenIsChanged},
};

}  // namespace
}  // namespace quorvane::SortiePreset
