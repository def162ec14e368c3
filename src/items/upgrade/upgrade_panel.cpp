/*
 * Fills and drives the window that upgrades one piece of equipment, around a single shared target:
 * the piece, an optional ingredient and the chosen chance stones. The item panel's button stores
 * the piece first, then opens the window or, for an accessory, hands over to the ingredient
 * choice. Opening stores the ingredient, goes back to the single upgrade and redraws the window
 * from the target. The drawing functions dereference the target's piece without a test, so it has
 * to be set before they run. The requests behind the upgrade buttons read the same target through
 * Target().
 */
#include "items/upgrade/upgrade_panel.hpp"

#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_costs.hpp"
#include "items/item_panel.hpp"
#include "items/stat_lines.hpp"
#include "items/upgrade/ingredient_choice.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using namespace Calculator;

/// The level from which a jewel with all its options may be upgraded double.
constexpr int DoubleUpgradeLevel = 4;

/// The help text holds the plain chance, and a chosen stone puts its own in that place.
constexpr std::string_view PlainChance = "65";
// Indexed by stone, like the keys below and ChanceStoneCodes, so the three have to keep the same
// order and length.
constexpr std::array RaisedChances{"<color=#ff6058>70</color>", "<color=#ff6058>80</color>"};
constexpr std::array ChanceStoneKeys{"견돌", "확돌"};

UpgradeTarget target;
/// Whether the button for a run of upgrades stands in place of the single one.
bool offersRun = false;
const ResetAtShutdown Reset{target, offersRun};

Node Part(std::string_view name) {
    return Objects::upgradePanel.Descendant(name);
}

// The kind is settled before the level, so a jewel or an accessory has one text at every level.
// The levels are then tested from the top down.
std::string_view HelpKey(const Equipment& equip) {
    if (CheckJewel(equip)) {
        return "보강확률표시";
    }
    if (CheckThisEquipmentIsAccessory(equip)) {
        return "help:악강";
    }
    if (equip.upgrade >= ExpandStoneLevel) {
        return CheckThisEquipmentIsWeapon(equip) ? "help:무강21~30" : "help:방강21~30";
    }
    return equip.upgrade >= ChanceStoneLevel ? "help:무방강11~20" : "help:무방강0~10";
}

/// A stone's toggle, shown while the player holds one. A stone that is no longer held is no longer used.
void ShowStoneToggle(std::size_t stone) {
    const std::string_view code = ChanceStoneCodes[stone];
    const bool isHeld = HeldAmount(code) > 0;
    // A reference, so that the correction below lands in the shared target and a later request no
    // longer names a stone that has run out.
    bool& isUsed = target.useIncreaseProbStone[stone];
    isUsed = isUsed && isHeld;
    const Node toggle = Part("usingItemChecking").Child(code).SetShown(isHeld);
    ShowSelected(toggle, isUsed);
    RenderItemIcon(toggle.Child("itemIcon"), code);
    toggle.Child("check").SetShown(isUsed);
    toggle.Child("text").SetText(LabelWithHeld(ChanceStoneKeys[stone], code));
}

/// The two toggles, and the help text that depends on them.
void SetStoneCheckUI() {
    const bool takesStones = TakesChanceStones(*target.equip);
    std::string help = Localize::Get(HelpKey(*target.equip));
    bool offersAny = false;
    for (std::size_t stone = 0; stone < ChanceStoneCodes.size(); ++stone) {
        ShowStoneToggle(stone);
        // The toggles are brought up to date even for a piece that takes no stones; the box around
        // them then stays hidden and the help text keeps the plain chance.
        offersAny = offersAny || (takesStones && HeldAmount(ChanceStoneCodes[stone]) > 0);
        if (takesStones && target.useIncreaseProbStone[stone]) {
            // With the first stone chosen, "65" turns into a coloured "70". Each "65" is replaced,
            // so a translated help text must use those digits for the chance alone.
            help = ReplaceAll(help, PlainChance, RaisedChances[stone]);
        }
    }
    Part("usingItemChecking").SetShown(offersAny);
    Part("Text_UpgradeDesciption3").SetText(std::move(help));
}

