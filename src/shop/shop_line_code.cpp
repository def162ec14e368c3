/*
 * Interprets one row of the special shop's table and dresses a copied row object to match.
 * RenderLine builds a short-lived Line, whose Render runs a step for each column: title, cost,
 * lock, visibility, click action and pictures. Cells are recognised by the marks they contain, and
 * ValueOf cuts out the part after a mark. Each step is guarded, so a malformed cell costs its own
 * step and the others still run. Click handlers outlive the Line, so they own copies of what they
 * need.
 */
#include "shop/shop_line_code.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "data/offers.hpp"
#include "items/item_icons.hpp"
#include "platform/log.hpp"
#include "shop/ad_or_money_panel.hpp"
#include "shop/iap_caster.hpp"
#include "shop/iap_manager.hpp"
#include "shop/pack_info_panel.hpp"
#include "shop/special_shop_purchase.hpp"
#include "ui/copies.hpp"

namespace quorvane::ShopLineCode {
namespace {

using SpecialShopPurchase::Counter;

// Compared as a whole token, as it carries no mark. It also gives the row a picture of its own in
// WriteContents.
constexpr std::string_view ArenaKeysToken = "아레나 열쇠*5";
constexpr std::string_view ProductMark = "pid-";

/// What the mark of an "iap" cell makes the purchase button do with the name after it.
struct Action {
    std::string_view mark;
    void (*run)(const std::string& name);
};

// Binds the counter at compile time, which gives a plain function that fits Action::run.
template <Counter Which>
void ChooseAt(const std::string& name) {
    SpecialShopPurchase::Choose(Which, name);
}

// A mark matches anywhere in the cell and the first hit in this order wins, so a new mark must not
// occur inside the cells of a later one.
constexpr auto Actions = std::to_array<Action>({
    {"aos-", [](const std::string& name) { AdOrMoneyPanel::Open(name); }},
    {"dp-", ChooseAt<Counter::DailyPurchase>},
    {"wp-", ChooseAt<Counter::WeeklyPurchase>},
    {"mp-", ChooseAt<Counter::MonthlyPurchase>},
    {"iapocpc-", IAPCaster::OnCrystalPurchaseClick},
    {"iapowcpc-", IAPCaster::OnWeekCrystalPurchaseClick},
    {"iapogpc-", IAPCaster::OnGoldPurchaseClick},
});

constexpr std::array<std::string_view, 4> LockWords{"daily", "weekly", "monthly", "purchased"};

std::string NumberOf(std::string_view code) {
    return Calculator::PointWrite(ParseInt(ValueOf(code)));
}

/// "<Korean name>" or "<Korean name>*<count>".
std::string CountedName(const GoodsTable& table, std::string_view token) {
    // For "i-<name>*3", ValueOf gives "<name>*3", the cut at "*" gives the name and "3", and the
    // result ends in " x3". Without a "*", or with a count of 1, the name stands alone.
    const std::vector<std::string> pieces = Split(ValueOf(token), "*");
    const std::string name = table.GetNameLanguageFromKoreanName(pieces[0]);
    const int count = pieces.size() > 1 ? ParseInt(pieces[1]) : 1;
    return count == 1 ? name : fmt::format("{} x{}", name, count);
}

/// What a token of an "item" cell with that mark says.
struct TitleToken {
    std::string_view mark;
    std::string (*text)(std::string_view token);
};

constexpr auto TitleTokens = std::to_array<TitleToken>({
    {"골드-", [](std::string_view token) { return ValueOf(token) + Localize::Get("골드"); }},
    {"i-", [](std::string_view token) { return CountedName(Game::itemDB, token); }},
    {"eq-", [](std::string_view token) { return CountedName(Game::equipmentDB, token); }},
    {"various-", [](std::string_view token) { return Calculator::GetVariousData(ValueOf(token)); }},
    {"lan-", [](std::string_view token) { return Localize::Get(ValueOf(token)); }},
});

std::string TextOf(std::string_view token) {
    const auto* const known =
        std::ranges::find_if(TitleTokens, [&](const TitleToken& title) { return Contains(token, title.mark); });
    if (known != TitleTokens.end()) {
        return known->text(token);
    }
    if (token == ArenaKeysToken) {
        return Localize::Get("아레나열쇠") + " x5";
    }
    // An unknown token is logged and gives an empty text, which is not treated as malformed.
    Log::Developer("알 수 없는 아이템명 : {}", token);
    return {};
}

/// The dearest packs have pictures of their own. The price is in won, as the store may write its own in another
/// currency.
std::string_view PackPictureFor(std::string_view price) {
    // This compares text, comma included: "55,000" gets "pack2", while a price written "55000"
    // would get the plain picture.
    if (Contains(price, "55,000")) {
        return "pack2";
    }
    return Contains(price, "110,000") ? "pack3" : "pack";
}

/// One row of the table and the object that shows it.
class Line {
public:
    // The members are initialised in the order of their declaration, and price_ is looked up
    // through button_, so button_ must stay declared before it.
    Line(Node shopItem, int row, std::span<const std::string> productIds)
        : item_(shopItem),
          button_(shopItem.Child("purchaseButton")),
          price_(button_.Child("costText")),
          box_(shopItem.Child("box")),
          row_(row),
          productIds_(productIds) {}

