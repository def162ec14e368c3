/*
 * Writes what the player holds against what something costs, as plain text or as a list row. The
 * amounts in labels and rows come from `HeldAmount`, which reads gold from the player's money and
 * any other code from the item list.
 */
#include "items/item_costs.hpp"

#include <fmt/format.h>

#include "data/game.hpp"
#include "data/localize.hpp"
#include "data/numbers.hpp"
#include "items/item_icons.hpp"
#include "ui/copies.hpp"

namespace quorvane {

int HeldAmount(std::string_view code) {
    return code == GoldCode ? Game::player->money : Game::player->itemList.GetItemCount(code);
}

std::string LabelWithHeld(std::string_view key, std::string_view code) {
    return Localize::Pattern("표시:괄호", Localize::Get(key), HeldAmount(code));
}

std::string PriceText(std::int64_t held, std::int64_t price) {
    const std::string shown = Calculator::PointWrite(price);
    // Holding exactly the price counts as enough: 500 of 500 stays plain, while 499 of 500 turns
    // the price red.
    return fmt::format("{} / {}", Calculator::PointWrite(held),
                       held < price ? "<color=red>" + shown + "</color>" : shown);
}

void AddCostRow(Node list, std::string_view code, std::int64_t needed) {
    constexpr Color Short = Color::FromBytes(255, 96, 88);
    const int held = HeldAmount(code);
    const Node row = AddRow(list).SetName(std::string(code));
    Calculator::RenderItemIcon(row.Child("itemIcon"), code);
    row.Child("itemName").SetText(Calculator::GetItemNameLanguage(code));
    row.Child("itemCount").SetText(fmt::format("{} / {}", held, needed)).SetColor(held < needed ? Short : Color{});
}

}  // namespace quorvane