// The number counts from 1, and at() throws for one outside the array before anything has changed.
// The old value is read before both are cleared, which keeps at most one stone set and lets a
// second press take the choice back: from {true, false}, pressing 2 gives {false, true}, and
// pressing 2 again gives {false, false}.
void IncreaseProb(int number) {
    const auto stone = static_cast<std::size_t>(number - 1);
    const bool wasUsed = target.useIncreaseProbStone.at(stone);
    SoundManager::Click();
    target.useIncreaseProbStone = {};
    target.useIncreaseProbStone[stone] = !wasUsed;
    SetStoneCheckUI();
}

std::string NextJewelOptions(const Equipment& jewel) {
    // The next level is tried on a copy, so the player's own jewel stays as it is. The present
    // jewel goes along for comparison.
    Equipment next = jewel;
    ++next.upgrade;
    const bool gainsOption = GainsJewelOption(jewel);
    std::string text = next.RenderJewelUpgradeOption(&jewel) +
                       Equipment::EmphasisColoring(Localize::Get(gainsOption ? "주얼옵션추가됨" : "주얼옵션강화됨"));
    // The double upgrade is announced only when the next level brings no new option and the jewel
    // has reached level 4.
    if (!gainsOption && jewel.upgrade >= DoubleUpgradeLevel) {
        text += "\n" + Equipment::EmphasisColoring(Localize::Get("더블강화가능"));
    }
    return text;
}

void ShowSide(Node side, const Equipment& equip, std::string name, std::string_view description) {
    RenderItemIcon(side.Child("itemIcon"), equip);
    side.Child("gradeBanner").SetSprite(GradeBanner(equip.grade)).SetText(std::move(name));
    ShowStatLines(side.Child("Stats"), description);
}

void ShowBeforeAndAfter(const Equipment& equip) {
    const bool isJewel = CheckJewel(equip);
    ShowSide(
        Part("item1"), equip, equip.GetNameAndUpgradeValue(),
        isJewel ? equip.RenderJewelUpgradeOption(nullptr) : equip.GetUpgradeOptionString(equip.grade, equip.upgrade));
    // Both sides take icon and grade from the present piece; only the name and the lines look
    // ahead. At upgrade 7 the left side lists the options of 7 and the right side those of 8.
    ShowSide(Part("item2"), equip, equip.GetNameAndNextUpgradeValue(),
             isJewel ? NextJewelOptions(equip) : equip.GetUpgradeOptionString(equip.grade, equip.upgrade + 1));
}

void ShowCosts(const Equipment& equip) {
    const std::string_view stone = GetUpgradeStoneCode(equip);
    const Node list = Part("ingredient").SetShown(!stone.empty());
    // Cleared even when the list is hidden, so that no rows of an earlier piece are left in it.
    ResetObjectList(list);
    if (!stone.empty()) {
        AddCostRow(list, stone, GetRequireUpgradeStoneNumber(equip));
    }
    if (const int needed = GetRequireExpandStoneNumber(equip); needed > 0) {
        AddCostRow(list, ExpandStoneCode, needed);
    }
    const bool isAccessory = CheckThisEquipmentIsAccessory(equip);
    // The ingredient decides the wording: with a twin the text speaks of the same accessory,
    // without one of the light stone.
    Part("Text_UpgradeDesciption4")
        .SetShown(isAccessory)
        .SetText(Localize::Get(target.ingredient ? "동일장신구사용중" : "빛석사용중"));
}

void ShowButtons() {
    const Equipment& equip = *target.equip;
    // Also gives back the press that Send takes away, so a redraw is what makes the button usable
    // again after a refused or failed call.
    Part("Button_Upgrade").SetShown(!offersRun).SetInteractable(true);
    Part("Button_Upgrade 10").SetShown(offersRun && equip.upgrade < ChanceStoneLevel);
    Part("Button_Upgrade 20").SetShown(offersRun && equip.upgrade >= ChanceStoneLevel);
    Part("Button_Check").Hide();
    ShowSelected(
        Part("AddButton").SetShown(CheckThisEquipmentIsWeaponOrArmor(equip) && equip.upgrade <= ExpandStoneLevel),
        offersRun);
}

