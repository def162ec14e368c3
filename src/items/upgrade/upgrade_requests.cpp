// The upgrade panel's buttons: what they check, what they send, and how the answers are read.

#include <algorithm>

#include <fmt/format.h>

#include "backend/get_server_data.hpp"
#include "data/strings.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_costs.hpp"
#include "items/result_lines.hpp"
#include "items/upgrade/upgrade_effect.hpp"
#include "items/upgrade/upgrade_panel.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using namespace Calculator;
using ResultLines::Has;
using ResultLines::Lines;

// In the answer to a single upgrade this refuses the whole call. In the answer to a run it can
// stand beside attempts that were made, and is passed on to the effect.
constexpr std::string_view NotEnoughItem = "notEnoughItem";

/// The notices for too few of a kind of stone, and for too few expansion stones beside them.
struct Shortage {
    std::string_view stone;
    std::string_view stoneNotice;
    // An empty notice counts as no shortage in Lack, so a jewel is never refused here for
    // expansion stones.
    std::string_view expandStoneNotice;
};

constexpr auto Shortages = std::to_array<Shortage>({
    {"upgradeStone", "강화석부족", "증폭석부족"},
    {"upgradeStone2", "고급강화석부족", "증폭석부족"},
    {"upgradeStone3", "최고급강화석부족", "증폭석부족"},
    {"upArmorStone", "방강석부족", "증폭석부족"},
    {"upArmorStone2", "고급방강석부족", "고급증폭석부족"},
    {"upArmorStone3", "최고급방강석부족", "최고급증폭석부족"},
    {"jewelUpgrade", "보석강화석부족", ""},
});

/// The key of the notice for what the upgrade lacks; empty when it lacks nothing.
std::string_view Lack(const UpgradeTarget& target) {
    // Only the first shortage is reported, upgrade stones before expansion stones. If a piece
    // needs 5 stones and 3 are held, the answer is stoneNotice, however many expansion stones
    // there are.
    const Equipment& equip = *target.equip;
    if (CheckThisEquipmentIsAccessory(equip)) {
        // One light stone is enough, and with a twin chosen none is needed.
        return target.ingredient || HeldAmount(LightUpgradeStoneCode) > 0 ? "" : "빛석없음";
    }
    const auto shortage = std::ranges::find(Shortages, GetUpgradeStoneCode(equip), &Shortage::stone);
    // A stone code without a row counts as no shortage, and the request goes out.
    if (shortage == Shortages.end()) {
        return {};
    }
    if (HeldAmount(shortage->stone) < GetRequireUpgradeStoneNumber(equip)) {
        return shortage->stoneNotice;
    }
    return HeldAmount(ExpandStoneCode) < GetRequireExpandStoneNumber(equip) ? shortage->expandStoneNotice : "";
}

bool MayUpgrade(const UpgradeTarget& target) {
    // The piece is tested first because the later checks dereference it. A press without a piece
    // or during a running effect is dropped without a notice, while RefuseUpgrade tells the player
    // itself.
    if (!target.equip || UpgradeEffect::IsPlaying() || RefuseUpgrade(*target.equip)) {
        return false;
    }
    if (const std::string_view notice = Lack(target); !notice.empty()) {
        Notification::NotifyErrorSound(notice);
        return false;
    }
    // A twin is named in the request beside the piece, so both have to pass.
    return target.ingredient ? Positions::MayAddress({target.equip, target.ingredient})
                             : Positions::MayAddress({target.equip});
}

/// Undoes what the sending did to the screen.
void Recover() {
    UpgradeEffect::ClearFade();
    // The redraw makes the single button pressable again through ShowButtons.
    UpgradePanel::ShowUpgradePanel();
}

/// `present` returns false for an answer that holds no outcome. The records are reloaded however the call ends: a
/// refusal shows that they are out of date, and a lost call may still have been carried out.
void Send(std::string functionName, CallParameter parameter, std::string_view refusalNotice,
          std::function<bool(const Lines&)> present) {
    // The notice is captured as a view and read only when the answer comes, so it must point to
    // text that outlives this function; the callers pass literals.
    const auto onLines = [refusalNotice, present = std::move(present)](const Lines& lines) {
        GetServerData::GetAllData();
        if (!present(lines)) {
            Notification::NotifyErrorSound(refusalNotice);
            Recover();
        }
    };
    const auto onFailure = [] {
        GetServerData::GetAllData();
        Recover();
    };
    // Disabled before the call goes out, so that a second press cannot send the upgrade twice.
    // After the call it could undo a Recover that had already run.
    Objects::upgradePanel.Descendant("Button_Upgrade").SetInteractable(false);
    Positions::ChangeDirectly(std::move(functionName),
                              {.parameter = std::move(parameter), .onLines = onLines, .onFailure = onFailure});
}

