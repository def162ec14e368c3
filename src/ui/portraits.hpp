#pragma once

#include <string_view>

#include "data/face_inven.hpp"
#include "data/fwd.hpp"
#include "data/skill.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/node.hpp"

namespace quorvane {

/// Fills a <portrait>: the picture of `face` on the background and in the frame of `faceReal`'s grade.
void DrawPortrait(Node portrait, std::string_view face, std::string_view faceReal);
void DrawPortrait(Node portrait, const Character& character);

namespace Calculator {

/// The portrait with a file name such as "3 (12)"; no picture when there is none.
Sprite GetFace(std::string_view imageFileName);
/// By the grade that GetFaceFrameColorLevelGrade reads from a file name.
Color ShowFaceFrameColor(int colorLevel);
Sprite GetFaceGradeBackground(int colorLevel);

/// Transparent for anything but the eight player classes.
Sprite GetClassIcon(Skill::Class skillClass);
/// Puts the character's first and second class on two images, and hides one that it lacks.
void ShowClassIcons(const Character& character, Node classIcon1, Node classIcon2);

}  // namespace Calculator
}  // namespace quorvane