void AddButton() {
    SoundManager::Click();
    // A press can always turn the run off, but turns it on only below ExpandStoneLevel.
    offersRun = !offersRun && target.equip->upgrade < ExpandStoneLevel;
    ShowButtons();
}

/// The item panel's button. An accessory needs its ingredient chosen first.
void OnUpgradeButton() {
    const OwnedPiece& piece = ItemPanel::Piece();
    if (!piece || RefuseUpgrade(*piece)) {
        return;
    }
    SoundManager::Click();
    // Stored before either route is taken, because UpgradePanel::Open receives only the ingredient
    // and draws whatever piece the target holds.
    target.equip = piece;
    if (CheckThisEquipmentIsAccessory(*piece)) {
        IngredientChoice::Open(piece);
    } else {
        UpgradePanel::Open({});
    }
}

/// After a jewel's reveal: on to its next level, if it has one.
void ResetButton() {
    SoundManager::Click();
    // The target still holds the jewel as it was before the upgrade, so its present state is read
    // again. The result can be empty, hence the test below.
    const OwnedPiece upgraded = target.equip.Reread();
    ItemPanel::Open(upgraded);
    if (upgraded && !upgraded->CheckFullUpgrade()) {
        target.equip = upgraded;
        // A redraw is enough, since a jewel's upgrade leaves the window open. It also brings back
        // the costs that UpgradeJewel hid.
        UpgradePanel::ShowUpgradePanel();
    } else {
        UpgradePanel::Close();
    }
}

const Handlers UpgradePanelHandlers{
    {"UpgradeButton.OnClick", OnUpgradeButton},
    {"UpgradeEquipment.AddButton", AddButton},
    {"UpgradeEquipment.IncreaseProb", IncreaseProb},
    {"UpgradeEquipment.ResetButton", ResetButton},
};

}  // namespace

const UpgradeTarget& UpgradePanel::Target() {
    return target;
}

// The target's piece must be set by now. The ingredient is replaced on each opening, so an empty
// one clears the twin of an earlier accessory, and the window is drawn before it appears.
void UpgradePanel::Open(OwnedPiece ingredient) {
    target.ingredient = std::move(ingredient);
    offersRun = false;
    ShowUpgradePanel();
    OnPanel(Objects::upgradePanel);
}

void UpgradePanel::ShowUpgradePanel() {
    ShowBeforeAndAfter(*target.equip);
    ShowCosts(*target.equip);
    SetStoneCheckUI();
    ShowButtons();
}

// Does nothing when the window is already closed.
void UpgradePanel::Close() {
    if (Objects::upgradePanel.IsShown()) {
        OffPanel(Objects::upgradePanel);
    }
}

// False has two meanings here: the piece can still rise, or it has no upgrade limit at all, in
// which case the error has already been shown. A caller that must tell them apart has to ask for
// the limit itself.
bool Calculator::CheckMaxUpgrade(const Equipment& equip) {
    if (!GetUpgradeLimit(equip)) {
        SoundManager::Error();
        Notification::Show("Error !!");
        return false;
    }
    const bool isFull = equip.CheckFullUpgrade();
    if (isFull) {
        Notification::NotifyErrorSound("강화최대치알림");
    }
    return isFull;
}

bool RefuseUpgrade(const Equipment& equip) {
    // The middle test turns the false that CheckMaxUpgrade gives for a piece without a limit into
    // a refusal. The chain stops at the first reason, so the lock is looked at last and only for a
    // piece that could rise.
    return CheckMaxUpgrade(equip) || !GetUpgradeLimit(equip) || RefuseLocked(equip);
}

}  // namespace quorvane
