#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// Remembers where its object rests: as the scene file has it, or as it was when code added this.
class ObjectInformation : public Component {
public:
    static constexpr float SmoothSeconds = 0.3F;

    /// Takes the object's present place and scale as its rest.
    void Record();
    /// Puts the object back, at once or over a time.
    void GoBack(float seconds = 0);
    void GoBackSmooth(float seconds = SmoothSeconds) { GoBack(seconds); }

    void Configure(Attributes& /*attributes*/) override { Record(); }
    void Awake() override { RecordOnce(); }

    /// The anchored position, which stays right when the window is resized.
    Vec2 beforePosition;
    Vec2 beforeScale{1, 1};

private:
    void RecordOnce();

    bool recorded_ = false;
};

namespace Calculator {

/// Strengths are in canvas units. A shake changes no position, and the player's setting switches all of them off.
Routine ShakeBattleScreen(float duration, float strength);
void ShakeMainScreen(float duration, float strength);
void ShakeObject(float duration, float strength, Node object, int vibrato);

/// A hop of `reboundForce` world units, `delay` seconds up and as long down.
Routine ReboundEffect(Node what, float reboundForce, float delay, bool sound);

/// Fades every picture and text of the object and of its shown descendants; at once for a duration of 0.
void FadeAllUIComponents(Node object, float endValue, float duration);

/// A hidden copy of the template under `parent` from `indexStart` on, or else a new copy. Hiding it frees it again.
Node MyObjectPulling(Node original, Node parent, int indexStart = 0);
/// Destroys every child but the first, a list's row template.
void ResetObjectList(Node contents);
/// A point inside the object's rectangle, in its own space.
Vec2 GetRandomPositionInUIObject(Node object);

/// The lit and the plain look of a button that is switched on and off.
Sprite ColoredButtonImage();
Sprite NormalButtonImage();

}  // namespace Calculator

/// Gives an object of the style "choice", "tab", "switchable" or "list-row", or a filter cell, its lit or plain look.
void ShowSelected(Node object, bool selected);

/// Adds a shown copy of a list's first child, its hidden row template, to the end of the list.
Node AddRow(Node contents);

}  // namespace quorvane
