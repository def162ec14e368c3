/*
 * Checks what players can own and how they get it: items, equipment, both shops, store products
 * and crafting. The helpers turn table cells such as "code-count" or "code/price" into recipes and
 * prices, and the tests compare these with the item and equipment tables. Shop prices and recipes
 * come together in one list of the least gold that each thing costs. A code missing from that list
 * cannot be had for gold alone, which is wrong for equipment and required for gold pockets.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_tables.hpp"
#include "data/item_list.hpp"
#include "data/offers.hpp"

namespace quorvane {
namespace {

using EquipType = Equipment::EquipType;
using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr int TopGrade = 7;

// The item table holds heading rows among its items, and their codes begin with a bracket.
bool IsGroupRow(const std::string& code) {
    return code.starts_with('[');
}

std::vector<std::string> ItemCodes() {
    std::vector<std::string> codes = FilledCells(Content().itemDB, "code");
    std::erase_if(codes, IsGroupRow);
    return codes;
}

EquipmentPtr Piece(std::string_view code, int upgrade = 0) {
    return EquipmentData::GetEquipmentData(code, upgrade, false, Content());
}

struct Recipe {
    EquipType tab;  // Null for the item tab
    std::string result;
    int count;
    // Keyed by item code with the amount needed, so an ingredient listed twice keeps only its last
    // amount.
    std::map<std::string, int> ingredients;
    int gold;
};

std::vector<Recipe> Recipes() {
    const std::map<std::string, EquipType> sections{{"-무기-", EquipType::Weapon}, {"-투구-", EquipType::Head},
                                                    {"-갑옷-", EquipType::Top},    {"-각반-", EquipType::Bottom},
                                                    {"-장갑-", EquipType::Gloves}, {"-신발-", EquipType::Shoes},
                                                    {"-벨트-", EquipType::Belt}};
    const DBProcess& table = Content().craftingDB;
    std::vector<Recipe> recipes;
    // Recipes above the first section heading belong to the item tab. A heading row sets the tab
    // for all rows below it until the next heading.
    EquipType tab = EquipType::Null;
    for (int row = 1; row < table.LineSize(); ++row) {
        const std::string& cell = table.Cell(row, "-아이템-");
        if (sections.contains(cell)) {
            tab = sections.at(cell);
            continue;
        }
        // The cell reads "code-count", which works only because codes contain no "-". A missing
        // count makes at() throw, which fails the test.
        const auto result = Split(cell, "-");
        Recipe recipe{tab, result.at(0), ParseInt(result.at(1)), {}, table.Int(row, "골드")};
        // "a-3/b-2" means three of a and two of b.
        for (const std::string& part : Split(table.Cell(row, "재료"), "/")) {
            const auto ingredient = Split(part, "-");
            recipe.ingredients[ingredient.at(0)] = ParseInt(ingredient.at(1));
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

/// The price of everything in the gold shop, by code.
std::map<std::string, int> ShopPrices() {
    std::map<std::string, int> prices;
    for (const std::string& code : FilledCells(Content().shopDB, "잡화")) {
        // This column holds bare codes, and their price comes from the item table. The columns
        // below write "code/price" themselves.
        prices[code] = Content().itemDB.GetItemCost(code);
    }
    for (const char* column : {"무기", "방어구", "장신구"}) {
        for (const std::string& cell : FilledCells(Content().shopDB, column)) {
            const auto offer = Split(cell, "/");
            prices[offer.at(0)] = ParseInt(offer.at(1));
        }
    }
    return prices;
}

/// The fewest gold that one of each thing costs, bought outright or crafted from what can be bought.
std::map<std::string, double> CheapestPrices() {
    const auto shop = ShopPrices();
    std::map<std::string, double> prices(shop.begin(), shop.end());
    const auto recipes = Recipes();
    // Holds the prices by reference, so it also sees those added by earlier recipes in the same
    // pass.
    const auto priced = [&](const auto& ingredient) { return prices.contains(ingredient.first); };
    constexpr int LongestChain = 10;
    // A recipe can stand above the recipes of its ingredients, so one pass is not enough. Each
    // pass carries prices at least one recipe further, and ten passes settle a chain of ten in any
    // row order. Raise the limit if chains grow longer.
    for (int pass = 0; pass < LongestChain; ++pass) {
        for (const Recipe& recipe : recipes) {
            // An ingredient without a price may get one later, so the recipe is left for the next
            // pass.
            if (!std::ranges::all_of(recipe.ingredients, priced)) {
                continue;
            }
            // With 100 gold and two ingredients at 30 each, a recipe that makes 4 costs 160, or 40
            // apiece. Prices are doubles because this division need not come out even.
            double cost = recipe.gold;
            for (const auto& [code, count] : recipe.ingredients) {
                cost += prices.at(code) * count;
            }
            // A new result is entered at this cost, and a known one keeps its price until the next
            // line lowers it. A shop price therefore stays if crafting is dearer.
            double& best = prices.try_emplace(recipe.result, cost / recipe.count).first->second;
            best = std::min(best, cost / recipe.count);
        }
    }
    return prices;
}

TEST(Items, EveryCounterHasOneRowInAGroupWithAGradeAndAPicture) {
    const ItemData& items = Content().itemDB;
    // The first row has to open a group, or the items before the first heading would belong to
    // none.
    EXPECT_TRUE(IsGroupRow(items.Cell(1, "code")));
    EXPECT_THAT(ItemCodes(), testing::UnorderedElementsAreArray(ItemList::Codes()));
    for (const std::string& code : ItemCodes()) {
        SCOPED_TRACE(code);
        EXPECT_THAT(items.GetGradeFromCode(code), AllOf(Ge(1), Le(TopGrade)));
        EXPECT_TRUE(HasSprite(ReplaceAll(items.GetImageCode(code), "-", "/")));
        for (const char* column : {"KoreanDescription", "EnglishDesc", "JapaneseDesc", "ChineseDesc", "SpanishDesc"}) {
            EXPECT_NE(items.Cell(items.SearchCode(code), column), "") << column;
        }
    }
}

TEST(Items, DescriptionsStateTheRealNumbers) {
    // An item can have several numbers, and each one must appear in its description in all five
    // languages.
    std::multimap<std::string, std::string> numbers;
    for (const std::string kind : {"1", "2", "3", "4", "5"}) {
        numbers.emplace("expScroll" + kind, std::to_string(Tunable("scroll" + kind)));
        numbers.emplace("expScroll" + kind, std::to_string(Tunable("neGSc" + kind)));
    }
    const DBProcess pockets = ServerTable("GoldPocket");
    for (int row = 1; row < pockets.LineSize(); ++row) {
        // A reward such as "x-100~200" gives the two bounds 100 and 200.
        for (const std::string& bound : Split(Split(pockets.Cell(row, "reward"), "-").at(1), "~")) {
            numbers.emplace(pockets.Cell(row, 0), bound);
        }
    }
    using enum GameLanguage;
    for (const auto& [code, number] : numbers) {
        for (const GameLanguage language : {Korean, English, Japanese, Chinese, Spanish}) {
            std::string text = Content().itemDB.GetItemDescriptionLanguage(code, language);
            // Marks that group digits go first, so "1,500" and "1.500" both become 1500.
            // Everything else that is not a digit then turns into a space, including each byte of
            // letters outside ASCII. Whole words are compared, so 150 is not found in 1500.
            std::erase_if(text, [](char letter) { return letter == ',' || letter == '.'; });
            std::ranges::replace_if(text, [](char letter) { return letter < '0' || letter > '9'; }, ' ');
            EXPECT_THAT(Split(text, " "), testing::Contains(number)) << code << " " << LanguageCode(language);
        }
    }
}

// Result lines, server parameters and the special shop's cells are cut at these marks and matched by these words.
TEST(Goods, CodesAndNamesAreUniqueAndSafeToEmbed) {
    for (const char* column : {"code", "KoreanName", "EnglishName", "JapaneseName", "ChineseName", "SpanishName"}) {
        // One set per column serves both tables, so an item and a piece of equipment may not share
        // a code or name either.
        std::set<std::string> seen;
        for (const DBProcess* table : std::vector<const DBProcess*>{&Content().itemDB, &Content().equipmentDB}) {
            for (int row = 1; row < table->LineSize(); ++row) {
                const std::string& cell = table->Cell(row, column);
                EXPECT_TRUE(!cell.empty() && seen.insert(cell).second) << column << " of " << table->Cell(row, 0);
            }
        }
    }
    for (const DBProcess* table : std::vector<const DBProcess*>{&Content().itemDB, &Content().equipmentDB}) {
        EXPECT_THAT(FilledCells(*table, "code"),
                    testing::Each(testing::Not(testing::ContainsRegex("[-/:,]|failed|success|double|fsq|Gold"))));
        EXPECT_THAT(FilledCells(*table, "KoreanName"),
                    testing::Each(testing::Not(testing::ContainsRegex("[-/*]|골드$|크리스탈$"))));
    }
}

TEST(Equipment, EveryPieceBuildsAndGainsFromUpgrades) {
    // Each entry is a stat, a colon and a whole number that may be negative, as in "STR:5/atk:-3".
    // A misspelt stat fails the whole cell.
    const auto knownStats = testing::MatchesRegex(
        "((STR|DEX|INT|CON|WIS|LUK|AllStat|HP|MP|efHit|efRes|atk|matk|defp|mdefp|speed|evade|accuracy|critHit|critDam)"
        ":-?[0-9]+/?)+");
    EXPECT_THAT(FilledCells(Content().equipmentDB, "Data"), testing::Each(knownStats));

    std::set<std::pair<EquipType, int>> kinds;
    for (const std::string& code : FilledCells(Content().equipmentDB, "code")) {
        SCOPED_TRACE(code);
        const EquipmentPtr piece = Piece(code);
        kinds.emplace(piece->type, piece->grade);
        const EquipmentPtr upgraded = Piece(code, Tunable("maxUpgradeWA"));
        // With the level set back to 0, the two pieces can differ only by what the upgrades added.
        upgraded->upgrade = 0;
        EXPECT_FALSE(*upgraded == *piece) << "a piece needs a known type and grade, and a weapon an attack";
        EXPECT_TRUE(HasSprite("Icon/Equip/" + Content().equipmentDB.GetImageCode(code)));
    }
    // The set holds each pair of type and grade once, so this size means that every slot has a
    // piece of every grade.
    EXPECT_EQ(kinds.size(), EquipSlots.size() * TopGrade);
}

TEST(Equipment, ThePiecesThatTheCodeNamesExist) {
    using enum EquipType;
    const std::map<std::string, EquipType> testSet{{"marhwa", Weapon}, {"head3", Head},   {"hum17", Top},
                                                   {"pan19", Bottom},  {"glov9", Gloves}, {"sh6", Shoes},
                                                   {"nec6", Necklace}, {"rin2", Ring},    {"bel5", Belt}};
    for (const auto& [code, type] : testSet) {
        EXPECT_EQ(Piece(code)->type, type) << code;
    }
    for (const char* name : {"세이버", "다크우드 스태프"}) {
        // "code" is the heading of the code column, so getting it back counts as not finding the
        // name.
        EXPECT_NE(Content().equipmentDB.GetCodeFromKoreanName(name), "code") << name;
    }
}

// Accessories are upgraded with copies of themselves, so one-off rewards would not do.
TEST(Equipment, EveryPieceCanBeBoughtOrCraftedForGoldAlone) {
    const auto prices = CheapestPrices();
    std::vector<std::string> codes = FilledCells(Content().equipmentDB, "code");
    std::erase_if(codes, [&](const std::string& code) { return prices.contains(code); });
    EXPECT_THAT(codes, IsEmpty());
}

TEST(Shop, EveryTabSellsItsOwnKindAtAPrice) {
    using enum EquipType;
    const std::map<std::string, std::set<EquipType>> tabs{
        {"무기", {Weapon}}, {"방어구", {Head, Top, Bottom, Gloves, Shoes}}, {"장신구", {Belt, Ring, Necklace}}};
    for (const auto& [column, types] : tabs) {
        std::set<EquipType> sold;
        for (const std::string& cell : FilledCells(Content().shopDB, column)) {
            sold.insert(Piece(Split(cell, "/").at(0))->type);
        }
        // Equal sets mean both that no foreign kind is sold and that no kind is left out.
        EXPECT_EQ(sold, types) << column;
    }
    EXPECT_THAT(ShopPrices(), testing::Each(testing::Pair(testing::_, Ge(1))));
}

/// The "iap" cells of the special shop's rows that some tab shows.
std::set<std::string> SpecialShopActions() {
    const ShopUICode& table = Content().shopUICodeDB;
    std::set<std::string> actions;
    bool isInTab = false;
    for (int row = 1; row < table.LineSize(); ++row) {
        // This is tested before the empty item, so a heading row opens its tab even if its item
        // cell is empty. The heading's own action is not collected.
        if (table.Cell(row, 0).starts_with("ShopLineIndicate-[")) {
            isInTab = true;
        } else if (table.Cell(row, "item").empty()) {
            isInTab = false;  // a tab ends at an empty row
        } else if (isInTab) {
            actions.insert(table.Cell(row, "iap"));
        }
    }
    return actions;
}

// The special shop's fixed buttons read the products at 6 to 9 and 14 to 45, and label 20 to 25 by what they hold.
// The bonus ladders' steps take the indexes that no button reads.
TEST(Store, EveryProductIsSoldSomewhereAndNamedInEveryLanguage) {
    constexpr std::size_t FixedButtonProducts = 46;
    const VariousData& values = Content().variousDataDB;
    const std::vector<std::string> products = values.GetManyData(values.GetData("searchingPPP"));
    const DBProcess catalogue = ServerTable("Product");
    // Products are found by their index from here on, so the test stops if the two lists differ in
    // content or order.
    ASSERT_EQ(products, FilledCells(catalogue, "id")) << "client and server number the products alike";
    // The slices below would otherwise run past the end.
    ASSERT_GE(products.size(), FixedButtonProducts);
    const auto slice = [&](std::size_t first, std::size_t count) {
        return std::vector(products.begin() + static_cast<std::ptrdiff_t>(first),
                           products.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    EXPECT_THAT(slice(0, 6), testing::Each(testing::StartsWith(CrystalLadder.productPrefix)));
    EXPECT_THAT(slice(10, 4), testing::Each(testing::StartsWith(GoldLadder.productPrefix)));
    EXPECT_THAT(slice(20, 6), testing::ElementsAre("wc1", "wc2", "wc3", "wc4", "wp1", "wp2"));

    const std::set<std::string> actions = SpecialShopActions();
    for (std::size_t index = 0; index < products.size(); ++index) {
        const std::string& id = products[index];
        SCOPED_TRACE(id);
        if (CrystalLadder.Sells(id) || GoldLadder.Sells(id)) {
            // Row 0 is the header, so the product at index 0 stands in row 1.
            EXPECT_EQ(catalogue.Cell(static_cast<int>(index) + 1, "tab"), "")
                << "its ladder's button sells a bonus step";
        } else {
            // The shop's button names the product by its index, not its id, so inserting one in
            // the middle of the list shifts every later button.
            EXPECT_TRUE(actions.contains(fmt::format("pid-{}", index))) << "no tab of the special shop sells it";
        }
        const std::optional<int> name = Content().localizeDB.FindRow("팩:" + id);
        ASSERT_TRUE(name.has_value()) << "the store's dialog names every product";
        for (const char* language : {"Korean", "English", "Japanese", "Chinese", "Spanish"}) {
            EXPECT_NE(Content().localizeDB.Cell(*name, language), "") << language;
        }
    }
    for (const BonusLadder& ladder : {CrystalLadder, GoldLadder}) {
        for (int step = BonusLadder::FirstStoreStep; step <= ladder.lastStep; ++step) {
            EXPECT_THAT(products, testing::Contains(*ladder.ProductOf(step)));
        }
    }
}

TEST(Crafting, EveryTabHasRecipesOfItsOwnKindFromRealItems) {
    std::set<EquipType> tabs;
    std::set<std::pair<std::string, int>> results;
    for (const Recipe& recipe : Recipes()) {
        SCOPED_TRACE(recipe.result);
        tabs.insert(recipe.tab);
        // The same result may appear twice with different counts, but not twice with the same one.
        EXPECT_TRUE(results.emplace(recipe.result, recipe.count).second) << "the server finds a recipe by its result";
        if (recipe.tab == EquipType::Null) {
            EXPECT_TRUE(Content().itemDB.HasCode(recipe.result));
        } else {
            EXPECT_EQ(Piece(recipe.result)->type, recipe.tab);
            EXPECT_EQ(recipe.count, 1);
        }
        // Ingredients have to come from the item table, so equipment cannot be used up in a
        // recipe.
        EXPECT_THAT(recipe.ingredients, testing::Each(testing::Pair(testing::AnyOfArray(ItemCodes()), Ge(1))));
    }
    // The seven sections and the item tab.
    EXPECT_EQ(tabs.size(), 8U);
}

TEST(Crafting, GoldCannotBeTurnedIntoMoreGold) {
    const auto prices = CheapestPrices();
    for (const std::string& pocket : FilledCells(ServerTable("GoldPocket"), "key")) {
        // A price here would mean that some chain of purchases and recipes leads from gold to a
        // pocket that pays out gold.
        EXPECT_FALSE(prices.contains(pocket)) << pocket;
    }
}

}  // namespace
}  // namespace quorvane
