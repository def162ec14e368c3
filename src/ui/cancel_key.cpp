// The back key: each press closes one window, or asks whether to quit.

#include <algorithm>
#include <array>
#include <ranges>

#include "battle/state.hpp"
#include "characters/set_character_data.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using namespace Objects;

/// While one of these shows, the key does nothing here. The power-saving screen takes the key itself, to wake up.
constexpr std::array Blockers{&loadingPanel,      &blockPanel,          &quizPanel,          &forceQuitPanel,
                              &fadeScreen,        &upgradeEffectPanel,  &getFaceEffectPanel, &dialogPanel,
                              &selectDialogPanel, &powerSavingModePanel};

constexpr std::array UrgentWindows{&quitWindow, &battleQuitWindow, &adOrMoneyPanel};

/// These lie over the item window when both show.
constexpr std::array ItemDetailWindows{&upgradePanel, &specifyItemInvenPanel};

// clang-format off
constexpr std::array ClosingOrder{
    &skillInfoPanel, &jewelFilterPanel, &sortiePresetPanel, &bigPanel, &rankRewardPanel, &rankingPanel, &awakenPanel,
    &talentPanel, &viewRaceAbilityPanel, &changeClassWindow, &changeRaceWindow, &miniMenuPanel, &fruitConfirmPanel,
    &useCreateStonePanel, &fruitsPanel, &shopPurchaseConfirmWindow, &itemDetailPanel, &packInfoPanel,
    &specialShopPurchaseConfirmPanel, &characterSimpleViewPanel, &helperPanel, &selectSortiePanel,
    &UnEquipConfirmPanel, &allUnEquipConfirmPanel, &upgradePanel, &specifyItemInvenPanel, &dumpComfirmPanel,
    &setDefensePanel, &gainFacePanel, &arenaPvPRefreshPanel, &arenaShopPanel, &selectFacePanelSimplize,
    &selectFacePanel, &efficientSetPanel, &orderSetPanel, &modifySpeedPanel, &modifyTargetPanel,
    &modifyAttackTypePanel, &modifyTendencyPanel, &initStatPointPanel, &skillPurchasePanel, &skillPanel,
    &expScrollPanel, &characterEquipPanel, &characterJewelPanel, &itemPanel, &deleteCharacterWindow,
    &specialShopPanel, &monsterCastlePanel, &arenaPanel, &labyrinthPanel, &towerPanel, &shopPanel, &questPanel,
    &dailyQuestPanel, &infoPanel, &mailBoxPanel, &craftingPanel, &languageWindow, &supportWindow, &settingWindow,
    &notificationRecordWindowObject, &charactersPanel, &afterLosePanel, &dungeonSelectPanel, &stageViewPanel,
    &bossStageViewPanel, &raidViewPanel, &ccObjectPanel,
};
// clang-format on

/// Marks a window that is not in the lists above. It is closed before any listed window that lies behind it.
class CloseOnBack : public Component {};

/// A window that is still popping open or already shrinking does not count.
bool IsOpen(Node window) {
    constexpr float FullyGrown = 0.98F;
    return window.IsVisible() && window.Scale().x > FullyGrown;
}

bool IsShown(const Node* window) {
    return window->IsShown();
}

Node FirstOpen(const auto& windows) {
    const auto found = std::ranges::find_if(windows, [](const Node* window) { return IsOpen(*window); });
    return found != windows.end() ? **found : Node{};
}

/// The frontmost of `listed` and the open windows marked CloseOnBack.
Node Frontmost(Node parent, Node listed) {
    const std::vector<Node> children = parent.Children();
    for (const Node child : std::views::reverse(children)) {
        if (const Node found = child.IsShown() ? Frontmost(child, listed) : Node{}) {
            return found;
        }
    }
    return parent == listed || (parent.Find<CloseOnBack>() != nullptr && IsOpen(parent)) ? parent : Node{};
}

Node FirstListed() {
    if (const Node window = FirstOpen(UrgentWindows)) {
        return window;
    }
    if (const auto over = std::ranges::find_if(ItemDetailWindows, IsShown);
        itemDetailPanel.IsShown() && over != ItemDetailWindows.end()) {
        return **over;
    }
    return FirstOpen(ClosingOrder);
}

bool IsBlocked() {
    return std::ranges::any_of(Blockers, IsShown) ||
           (battlePanel.IsShown() && Battle::state.battleType == BattleType::Tutorial);
}

void Close(Node window) {
    Calculator::OffPanel(window);
    SoundManager::Back();
    if (window == skillPanel || window == charactersPanel) {
        SetCharacterData::SaveCharacter();
    }
}

class CancelKey : public Component {
public:
    void Update() override {
        if (Input::BackPressed() && mainPanel && !IsBlocked()) {
            InsertCancelKey();
        }
    }

private:
    void InsertCancelKey() const {
        if (newCharacterPanel.IsShown()) {
            if (IsOpen(bigPanel)) {
                Close(bigPanel);
            }
        } else if (const Node window = Frontmost(Owner(), FirstListed())) {
            Close(window);
        } else if (battlePanel.IsShown() && !battleQuitButton.IsInteractable()) {
            // The battle is over, and there is nothing left to give up.
        } else {
            SoundManager::Click();
            StartRoutine(SetActiver::OnOffSizeEffect(battlePanel.IsShown() ? battleQuitWindow : quitWindow));
        }
    }
};

const ComponentType<CancelKey> CancelKeyType{"CancelKey"};
const ComponentType<CloseOnBack> CloseOnBackType{"CloseOnBack"};

}  // namespace
}  // namespace quorvane
