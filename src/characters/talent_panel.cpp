// The current character's four talent slots, and the roll that fills them anew.

#include <memory>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "characters/character_looks.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "data/character_rules.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "items/item_icons.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::TalentPanel {
namespace {

using SetCharacterData::Current;

constexpr Color LockedColor = Color::FromBytes(76, 29, 29);
constexpr Color OpenColor = Color::FromBytes(56, 29, 76);

Node RollButton() {
    return Objects::talentPanel.Child("RollButton");
}

// Slots count from 0 in the code but from 1 in the scene: slot 0 is "vertical/background1" and
// holds "talent1Text".
Node Background(int slot) {
    return Objects::talentPanel.Child(fmt::format("vertical/background{}", slot + 1));
}

/// Its first child is the copy that glows after a roll.
Node SlotText(int slot) {
    return Background(slot).Child(fmt::format("talent{}Text", slot + 1));
}

int OpenSlots() {
    return CharacterRules::OpenTalentSlots(Current().level);
}

// With no open slot there is no roll to price, so a fixed 10 is shown. RollTalent refuses such a
// character before it looks at the price.
int Price() {
    constexpr int ShownWhileLocked = 10;
    return OpenSlots() > 0 ? CharacterRules::TalentRollPrice(OpenSlots()) : ShownWhileLocked;
}

void RenderTalentFruitItem() {
    Calculator::RenderItemIcon(Objects::talentPanel.Child("item"), "talentFruit", ItemGreatType::Item, true);
}

void RenderNeedGold() {
    const int gold = Game::player->money;
    const std::string text = fmt::format("{} / {}", Calculator::PointWrite(gold), Calculator::PointWrite(Price()));
    Objects::talentPanel.Child("NeedGoldText").SetText(gold < Price() ? "<color=yellow>" + text + "</color>" : text);
}

/// Also undoes whatever an interrupted roll effect has left.
void RenderTalentData() {
    for (int slot = 0; slot < CharacterRules::TalentSlots; ++slot) {
        // Slots open from the front: with two open, slots 0 and 1 show the talent emblem and slots
        // 2 and 3 the lock.
        const bool open = slot < OpenSlots();
        Background(slot).SetColor(open ? OpenColor : LockedColor);
        Background(slot).Child("Icon").SetSprite(open ? "emblem/talent" : "emblem/lock");
        const Node text = RenderTalent(Current(), slot, SlotText(slot));
        // A duration of 0 sets the end state at once: the text fully visible, its copy invisible
        // and at normal size.
        Tween::Fade(text, 1, 0);
        Tween::Fade(text.ChildAt(0), 0, 0);
        Tween::Scale(text.ChildAt(0), 1, 0);
    }
    RenderTalentFruitItem();
    RenderNeedGold();
    // An interrupted effect never reaches its own last line, so the button has to be freed here
    // too.
    RollButton().SetInteractable(true);
}

// Fades the old talents out, waits for the reloaded data, then fades the new ones in with a
// glowing copy. The flag is shared because both this routine and the reload callback outlive
// OnRolled, which creates it.
Routine RollEffect(std::shared_ptr<const bool> reloaded) {
    constexpr float Step = 0.7F;
    // Counted once, so that each loop covers the same slots even if the reload changes the
    // character.
    const int slots = OpenSlots();
    for (int slot = 0; slot < slots; ++slot) {
        Tween::Fade(SlotText(slot), 0, 0.4F);
    }
    co_await WaitSeconds{1};
    // The old texts are gone after 0.4 seconds, but the new ones must not be drawn from old data.
    // A quick reload adds no delay to the one second above; a slow one keeps the slots empty until
    // it is done.
    co_await WaitUntil{[reloaded] { return *reloaded; }};

    for (int slot = 0; slot < slots; ++slot) {
        const Node text = RenderTalent(Current(), slot, SlotText(slot));
        const Node copy = RenderTalent(Current(), slot, text.ChildAt(0));
        Tween::Fade(text, 1, 1);
        Tween::Fade(copy, 0.5F, 1);
        Tween::Scale(copy, 1.04F, Step);
    }
    // Waits 1.4 seconds, longer than the fades of 1 second and the growth of 0.7, so those have
    // ended before the copies shrink again.
    co_await WaitSeconds{2 * Step};

    for (int slot = 0; slot < slots; ++slot) {
        Tween::Scale(SlotText(slot).ChildAt(0), 1, 2 * Step);
        Tween::Fade(SlotText(slot).ChildAt(0), 0, 2.5F * Step);
    }
    // Nothing waits for the last tweens, so the button works again while the copies are still
    // fading out over 1.75 seconds.
    RollButton().SetInteractable(true);
}

void OnRolled() {
    const auto reloaded = std::make_shared<bool>(false);
    const auto finish = [reloaded] {
        *reloaded = true;
        RenderNeedGold();
        RenderTalentFruitItem();
    };
    // `finish` serves failure as well; otherwise RollEffect would wait forever for the flag and
    // the button would stay disabled. Reload and effect may end in either order, since the effect
    // checks the flag and not the moment.
    GetServerData::GetAllData({.renderInventory = true, .andThen = finish, .onFailure = finish});
    RollButton().Start(RollEffect(reloaded));
}

// Serves both a refusal by the server and a failed call. No effect starts in these cases, so the
// button is freed here.
void OnRollFailed() {
    SoundManager::Error();
    RollButton().SetInteractable(true);
}

void RollTalent() {
    // Must come first, because without an open slot Price() gives only the figure for show.
    if (OpenSlots() == 0) {
        Notices::Problem("lowLevTal");
    } else if (Game::player->itemList.talentFruit < 1) {
        Notices::Problem("noTalFruit");
    } else if (Game::player->money < Price()) {
        Notices::Problem("돈부족");
    } else {
        SoundManager::Add(SoundManager::RollTalentSound);
        // Stays disabled through the request and the effect, so that rolls do not overlap.
        RollButton().SetInteractable(false);
        Calculator::ExecuteCloudScript("RollTalents", {.parameter = SetCharacterData::nowRenderIndex,
                                                       .loadingPanel = true,
                                                       .retry = true,
                                                       .onTrue = OnRolled,
                                                       .onFalse = OnRollFailed,
                                                       .onFailure = OnRollFailed});
    }
}

void OnClick() {
    // Asks about the highest level among the characters, not the current one. A low character can
    // therefore open the panel when another is far enough; it sees locked slots, and RollTalent
    // turns it away.
    if (CharacterRules::OpenTalentSlots(Calculator::GetCharactersHighestLevel()) == 0) {
        Notices::Problem("lowLevTal");
        return;
    }
    SoundManager::Click();
    RenderTalentData();
    Calculator::OnPanel(Objects::talentPanel);
}

const Handlers TalentHandlers{{"TalentPanel.OnClick", OnClick}, {"TalentPanel.RollTalent", RollTalent}};

}  // namespace
}  // namespace quorvane::TalentPanel