    // The order matters. The cost step comes before the price is centred, as it decides which
    // icons are shown, and before the package step, which may read the price text back to choose a
    // picture. A malformed cost disables the button, and no later step enables it again.
    void Render() const {
        Apply("item", &Line::WriteContents);
        if (!Apply("cost", &Line::ApplyCost)) {
            button_.SetInteractable(false);
        }
        if (!button_.Child("adIcon").IsShown() && !button_.Child("moneyDefaultIcon").IsShown()) {
            // With neither icon beside it, the price moves to x 0 and keeps its height.
            price_.SetPosition({0, price_.Position().y});
        }
        Apply("lockCode", &Line::ApplyLock);
        Apply("hideCode", &Line::ApplyHide);
        Apply("iap", &Line::ApplyAction);
        Apply("package", &Line::ApplyPackage);
    }

private:
    [[nodiscard]] const std::string& Cell(std::string_view column) const {
        return Game::shopUICodeDB.Cell(row_, column);
    }

    /// False for a malformed cell.
    bool Apply(std::string_view column, void (Line::*step)(const std::string&) const) const {
        // An empty cell counts as success, so a row without a cost keeps a working button.
        const std::string& cell = Cell(column);
        return cell.empty() || Guarded(Describe(cell), [&] { (this->*step)(cell); });
    }

    static std::string Describe(std::string_view code) { return fmt::format("The special shop's \"{}\"", code); }

    void WriteContents(const std::string& cell) const {
        std::vector<std::string> texts;
        for (const std::string& token : Split(cell, "/")) {
            // The text gets its place before the token is read, so a token that throws leaves an
            // empty text and the others keep their order.
            std::string& text = texts.emplace_back();
            Guarded(Describe(token), [&] { text = TextOf(token); });
            if (token == ArenaKeysToken) {
                box_.Child("itemIcon/image").SetSprite(Calculator::LoadSpriteFromLibrary("Key", "arena"));
                box_.Child("itemIcon").SetPointerMode(PointerMode::Pass);
            }
        }
        item_.Child("toptext").SetText(Localize::Listed(texts));
    }

    void ApplyCost(const std::string& cell) const {
        if (cell == "adOrSkip") {
            button_.Child("adIcon").Show();
        } else if (Contains(cell, "gold-")) {
            ShowPrice(NumberOf(cell), "gold");
        } else if (Contains(cell, "cry-")) {
            ShowPrice(NumberOf(cell), "crystal");
        } else if (!Contains(cell, "iap-")) {
            Log::Developer("알 수 없는 가격 : {}", cell);
        } else if (Contains(Cell("iap"), ProductMark)) {
            // An "iap-" cost needs the product's position from the "iap" cell, so two columns work
            // together here. The number in the cost itself is the fallback price.
            SellProduct(NumberOf(cell));
        }
    }

    void ShowPrice(std::string price, std::string_view currency) const {
        price_.SetText(std::move(price)).Show();
        button_.Child("moneyDefaultIcon").SetSprite(Sprite::Load("CostImage", currency)).Show();
    }

    /// A product's price as the tunable values list it, else the price text.
    [[nodiscard]] std::string PriceInWon() const {
        const std::string& iap = Cell("iap");
        // TryParseInt gives nothing for a bad number, so this path falls back to the price text
        // where SellProduct would report the cell. With "pid-2", the third product's code plus
        // "Price" is the key looked up.
        const std::optional<int> index = Contains(iap, ProductMark) ? TryParseInt(ValueOf(iap)) : std::nullopt;
        if (index && *index >= 0 && *index < std::ssize(productIds_)) {
            const std::string key = productIds_[static_cast<std::size_t>(*index)] + "Price";
            if (Game::variousDataDB.Has(key)) {
                return Calculator::PointWrite(Calculator::GetIntVariousData(key));
            }
        }
        // This is the text that the cost step wrote, possibly the store's own price in another
        // currency.
        return price_.GetText();
    }

