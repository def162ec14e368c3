#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_error.hpp"
#include "data/game.hpp"
#include "data/table_files.hpp"
#include "platform/random.hpp"
#include "support/log_watch.hpp"

namespace quorvane {

/// A table text from rows written one to a line, with "|" between the cells.
inline std::string TableText(std::string_view rows) {
    return TsvToTableText(ReplaceAll(rows, "|", "\t"));
}

/// Gives the game a few small tables, and takes them away again.
class SmallTables : public testing::Test {
protected:
    SmallTables() {
        SeedRandom(1);
        Load("Language", "key|Korean|English|Japanese|Chinese|Spanish\n");
        Load("VariousData", R"(
key|Value|Data
maxUpgradeWA|30
maxUpgradeAcc|5
maxUpgradeJewel|5
nm1al|20
)");
        Load("Skill", R"(
code|KoreanName|EnglishName|JapaneseName|ChineseName|SpanishName|쿨다운|마나소모|클래스|trail|스킬효과|요구레벨|타겟|icon|sound|스킬설명|EnglishDesc|JapaneseDesc|ChineseDesc|SpanishDesc
slash|베기|Slash||||2|15|전사|wind|d-150/stun-1|1|맨뒤적|blade||벤다|Cuts [foe]
cleave|가르기|Cleave||||||전사|||3
stab|찌르기|Stab||||||도적|||1
shot|사격|Shot||||||사냥꾼|||1
rest|휴식|Rest||||||무|-|||-
bite|물기|Bite||||||몹전용
breath|숨결|Breath||||||몹전용-화염
)");
        Load("EquipmentData", R"(
code|KoreanName|EnglishName|JapaneseName|ChineseName|SpanishName|Data|Type|grade|Icon
sword|검|Sword||||atk:20/critHit:5|W|3|blade
staff|지팡이|Staff||||matk:20|W|3
mace|철퇴|Mace||||atk:5//matk:5|W|1
helm|투구|Helm||||HP:100/defp:6/unknown:1|H|1
belt|벨트|Belt||||speed:2|B|3
ring|반지|Ring|||||R|4
amulet|목걸이|Amulet||||AllStat:5/STR:9|N|4
odd|이상한|Odd||||MP:7|X|1
broken|고장|Broken||||atk|W|1
)");
    }

    ~SmallTables() override { Game::Reset(); }

    static void Load(std::string_view key, std::string_view rows) { Game::tables.Parse(key, TableText(rows)); }

    /// Fills the language table so that each of these keys, separated by blanks, reads as itself in braces.
    static void EchoTexts(std::string_view keys) {
        std::string rows = "key|Korean|English|Japanese|Chinese|Spanish\n";
        for (const std::string& key : Split(keys, " ")) {
            rows += ReplaceAll(key + "|{" + key + "}\n", "_", " ");
        }
        Load("Language", rows);
    }

    LogWatch log;
};

}  // namespace quorvane
