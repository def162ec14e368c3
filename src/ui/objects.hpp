#pragma once

#include <vector>

#include "engine/scene/node.hpp"

/// The objects of the main scene that the code knows by name; objects.inc lists them. Each is a Node, whatever it
/// carries: `Objects::musicSlider.Get<Slider>()`. Before the fill, and in the title scene, they are empty.
namespace quorvane::Objects {

#define OBJECT(field, name) extern Node field;
#include "ui/objects.inc"
#undef OBJECT

/// True from the end of the first complete fill.
extern bool isInitialized;
/// The texts tagged "MoneyBox" and "CrystalBox".
extern std::vector<Node> moneyBoxTexts;
extern std::vector<Node> crystalBoxTexts;
/// The font sizes of `dealText` and `exploreEventOkButtonText` as the scene has them.
extern float dealTextFontSize;
extern float exploreEventOkButtonTextFontSize;

/// The fill, once the tables are parsed: finds the objects, translates the scene, runs every OnFill and opens the home
/// screen a moment later. Throws when an object is missing.
void LanguageSetAndObjectFind();

/// Replaces each text of the scene that is written "Lang-key" by the key's text in the game language.
void SetTextLanguage();

/// A window's one-time set-up, run near the end of each fill, before the player's data have arrived.
/// Declare it at namespace scope in the window's .cpp: `const Objects::OnFill SetUp{DrawFruitIcons};`
struct OnFill {
    explicit OnFill(void (*setUp)());
};

}  // namespace quorvane::Objects
