/*
 * Checks the shipped pictures themselves: that those with a fixed role load, that portraits match
 * the counts in the tunables, and that every sprite file draws without a reported problem. Drawing
 * goes through a real renderer, whose problems and pixels are then read back. The checks inside
 * the loops mostly report and go on, so one run can list several missing pictures.
 */
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_tables.hpp"
#include "engine/graphics/renderer.hpp"

// The pictures that the rows of a table name are checked with that table.

namespace quorvane {
namespace {

using testing::IsEmpty;

/// Draws a sprite so that it fills the renderer's output.
void Fill(Renderer& renderer, Sprite sprite) {
    // The scale comes from the width alone, and dividing the output by it gives a rectangle that
    // covers the whole output. A sprite of 32 by 8 on 16 by 16 pixels gets scale 0.5 and a
    // rectangle of 32 by 32, so its height is stretched. The width must not be zero.
    const float scale = renderer.OutputSize().x / sprite.Size().x;
    renderer.Begin(scale);
    renderer.DrawSprite(sprite, Rect::Around({}, renderer.OutputSize() / scale), {});
    renderer.End();
}

// Adds up the distances of the three colour channels and ignores alpha: 2 apart in red and 3 in
// blue makes 5.
float Difference(Color first, Color second) {
    return std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b);
}

TEST(Art, EveryFixedRoleHasItsPicture) {
    const std::vector<std::string> grades{"1", "2", "3", "4", "5", "6", "7"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> roles{
        {"another", {"0"}},
        {"background", {"title", "home", "battle"}},
        {"BgNebula", {"gray", "green", "blue", "purple", "red"}},
        {"button1", {"unselect", "colored", "inactive"}},
        {"button2", {"unselect", "statPoint", "skillPoint", "deactive"}},
        {"button3", {"unselect", "colored", "inactive"}},
        {"buttons", {"active", "inactive"}},
        {"circles", {"active", "disactive"}},
        {"class", {"Axe", "Kunai", "Bow", "Fire", "Water", "Shield", "Scythe", "Light Book 1"}},
        {"CostImage", {"gold", "crystal"}},
        {"Equipments", {"staff", "dagger", "helm", "chest", "pants", "gloves", "boots", "belt", "ring", "necklace"}},
        {"Face", {"friend"}},
        {"gift", {"1", "2", "3", "4"}},
        {"gradeBanner", grades},
        {"gradeItemIcon", grades},
        {"Icon", {"gold"}},
        {"jewel", {"garnet", "aquamarine", "moonstone", "peridot", "sapphire", "topaz"}},
        {"Key", {"arena"}},
        {"SkillNameImage", {"left", "right"}},
    };
    for (const auto& [category, labels] : roles) {
        for (const std::string& label : labels) {
            EXPECT_TRUE(Sprite::Load(category, label)) << category << '/' << label;
        }
    }
    EXPECT_FALSE(Sprite::LoadAll("temporary equips").empty());
}

TEST(Art, EachGradeHasAsManyDifferentPortraitsAsItsCollectionHasCells) {
    constexpr std::array Grades{"First", "Second", "Third", "Fourth", "Fifth"};
    std::set<std::string> drawings;
    int grade = 0;
    for (const char* ordinal : Grades) {
        // The grade number in the file name comes from the place in the array, so the order of the
        // ordinals matters.
        ++grade;
        const int count = Tunable(fmt::format("{}GradeFaceCount", ordinal));
        for (int number = 1; number <= count; ++number) {
            const std::string name = fmt::format("Face/{} ({})", grade, number);
            const auto drawing = ReadFile(AssetFolder() / "sprites" / (name + ".svg"));
            // The whole file text is the key, and the set spans all grades, so a copy fails even
            // under another grade.
            EXPECT_TRUE(drawing && drawings.insert(*drawing).second) << name << " is missing or repeats another";
        }
        // The number after the last must be free, or a picture was added without raising the
        // count.
        EXPECT_FALSE(HasSprite(fmt::format("Face/{} ({})", grade, count + 1))) << "grade " << grade;
    }
}

TEST(Art, EverySpriteCanBeDrawnAndItsBordersLeaveAMiddle) {
    const std::filesystem::path folder = AssetFolder() / "sprites";
    Renderer renderer(16, 16);
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) {
            continue;
        }
        // The name is the path below the folder without its extension, so background/battle.svg
        // becomes "background/battle", the form that Load takes.
        const std::string name = file.path().lexically_relative(folder).replace_extension().string();
        SCOPED_TRACE(name);
        const Sprite sprite = Sprite::Load(name);
        const Insets borders = sprite.Slice();
        // Equal is not enough: borders as wide as the sprite would leave no middle to stretch.
        ASSERT_GT(sprite.Size().x, borders.left + borders.right);
        ASSERT_GT(sprite.Size().y, borders.top + borders.bottom);
        Fill(renderer, sprite);
        EXPECT_THAT(renderer.Problems(), IsEmpty());
    }
}

TEST(Art, TheBattleGroundRepeatsWithoutASeam) {
    constexpr int Width = 1200;
    constexpr int Height = 675;
    Renderer renderer(Width, Height);
    Fill(renderer, Sprite::Load("background/battle"));
    const auto step = [&renderer](int upperRow, int lowerRow) {
        float sum = 0;
        for (int x = 0; x < Width; ++x) {
            sum += Difference(renderer.PixelAt(x, upperRow), renderer.PixelAt(x, lowerRow));
        }
        return sum;
    };
    // The last row meets row 0 when the picture repeats downwards. That step must be smaller than
    // the first and last steps inside the picture together: if those are 40 and 60, the seam must
    // stay below 100.
    EXPECT_LT(step(Height - 1, 0), step(0, 1) + step(Height - 2, Height - 1));
}

}  // namespace
}  // namespace quorvane
