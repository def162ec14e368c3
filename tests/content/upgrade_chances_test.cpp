/*
 * Compares the upgrade chances printed in the help texts with the server's UpgradeChance table, in
 * all five listed languages. StatedChances turns a text into a map from level to percent, and the
 * test builds the same kind of map from the table. Equal maps mean that no level is missing, extra
 * or different.
 */
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_tables.hpp"
#include "data/upgrade_rules.hpp"

namespace quorvane {
namespace {

using testing::HasSubstr;

/// The chance at each level that a text gives in the form "+5~+9: 80%".
std::map<int, int> StatedChances(const std::string& text) {
    // The separator between the levels may be "~", " to " or " a ", because the texts of all
    // languages go through this one pattern.
    static const std::regex Band(R"(\+(\d+)(?:~| to | a )\+(\d+): (\d+)%)");
    std::map<int, int> chances;
    for (std::sregex_iterator band(text.begin(), text.end(), Band); band != std::sregex_iterator{}; ++band) {
        for (int level = std::stoi((*band)[1]); level <= std::stoi((*band)[2]); ++level) {
            chances[level] = std::stoi((*band)[3]);
        }
    }
    return chances;
}

TEST(UpgradeChances, TheHelpTextsStateWhatTheServerRolls) {
    struct Help {
        std::string_view key;
        std::string_view column;
        int from;
        int until;
    };
    // The range runs from the first level up to, but not including, the last: a chance belongs to
    // the level being upgraded from, so the maximum itself has none.
    const Help helps[] = {
        {"help:무방강0~10", "weaponOrArmor", 0, ChanceStoneLevel},
        {"help:무방강11~20", "weaponOrArmor", ChanceStoneLevel, ExpandStoneLevel},
        {"help:무강21~30", "weaponOrArmor", ExpandStoneLevel, Tunable("maxUpgradeWA")},
        {"help:방강21~30", "weaponOrArmor", ExpandStoneLevel, Tunable("maxUpgradeWA")},
        {"help:악강", "accessory", 0, Tunable("maxUpgradeAcc")},
    };
    const DBProcess table = ServerTable("UpgradeChance");
    const auto chance = [&](int level, std::string_view column) {
        // A level without a row makes value() throw, which fails the test instead of comparing a
        // made-up chance.
        return table.Int(table.FindRow(std::to_string(level)).value(), column);
    };

    using enum GameLanguage;
    for (const GameLanguage language : {Korean, English, Japanese, Chinese, Spanish}) {
        for (const Help& help : helps) {
            std::map<int, int> rolled;
            for (int level = help.from; level < help.until; ++level) {
                rolled[level] = chance(level, help.column);
            }
            EXPECT_EQ(StatedChances(Content().localizeDB.RenderString(help.key, language)), rolled) << help.key;
        }
        // The last upgrade starts one level below the maximum, so that row holds the chance the
        // text must show.
        EXPECT_THAT(Content().localizeDB.RenderString("보강확률표시", language),
                    HasSubstr(fmt::format("{}%", chance(Tunable("maxUpgradeJewel") - 1, "jewelDouble"))));
    }

    // The upgrade panel writes these three figures itself.
    for (int level = ChanceStoneLevel; level < ExpandStoneLevel; ++level) {
        EXPECT_EQ(std::tuple(chance(level, "weaponOrArmor"), chance(level, "ipSt"), chance(level, "ipSt2")),
                  std::tuple(65, 70, 80));
    }
}

}  // namespace
}  // namespace quorvane
