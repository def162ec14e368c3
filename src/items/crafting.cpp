/*
 * Runs the crafting panel: a tabbed list of recipes and a board showing the chosen one with its
 * costs and craft count. RenderCraftingDataAndUI loads the recipes and has to come before
 * SelectFirstRecipe and Render. The handlers change the shared state (`shownTab`, `chosen`,
 * `multipleStep`) and then redraw: Render rebuilds the list, while ShowCraftingData refreshes only
 * the board and the row highlight. ConfirmCrafting sends the craft to the server, and OnCrafted
 * reloads the player's data after a success.
 */
#include "items/crafting.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/logs/logging.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/recipes.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "items/item_costs.hpp"
#include "items/item_information.hpp"
#include "items/stat_lines.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::RenderCraftingData {
namespace {

using namespace Calculator;

std::vector<Recipe> recipes;
CraftingItemType shownTab = CraftingItemType::Item;
/// The recipe on the board, and the step of `CraftingMultiples` chosen for it.
std::optional<Recipe> chosen;
// Must stay a valid index into `CraftingMultiples`, as CraftingCount() does not check it.
// StepMultiple refuses steps outside the range, and a newly chosen recipe starts again at 0.
std::size_t multipleStep = 0;
const ResetAtShutdown Reset{recipes, shownTab, chosen, multipleStep};

Node Part(std::string_view name) {
    return Objects::craftingPanel.Descendant(name);
}

int CraftingCount() {
    return CraftingMultiples[multipleStep];
}

ItemGreatType ResultType(const Recipe& recipe) {
    return recipe.MakesEquipment() ? ItemGreatType::Equipment : ItemGreatType::Item;
}

// A recipe that yields 3 shows its name followed by "x 3"; a single piece shows the bare name.
std::string ResultName(const Recipe& recipe) {
    const std::string name = GetItemNameLanguage(recipe.result.code, ResultType(recipe));
    return recipe.result.count > 1 ? fmt::format("{} x {}", name, recipe.result.count) : name;
}

// Each cost is scaled by the number of crafts: a cost of 5 at a multiple of 10 needs 50 held. A
// recipe without costs always passes.
bool CanAfford(const Recipe& recipe, int multiple) {
    return std::ranges::all_of(
        recipe.costs, [&](const Recipe::Amount& cost) { return HeldAmount(cost.code) >= cost.count * multiple; });
}

// Equipment shows stat lines and other items a description. The unused one is given an empty text,
// so nothing remains from the recipe shown before.
void ShowResult(Node board, const Recipe& recipe) {
    const std::string& code = recipe.result.code;
    const int grade = GetItemGrade(code, ResultType(recipe));
    RenderItemIcon(board.Child("itemIcon"), code, ResultType(recipe));
    board.Child("gradeBanner").SetSprite(GradeBanner(grade)).SetText(ResultName(recipe));
    board.Descendant("Description")
        .SetShown(!recipe.MakesEquipment())
        .SetText(recipe.MakesEquipment() ? "" : Game::itemDB.GetItemDescriptionLanguage(code));
    ShowStatLines(
        board.Descendant("Stats"),
        recipe.MakesEquipment() ? EquipmentData::GetEquipmentData(code)->RenderEquipmentDataOnlyOption() : "");
}

/// What the chosen number of crafts takes, and whether the player has it.
void ShowIngredients(Node board, const Recipe& recipe) {
    const Node list = board.Descendant("ingredientList");
    ResetObjectList(list);
    for (const auto& [code, count] : recipe.costs) {
        AddCostRow(list, code, count * CraftingCount());
    }
    // The sprite is only a hint. ConfirmCrafting checks the costs again when the button is
    // pressed.
    board.Child("craftingButton")
        .SetSprite(CanAfford(recipe, CraftingCount()) ? "button2/skillPoint" : "button2/unselect");
}

/// Equipment is made one piece at a time.
void ShowCount(Node board, const Recipe& recipe) {
    board.Child("craftingCountObj").SetText(std::to_string(CraftingCount()));
    board.Child("increaseButton").SetShown(!recipe.MakesEquipment());
    board.Child("decreaseButton").SetShown(!recipe.MakesEquipment());
}

void ShowCraftingData() {
    const Node board = Part("board").SetShown(chosen.has_value());
    if (!chosen) {
        return;
    }
    ShowResult(board, *chosen);
    ShowIngredients(board, *chosen);
    ShowCount(board, *chosen);
    // Rows are found by name, which AddRecipeRow sets to `itemBaseData`. Both have to use the same
    // key or the highlight is lost.
    for (const Node row : Part("Recipes").Children()) {
        ShowSelected(row, row.Name() == chosen->itemBaseData);
    }
}

// Keeps a copy, so the choice does not depend on the list it came from.
void SetCraftingData(const Recipe& recipe) {
    chosen = recipe;
    multipleStep = 0;
}

/// A second click on a recipe tells more about what it makes.
void OnRecipeClick(const Recipe& recipe) {
    SoundManager::Click();
    if (chosen && chosen->itemBaseData == recipe.itemBaseData) {
        RenderItemInformation::ShowThisItem(recipe.result.code, ResultType(recipe));
    } else {
        SetCraftingData(recipe);
        ShowCraftingData();
    }
}

void AddRecipeRow(Node list, const Recipe& recipe) {
    // The darkest grade colours would be lost on the row.
    constexpr float Lightening = 0.3F;
    const Color color = GradeTextColoring(GetItemGrade(recipe.result.code, ResultType(recipe)));
    // The handler captures its own copy of the recipe, because `recipes` may be read anew while
    // the row still exists.
    const Node row = AddRow(list).SetName(recipe.itemBaseData).OnClick([recipe] { OnRecipeClick(recipe); });
    RenderItemIcon(row.Child("itemIcon"), recipe.result.code, ResultType(recipe));
    row.Child("itemName").SetText(ResultName(recipe)).SetColor(Lerp(color, Color{}, Lightening));
}

void Render() {
    for (const Node tab : Part("Tabs").Children()) {
        // The tabs' order in the scene must match the values of `CraftingItemType`.
        ShowSelected(tab, tab.SiblingIndex() == static_cast<int>(shownTab));
    }
    const Node list = Part("Recipes");
    ResetObjectList(list);
    for (const Recipe& recipe : recipes) {
        if (recipe.section == shownTab) {
            AddRecipeRow(list, recipe);
        }
    }
    Part("RecipeScroll").Get<ScrollView>().SetPosition(ScrollView::Top);
    // Comes after the rows are built, since it also highlights the chosen one. The board keeps its
    // recipe when another tab is shown.
    ShowCraftingData();
}

void Tab(CraftingItemType tab) {
    SoundManager::Click();
    shownTab = tab;
    Render();
}

void StepMultiple(int by) {
    SoundManager::Click();
    // Computed as a signed number so that stepping down from 0 gives -1 and fails the range check
    // instead of wrapping round. The click still sounds when the step is refused.
    const int step = static_cast<int>(multipleStep) + by;
    if (chosen && !chosen->MakesEquipment() && step >= 0 && step < std::ssize(CraftingMultiples)) {
        multipleStep = static_cast<std::size_t>(step);
        ShowCraftingData();
    }
}

void OnCrafted(const std::string& itemBaseData) {
    // The board is redrawn as the follow-up to the reload, because the craft has changed the held
    // amounts that CanAfford reads.
    GetServerData::GetAllData({.andThen = ShowCraftingData});
    Notices::Success("제작완료");
    Logging::Log("Crafting", itemBaseData);
}

void ConfirmCrafting() {
    if (!chosen) {
        return;
    }
    if (!CanAfford(*chosen, CraftingCount())) {
        Notification::NotifyErrorSound("재료부족");
    } else if (!HasRoomForCraft(*chosen, CraftingCount())) {
        Notification::NotifyErrorSound("인벤꽉참");
    } else {
        ExecuteCloudScript("CraftingMulti",
                           {.parameter = CallParameter::Join("/", chosen->itemBaseData, CraftingCount()),
                            .loadingPanel = true,
                            .retry = true,
                            .onTrue = [made = chosen->itemBaseData] { OnCrafted(made); }});
    }
}

void Open() {
    if (UnlockContents::CheckUnlockCrafting()) {
        SoundManager::Click();
        OnPanel(Objects::craftingPanel);
    }
}

const Handlers CraftingHandlers{
    {"CraftingButton.OnClick", Open},
    {"Crafting.Render", Render},
    {"Crafting.Tab", Tab},
    {"Crafting.IncreaseCraftingCount", [] { StepMultiple(1); }},
    {"Crafting.DecreaseCraftingCount", [] { StepMultiple(-1); }},
    {"ConfirmCrafting.OnClick", ConfirmCrafting},
};

}  // namespace

void RenderCraftingDataAndUI() {
    recipes = ReadRecipes();
}

// Does nothing when the list is empty or begins with equipment; whatever was chosen before then
// stays.
void SelectFirstRecipe() {
    if (!recipes.empty() && !recipes.front().MakesEquipment()) {
        SetCraftingData(recipes.front());
    }
}

}  // namespace quorvane::RenderCraftingData
