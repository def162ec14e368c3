/*
 * Turns a pack's "/"-separated tokens into the rows of a window, each with an icon and a text.
 * Parse decides a token's kind from the mark in it and resolves names through the game's tables,
 * and Draw chooses the icon from that result. OnClick clears the list and handles the tokens one
 * at a time under their own guards, so a malformed one does not stop those after it.
 */
#include "shop/pack_info_panel.hpp"

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/game.hpp"
#include "data/localize.hpp"
#include "data/numbers.hpp"
#include "items/item_icons.hpp"
#include "platform/log.hpp"
#include "shop/shop_line_code.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using ShopLineCode::ValueOf;

/// The tile behind a currency.
constexpr int CurrencyGrade = 4;

PackEntry Currency(std::string code, std::string_view nameKey, std::string_view token) {
    return {.code = std::move(code),
            .text = fmt::format("{} {}", Localize::Get(nameKey), Calculator::PointWrite(ValueOf(token))),
            .isCurrency = true};
}

PackEntry Goods(const GoodsTable& table, std::string_view token) {
    const std::string code = table.GetCodeFromKoreanName(ValueOf(token));
    // The code comes from a lookup by name, so this check is what turns an unknown name into a
    // DataError.
    if (!table.HasCode(code)) {
        throw DataError(fmt::format("\"{}\" names nothing that is known", token));
    }
    return {.code = code, .text = table.GetNameLanguage(code)};
}

void AddEntry(Node list, const std::string& token) {
    const std::optional<PackEntry> entry = PackEntry::Parse(token);
    // The row is added after Parse. A token that throws therefore leaves no row, while one of no
    // known kind leaves a row that is not filled in.
    const Node item = AddRow(list);
    if (entry) {
        entry->Draw(item.Child("itemIcon"));
        item.Child("text").SetText(entry->text);
    } else {
        Log::Developer("팩 정보를 불러오는데 실패했습니다. : {}", token);
    }
}

}  // namespace

std::optional<PackEntry> PackEntry::Parse(std::string_view token) {
    if (Contains(token, "크리스탈-")) {
        return Currency("crystal", "크리스탈", token);
    }
    if (Contains(token, "골드-")) {
        return Currency("gold", "골드", token);
    }
    if (Contains(token, "i-")) {
        PackEntry entry = Goods(Game::itemDB, token);
        // Cut at "-", "i-<name>-3" gives "i", the name and "3", so piece 2 is the count and the
        // text ends in " x 3". Without a count, ValueOf throws.
        entry.text += " x " + Calculator::PointWrite(ValueOf(token, 2));
        return entry;
    }
    if (Contains(token, "eq-")) {
        return Goods(Game::equipmentDB, token);
    }
    return std::nullopt;
}

void PackEntry::Draw(Node itemIcon) const {
    if (isCurrency) {
        itemIcon.SetSprite(Calculator::ItemGradeBackground(CurrencyGrade)).SetPointerMode(PointerMode::Pass);
        itemIcon.Child("image").SetSprite(Sprite::Load("CostImage", code));
    } else {
        Calculator::RenderItemIcon(itemIcon, code, Calculator::GetItemGreatType(code));
    }
}

void PackInfoPanel::OnClick(std::string_view dataString) {
    if (dataString.empty()) {
        Log::Developer("팩 정보가 없습니다.");
        return;
    }
    SoundManager::Click();
    Calculator::OnPanel(Objects::packInfoPanel);
    const Node list = Objects::packInfoPanel.Child("horizontal");
    Calculator::ResetObjectList(list);
    for (const std::string& token : Split(dataString, "/")) {
        Guarded("A pack's entry", [&] { AddEntry(list, token); });
    }
}

}  // namespace quorvane
