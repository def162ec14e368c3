// The name field of the characters panel. A new name is sent with the next save.

#include "characters/characters_window.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/input_field.hpp"
#include "platform/shutdown.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::SetCharacterData {
namespace {

// While this is set, `RenderName` leaves the field alone, so a redraw of the panel does not
// overwrite what the player is typing.
bool renaming = false;

const ResetAtShutdown Reset{renaming};

void SetRenaming(bool on) {
    renaming = on;
    const Node field = Objects::characterNameField;
    field.Get<InputField>().SetReadOnly(!on);
    field.Parent().Child("RenameButton").SetSprite(on ? "button/roundPrimary" : "button/round");
    field.Parent().Child("RenameButton/Icon").SetSprite(on ? "mark/check" : "mark/edit");
    if (on) {
        field.Get<InputField>().Focus();
    }
}

// Reached both from the field's own event and from the rename button. The first call ends the
// renaming, so a second one returns at once.
void SubmitName() {
    if (!renaming) {
        return;
    }
    // Must come before the refusal below: `RenderName` puts the old name back only when renaming
    // is off.
    SetRenaming(false);
    const std::string& name = Objects::characterNameField.GetText();
    // An unchanged name does not mark the character as unsaved.
    if (name == Current().name) {
        return;
    }
    if (const std::string_view refusal = CharacterRules::NameRefusal(name); !refusal.empty()) {
        Notification::NotifyErrorSound(refusal);
        RenderName();
        return;
    }
    Current().name = name;
    Current().changedStatPointOrSkillPoint = true;
    StartRoutine(CharactersWindow::RenderCharactersData(nowRenderIndex + 1));
}

void RenameButtonOnClick() {
    SoundManager::Click();
    if (renaming) {
        SubmitName();
    } else {
        SetRenaming(true);
    }
}

const Handlers RenameHandlers{{"SetCharacterData.RenameButtonOnClick", RenameButtonOnClick},
                              {"SetCharacterData.SubmitName", SubmitName},
                              {"SetCharacterData.CancelRename", CancelRename}};

}  // namespace

// Does not touch the typed text. `Select` calls this before `RenderData`, which then draws the new
// character's name into the field.
void CancelRename() {
    if (renaming) {
        SetRenaming(false);
    }
}

void RenderName() {
    if (!renaming) {
        Objects::characterNameField.SetText(Current().name);
    }
}

}  // namespace quorvane::SetCharacterData
