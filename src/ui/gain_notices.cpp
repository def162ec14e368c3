/*
 * Tells the player what was gained, by two separate routes, and refreshes the currency boxes.
 * Notices pass through NotifyGain, which pairs the message with the ok sound. Loot goes through
 * PopUp, which spaces out the entries and gives each its own copy of the alert object. Loot
 * entries are plain strings, so the code that writes them and SpoilText, which reads them, must
 * agree on their form.
 */
#include "ui/gain_notices.hpp"

#include <fmt/format.h>

#include "battle/state.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/strings.hpp"
#include "engine/tween/tween.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::Calculator {
namespace {

constexpr float PopUpInterval = 0.1F;

/// The loot names gold in fixed English, unlike the notices.
constexpr std::string_view GoldMark = " Gold";

std::string Acquired(std::string_view what) {
    return fmt::format("{} {}", what, Localize::Get("획득"));
}

void NotifyGain(std::string_view what) {
    Notification::Show(Acquired(what));
    SoundManager::Ok();
}

void NotifyAmount(int value, std::string_view currencyKey) {
    if (value != 0) {
        NotifyGain(fmt::format("{} {}", PointWrite(value), Localize::Get(currencyKey)));
    }
}

// Turns a loot entry into its pop-up text. Gold is tested first and shown as it stands, so it
// never reaches the item lookup. With "potion:3" the lookup gets "potion", and the result is its
// name followed by "-3" and the word for acquired.
std::string SpoilText(std::string_view entry) {
    if (Contains(entry, "Gold")) {
        return Acquired(entry);
    }
    if (entry == "labyrinthKey2") {
        return Acquired(Localize::Get("미궁열쇠"));
    }
    // Without a colon this is npos, and substr(0, npos) then yields the whole entry as the code.
    const std::size_t colon = entry.find(':');
    const std::string name = Game::itemDB.GetNameLanguage(entry.substr(0, colon));
    return colon == std::string_view::npos
               ? Acquired(name)
               : fmt::format("{}-{}{}", name, entry.substr(colon + 1), Localize::Get("획득"));
}

// The wait comes before each pop-up, the first included, so three entries appear after about 0.1,
// 0.2 and 0.3 seconds. The text is taken by value because it is used only after the suspension.
Routine PopUp(std::string text) {
    co_await WaitSeconds{PopUpInterval};
    Objects::spoilAlertObject.Clone(Objects::spoilAlertPanel).SetText(std::move(text)).Show();
    SoundManager::Add(SoundManager::gainItem);
}

}  // namespace

void NotifyGetGold(int value) {
    NotifyAmount(value, "골드");
}

void NotifyGetCrystal(int value) {
    NotifyAmount(value, "크리스탈");
}

void NotifyItemAndItemCount(std::string_view itemCode, int count) {
    if (count != 0) {
        const std::string name = Game::itemDB.GetNameLanguage(itemCode);
        NotifyGain(count == 1 ? name : fmt::format("{} * {}", name, count));
    }
}

void NotifyGetEquipment(std::string_view itemCode) {
    NotifyGain(Game::equipmentDB.GetNameLanguage(itemCode));
}

Routine RenderSpoilList(std::vector<int> getGoldList) {
    for (const int gold : getGoldList) {
        co_await PopUp(Acquired(PointWrite(gold) + std::string{GoldMark}));
    }
}

// The list is a copy held by the routine, so it stays valid across the waits. The battle's loot is
// emptied only after the last pop-up, or at once for an empty list.
Routine RenderSpoilList(std::vector<std::string> list) {
    for (const std::string& entry : list) {
        co_await PopUp(SpoilText(entry));
    }
    Battle::state.spoilList.clear();
}

// SpoilText recognises gold by the word inside GoldMark, so the two must change together. "500"
// becomes "500 Gold".
std::string GoldSpoil(std::string_view amount) {
    return fmt::format("{}{}", amount, GoldMark);
}

void RenderMoneyBox() {
    for (const Node text : Objects::moneyBoxTexts) {
        text.SetText(PointWrite(Game::player->money));
        // With this panel open the number is first made transparent, so that the one-second fade
        // has something to bring back.
        if (Objects::gainFacePanel.IsShown()) {
            Tween::Fade(text, 0, 0);
            Tween::Fade(text, 1, 1).Ease(Ease::InExpo);
        }
    }
}

void RenderCrystalBox() {
    for (const Node text : Objects::crystalBoxTexts) {
        text.SetText(PointWrite(Game::player->crystal));
    }
}

}  // namespace quorvane::Calculator