    void SellProduct(const std::string& listedPrice) const {
        const int index = ParseInt(ValueOf(Cell("iap")));
        if (index >= std::ssize(productIds_)) {
            // Caught by the guard in Apply, which then returns false, and Render disables the
            // button.
            throw DataError(fmt::format("There is no product {}", index));
        }
        const std::string& productId = productIds_[static_cast<std::size_t>(index)];
        const std::string price = IAPManager::GetPrice(productId);
        // The store's price wins. The listed one stands in when the store gives an empty price or
        // "0".
        price_.SetText(price.empty() || price == "0" ? listedPrice : price).Show();
        // Copies the id, as the list it comes from belongs to the caller and may be gone by the
        // time of the click.
        button_.OnClick([productId] { IAPCaster::OnButtonClick(productId); });
    }

    void ApplyLock(const std::string& cell) const {
        // The hyphen is added for the search, and the bare word goes on to ParsePurchaseLimit. So
        // "weekly-x" asks whether "x" was bought under the "weekly" limit.
        const auto* const word = std::ranges::find_if(
            LockWords, [&](std::string_view known) { return Contains(cell, fmt::format("{}-", known)); });
        if (word == LockWords.end()) {
            Log::Developer("알 수 없는 lockCode : {}", cell);
        } else if (HasPurchased(*Game::player, ParsePurchaseLimit(*word), ValueOf(cell))) {
            button_.SetInteractable(false).Child("soldIcon").Show();
        }
    }

    void ApplyHide(const std::string& cell) const {
        bool isHidden = false;
        if (Contains(cell, "HighLevel-")) {
            // With "HighLevel-50" the row is hidden at a highest level of 49 and shown from 50 on.
            isHidden = Calculator::GetCharactersHighestLevel() < ParseInt(ValueOf(cell));
        } else if (Contains(cell, "notpurchase-")) {
            // The row is hidden while the named purchase has not been made, and appears after it.
            isHidden = !HasPurchased(*Game::player, ValueOf(cell));
        } else {
            Log::Developer("알 수 없는 hideCode : {}", cell);
        }
        if (isHidden) {
            Log::Developer("상점에서 숨김 (조건안맞음) : {}", Cell("item"));
            // The row is hidden, not removed, so whoever counts the rows has to check that they
            // are shown.
            item_.Hide();
        }
    }

    void ApplyAction(const std::string& cell) const {
        const auto* const action =
            std::ranges::find_if(Actions, [&](const Action& known) { return Contains(cell, known.mark); });
        if (action != Actions.end()) {
            button_.OnClick([run = action->run, name = ValueOf(cell)] { run(name); });
        } else if (!Contains(cell, ProductMark)) {
            // A "pid-" cell is no error here: the cost step has already bound its button in
            // SellProduct.
            Log::Developer("알 수 없는 iapCode : {}", cell);
        }
    }

    void ApplyPackage(const std::string& cell) const {
        // Three forms: "img-<child>" shows a picture that is already in the box, a cell with "/"
        // is a pack of several tokens, and anything else is a single token drawn as an icon.
        if (Contains(cell, "img-")) {
            box_.Child(ValueOf(cell)).Show();
        } else if (Contains(cell, "/")) {
            box_.Child(PackPictureFor(PriceInWon())).Show().OnClick([cell] { PackInfoPanel::OnClick(cell); });
            PreviewPack(cell);
        } else {
            // The icon is shown before parsing, so it stays visible even if the token is of no
            // known kind.
            const Node icon = box_.Child("itemIcon").Show();
            if (const std::optional<PackEntry> entry = PackEntry::Parse(cell)) {
                entry->Draw(icon);
            }
        }
    }

    void PreviewPack(const std::string& cell) const {
        for (const std::string& token : Split(cell, "/")) {
            Guarded(Describe(token), [&] {
                // Parsing comes before AddRow, so neither a malformed token nor an unknown one
                // leaves an empty cell in the preview.
                if (const std::optional<PackEntry> entry = PackEntry::Parse(token)) {
                    entry->Draw(AddRow(box_.Child("Preview")));
                }
            });
        }
    }

    Node item_;
    Node button_;
    Node price_;
    Node box_;
    int row_;
    // Does not own the ids: the caller's list must live until Render returns.
    std::span<const std::string> productIds_;
};

}  // namespace

std::string ValueOf(std::string_view code, std::size_t piece) {
    // Not const, so that the wanted piece can be moved out. For "gold-3000", piece 0 is "gold" and
    // piece 1 is "3000", while asking for piece 2 throws.
    std::vector<std::string> pieces = Split(code, "-");
    if (piece >= pieces.size()) {
        throw DataError(fmt::format("\"{}\" lacks a part", code));
    }
    return std::move(pieces[piece]);
}

void RenderLine(Node shopItem, int row, std::span<const std::string> productIds) {
    Line(shopItem, row, productIds).Render();
}

}  // namespace quorvane::ShopLineCode