void SendSingle(std::string functionName, CallParameter parameter, const UpgradeTarget& target) {
    // The target is captured by value, because the parameter refers to the panel's shared one,
    // which may describe another piece by the time the answer comes.
    Send(std::move(functionName), std::move(parameter), "강화재료부족", [target](const Lines& lines) {
        if (Has(lines, NotEnoughItem)) {
            return false;
        }
        // A failed attempt is still an outcome, so it plays the effect and returns true. An answer
        // without "failed" in one of its lines counts as a success.
        const bool failed =
            std::ranges::any_of(lines, [](const std::string& line) { return Contains(line, "failed"); });
        UpgradeEffect::EffectStart(target, !failed);
        return true;
    });
    // Runs straight after sending, without waiting for the answer; Recover clears this fade if the
    // answer brings no outcome.
    UpgradeEffect::FadeOut();
    UpgradePanel::Close();
}

CallParameter WeaponParameter(const UpgradeTarget& target) {
    // The binding names exactly two stones, so a change in the length of ChanceStoneCodes stops
    // the build here. The order of the joined fields is part of the request.
    const auto [first, second] = target.useIncreaseProbStone;
    return CallParameter::Join("/", target.equip.index, first, second, target.equip.characterIndex,
                               target.equip.SlotName());
}

void UpgradeAccessory(const UpgradeTarget& target) {
    const OwnedPiece& equip = target.equip;
    // Both functions get the same fields in the same order; without a twin, the second is the
    // index of an empty OwnedPiece.
    SendSingle(target.ingredient ? "AccessoryUpgrade" : "AccessoryUpgradeStone",
               CallParameter::Join(",", equip.index, target.ingredient.index, equip.characterIndex, equip.SlotName()),
               target);
}

void UpgradeJewel(const OwnedPiece& jewel) {
    Send("UpgradeJewel", CallParameter::Join("/", jewel.index, jewel.characterIndex, jewel.SlotName()),
         "보석강화석부족", [jewel](const Lines& lines) {
             // The answer must hold at least one piece to count as an outcome, and the last one is
             // shown as the result, next to the jewel captured before the upgrade.
             const std::vector<EquipmentPtr> upgraded = ResultLines::Pieces(lines);
             if (!upgraded.empty()) {
                 JewelUpgradeEffect(*upgraded.back(), *jewel, Has(lines, "double"));
             }
             return !upgraded.empty();
         });
    // The window stays open here, unlike in the other upgrades. Only the costs are hidden, until
    // ShowUpgradePanel draws them again.
    Objects::upgradePanel.Descendant("ingredient").Hide();
}

void Upgrade() {
    SoundManager::Click();
    const UpgradeTarget& target = UpgradePanel::Target();
    if (!MayUpgrade(target)) {
        return;
    }
    // Each kind has its own request; whatever is neither jewel nor accessory goes out as
    // "WeaponUpgrade", armour included.
    if (target.equip.IsJewel()) {
        UpgradeJewel(target.equip);
    } else if (CheckThisEquipmentIsAccessory(*target.equip)) {
        UpgradeAccessory(target);
    } else {
        SendSingle("WeaponUpgrade", WeaponParameter(target), target);
    }
}

/// From lines such as "success : 12". One without a level keeps the level before it.
std::vector<UpgradeEffect::Step> ReadSteps(const Lines& lines, int level) {
    // Starting from level 10, the lines "success : 11", "failed", "success : 12" give success at
    // 11, failure at 11 and success at 12. "failed" has no number after a separator, so the parse
    // fails and the level is carried on. Lines with neither word are skipped.
    std::vector<UpgradeEffect::Step> steps;
    for (const std::string& line : lines) {
        if (const bool succeeded = Contains(line, "success"); succeeded || Contains(line, "failed")) {
            level = TryParseInt(Split(line, " : ").back()).value_or(level);
            steps.push_back({.succeeded = succeeded, .level = level});
        }
    }
    return steps;
}

void UpgradeContinue(int attempts) {
    SoundManager::Click();
    const UpgradeTarget& target = UpgradePanel::Target();
    if (!MayUpgrade(target)) {
        return;
    }
    // The number of attempts is part of the function's name: 10 calls "WeaponUpgrade10". The stone
    // count is taken now, since the reload that comes with the answer can change it.
    Send(fmt::format("WeaponUpgrade{}", attempts), WeaponParameter(target), "강화재료부족",
         [equip = target.equip, stones = HeldAmount(GetUpgradeStoneCode(*target.equip))](const Lines& lines) {
             const std::vector<UpgradeEffect::Step> steps = ReadSteps(lines, equip->upgrade);
             if (!steps.empty()) {
                 UpgradeEffect::ContinueEffectStart(equip, steps, stones, Has(lines, NotEnoughItem));
             }
             // Without a single attempt in the answer the call counts as refused, and Send shows
             // the notice.
             return !steps.empty();
         });
    UpgradePanel::Close();
}

const Handlers UpgradeHandlers{
    {"UpgradeEquipment.Upgrade", Upgrade},
    {"UpgradeEquipment.UpgradeContinue", UpgradeContinue},
};

}  // namespace
}  // namespace quorvane
