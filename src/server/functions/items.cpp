// Using stackable items, and crafting.

#include <algorithm>

#include <fmt/format.h>

#include "data/recipes.hpp"
#include "data/usable_items.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// Takes as many of the item as the parameter says, and returns that number.
int Consume(Call& call, std::string_view itemCode, const Parameter& amount) {
    // The upper bound also limits how often the loops in OpenJewelBoxes and GoldPocket can run for
    // one call.
    const int count = amount.Integer(1, MaxItemsPerUse);
    call.player.Spend(itemCode, count);
    return count;
}

/// One free place admits any number of boxes.
Answer OpenJewelBoxes(Call& call, std::string_view itemCode) {
    const int count = Consume(call, itemCode, call.parameter);
    // Room is asked for once and not for each box: with one free place and a count of 5, all five
    // jewels are added below.
    Require(call.player.JewelRoom() > 0);
    Answer answer = Done();
    for (int box = 0; box < count; ++box) {
        // Each box draws its own row, and the key of that row, read as a number, is the grade to
        // roll.
        const int grade = ParseInt(call.content.DrawRow("JewelBox", itemCode).Key());
        answer.Piece(*call.player.Data().jewelInventory.emplace_back(RollJewel(call.content, grade)));
    }
    return answer.Reload();
}

/// "code/count"
Answer GoldPocket(Call& call) {
    const auto fields = call.parameter.Split('/', 2);
    const std::string& code = fields[0].Text();
    // The code comes from the parameter, so it must prove to be a gold pocket before Consume
    // spends anything under it.
    Validate(Calculator::CheckThisItemIsGoldPocket(code), "the item is no gold pocket");
    Answer answer = Done().Context("goldP");
    // The initialiser runs once, so all the pockets are spent before the first one pays. A count
    // of 3 then gives three rewards and three gGold lines.
    for (int left = Consume(call, code, fields[1]); left > 0; --left) {
        const Gains gains = call.player.Give(call.content.Row("GoldPocket", code).Text("reward"));
        answer.Line(fmt::format("gGold:{}", CountOf(gains, Resource::Gold)));
    }
    return answer;
}
SERVER_FUNCTION(GoldPocket);

// Swaps one for one: a parameter of 3 spends three of the item and grants three of the resource.
Answer Exchange(Call& call, std::string_view itemCode, std::string_view resource) {
    call.player.GrantWhole(resource, Consume(call, itemCode, call.parameter));
    return Done();
}

Answer UseLabyrinthKey(Call& call) {
    return Exchange(call, "labyKey", Resource::LabyrinthKey);
}
SERVER_FUNCTION(UseLabyrinthKey);

Answer BountyGet(Call& call) {
    return Exchange(call, "bountyGet", Resource::BountyTicket);
}
SERVER_FUNCTION(BountyGet);

/// "result cell/multiple". Nothing is taken unless all that is made can be held.
Answer CraftingMulti(Call& call) {
    const auto fields = call.parameter.Split('/', 2);
    const std::vector<Recipe> recipes = ReadRecipes(call.tables);
    const auto recipe = std::ranges::find(recipes, fields[0].Text(), &Recipe::itemBaseData);
    Validate(recipe != recipes.end(), "no such recipe");
    // Equipment is made one at a time. The last multiple serves as the upper limit, so
    // CraftingMultiples must stay in ascending order, which the binary search below needs as well.
    const int multiple = fields[1].Integer(1, recipe->MakesEquipment() ? 1 : CraftingMultiples.back());
    Validate(std::ranges::binary_search(CraftingMultiples, multiple), "no such multiple");

    for (const auto& [code, count] : recipe->costs) {
        call.player.Spend(code, count * multiple);
    }
    // Asked after the costs are spent, so the check sees the record without the materials.
    Require(HasRoomForCraft(*recipe, multiple, call.player.Data(), call.tables));
    call.player.Give(Gains{{.kind = recipe->MakesEquipment() ? Gain::Kind::Equipment : Gain::Kind::Item,
                            .code = recipe->result.code,
                            .count = static_cast<int>(recipe->result.count * multiple)}});
    // Counts calls and not pieces: crafting with a multiple of 10 adds 1.
    ++call.player.Data().craftingCount;
    return Done();
}
SERVER_FUNCTION(CraftingMulti);

// Registers one function for each jewel box. The handlers hold references to the elements of
// JewelBoxes, so that table must outlive them.
const Registration Boxes{[](Registry& registry) {
    for (const JewelBox& box : JewelBoxes) {
        registry.Add(std::string(box.function), [&box](Call& call) { return OpenJewelBoxes(call, box.itemCode); });
    }
}};

}  // namespace
}  // namespace quorvane::server
