/*
 * Draws portraits and class icons. A portrait takes its picture from one file name and the grade
 * of its frame and background from another; one shared table then turns the grade into a colour
 * and a sprite name. Callers can also ask for each part alone.
 */
#include "ui/portraits.hpp"

#include <array>

#include "data/character.hpp"
#include "data/growth.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

struct GradeLook {
    Color frame;
    std::string_view background;
};

constexpr std::array GradeLooks{
    GradeLook{Colors::White, "gray"},
    GradeLook{Color::FromBytes(89, 255, 78), "green"},
    GradeLook{Color::FromBytes(78, 230, 255), "blue"},
    GradeLook{Color::FromBytes(252, 78, 255), "purple"},
    GradeLook{Color::FromBytes(255, 78, 94), "red"},
};

/// From Warrior to Holy.
constexpr std::array ClassPictures{"Axe", "Kunai", "Bow", "Fire", "Water", "Shield", "Scythe", "Light Book 1"};

const GradeLook& LookOf(int colorLevel) {
    // Levels count from 1, so level 3 reads entry 2, the blue look. Level 0 wraps round to a huge
    // unsigned index and, like a level above 5, falls back to the first look instead of reading
    // outside the table.
    const auto index = static_cast<std::size_t>(colorLevel - 1);
    return index < GradeLooks.size() ? GradeLooks[index] : GradeLooks.front();
}

void ShowClassIcon(Node icon, Skill::Class skillClass) {
    icon.SetSprite(Calculator::GetClassIcon(skillClass)).SetShown(skillClass != Skill::Class::None);
}

}  // namespace

void DrawPortrait(Node portrait, std::string_view face, std::string_view faceReal) {
    const int level = Calculator::GetFaceFrameColorLevelGrade(faceReal);
    portrait.Child("Background").SetSprite(Calculator::GetFaceGradeBackground(level));
    portrait.Child("Face").SetSprite(Calculator::GetFace(face));
    portrait.Child("Frame").SetColor(Calculator::ShowFaceFrameColor(level));
}

void DrawPortrait(Node portrait, const Character& character) {
    DrawPortrait(portrait, character.face, character.faceReal);
}

Sprite Calculator::GetFace(std::string_view imageFileName) {
    // The name comes from stored records, other players' too, so it may only name a file of the portraits' own folder.
    const bool plain = imageFileName.find_first_of("/\\") == std::string_view::npos;
    // A name with a slash yields an empty sprite, and so ends in the same log line and empty
    // result as a file that fails to load.
    const Sprite face = plain ? Sprite::Load("Face", imageFileName) : Sprite{};
    if (!face) {
        Log::Developer("faceName is wrong : {}", imageFileName);
        return {};
    }
    return face;
}

Color Calculator::ShowFaceFrameColor(int colorLevel) {
    return LookOf(colorLevel).frame;
}

Sprite Calculator::GetFaceGradeBackground(int colorLevel) {
    return Sprite::Load("BgNebula", LookOf(colorLevel).background);
}

Sprite Calculator::GetClassIcon(Skill::Class skillClass) {
    // The first picture belongs to class value 1. The check comes first because at() throws beyond
    // the last picture.
    return IsPlayerClass(skillClass) ? Sprite::Load("class", ClassPictures.at(static_cast<std::size_t>(skillClass) - 1))
                                     : Sprite::Load("another/0");
}

void Calculator::ShowClassIcons(const Character& character, Node classIcon1, Node classIcon2) {
    ShowClassIcon(classIcon1, GetHighestClass(character));
    ShowClassIcon(classIcon2, GetSubClass(character));
}

}  // namespace quorvane
