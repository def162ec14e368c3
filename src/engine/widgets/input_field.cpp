/*
 * Lets the player edit one line of text. Pointer and keyboard events change a line editor and a
 * separate composition string, and both are merged into the shown text whenever a layout is
 * needed. Drawing slides that layout to keep the caret in view and stores where its left edge
 * fell. The pointer hit test and the input method's rectangle read that stored edge, so they work
 * from the last drawn frame. Focus itself is held by Input, and losing it commits what is still
 * being composed.
 */
#include "engine/widgets/input_field.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/graphics/renderer.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/attributes.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/input.hpp"
#include "engine/text/utf8.hpp"
#include "engine/window/window.hpp"

namespace quorvane {
namespace {

constexpr std::string_view MaskCharacter = "•";
constexpr float StrokeWidth = 3;
constexpr double BlinkPeriod = 1;

float OffsetOf(const TextLayout& layout, std::size_t character) {
    return layout.OffsetOf(static_cast<int>(character));
}

}  // namespace

void InputField::SetText(std::string_view text) {
    editor_.SetText(text);
    composition_.clear();
}

// Focus has to be set first, because PlaceInputMethod does nothing for a field without it.
// Restarting the blink clock makes the caret visible at once.
void InputField::Focus() {
    Input::SetFocus(Owner());
    lastTouched_ = GameTime::RealNow();
    PlaceInputMethod();
}

bool InputField::IsFocused() const {
    // Focus can be empty, so an empty owner is ruled out before the two are compared.
    return Owner() && Input::Focus() == Owner();
}

std::string InputField::ShownText() const {
    std::string shown = editor_.Text();
    // The caret counts characters while insert wants a byte position, hence the conversion.
    shown.insert(Utf8::Offset(shown, editor_.Caret()), composition_);
    if (!editor_.secret) {
        return shown;
    }
    std::string masked;
    // One bullet per character, not per byte, keeps the editor's character positions valid in the
    // masked text.
    for (std::size_t count = Utf8::Length(shown); count > 0; --count) {
        masked += MaskCharacter;
    }
    return masked;
}

void InputField::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    style_.Configure(attributes);
    look_.Configure(attributes);
    attributes.Read("placeholder", placeholder_);
    attributes.Read("placeholder-color", placeholderColor_);
    attributes.Read("selection-color", selectionColor_);
    attributes.Read("text-padding", padding_);
    attributes.Read("max-length", editor_.maxLength);
    attributes.Read("digits", editor_.digitsOnly);
    attributes.Read("read-only", editor_.readOnly);
    attributes.Read("masked", editor_.secret);
    // Comes last, so that the editor's settings are already in place when the text arrives.
    SetText(attributes.Content());
}

TextLayout InputField::LayOut() const {
    // A copy, because the placeholder is laid out with style_ as configured.
    TextStyle style = style_;
    style.literal = true;
    return TextLayout::Fit(ShownText(), style);
}

void InputField::DrawOver(Renderer& renderer, const Rect& rect, const Paint& paint) {
    const Rect area = padding_.Inside(rect);
    const TextLayout layout = LayOut();
    const float excess = std::max(0.0F, layout.Size().x - area.width);
    const float caret = IsFocused() ? OffsetOf(layout, editor_.Caret() + Utf8::Length(composition_)) : 0;
    // With 200 units of room, a text of 300 and the caret at 260, the scroll goes from 0 to 60,
    // which puts the caret at the right edge. Moving the caret back to 40 lowers the scroll to 40,
    // the left edge. The excess, here 100, stops a shortened text from leaving a gap at its end.
    // Without focus the caret counts as 0, so the text returns to its start.
    scroll_ = std::min({std::max(scroll_, caret - area.width), caret, excess});
    const Rect line = TextBounds(layout, look_, {area.x - scroll_, area.y, area.width + excess, area.height});
    textLeft_ = line.x;

    // The caret is centred on its offset, so half of it sticks out at either end of the text; the
    // wider clip keeps it whole.
    renderer.PushClip(area.Expanded(StrokeWidth), paint.transform);
    // Drawn before the text, so the selection lies behind the characters.
    if (IsFocused()) {
        DrawMarks(renderer, layout, line, paint);
    }
    if (editor_.Text().empty() && composition_.empty()) {
        DrawPlaceholder(renderer, area, paint);
    } else {
        picture_.Draw(renderer, layout, look_, line, paint);
    }
    renderer.PopClip();
}

void InputField::DrawPlaceholder(Renderer& renderer, const Rect& area, const Paint& paint) {
    TextLook look = look_;
    look.color = placeholderColor_;
    const TextLayout layout = TextLayout::Fit(placeholder_, style_, area.Size());
    picture_.Draw(renderer, layout, look, area, paint);
    if (layout.overflows && renderer.IsInspecting()) {
        renderer.ReportProblem(fmt::format("{}: placeholder \"{}\" overflows", Owner().Path(), placeholder_));
    }
}

void InputField::DrawMarks(Renderer& renderer, const TextLayout& layout, const Rect& line, const Paint& paint) const {
    const auto mark = [&](float from, float to, float height, const Color& color) {
        renderer.DrawRect({line.x + from, line.y, to - from, height}, {paint.transform, paint.color * color});
    };
    const float caret = OffsetOf(layout, editor_.Caret() + Utf8::Length(composition_));
    mark(OffsetOf(layout, editor_.SelectionBegin()), OffsetOf(layout, editor_.SelectionEnd()), line.height,
         selectionColor_);
    // Underlines the characters being composed. Without a composition both ends coincide and the
    // mark has no width.
    mark(OffsetOf(layout, editor_.Caret()), caret, StrokeWidth, look_.color);
    // The caret shows in the first half of each period: 1.3 seconds after the last touch it is
    // visible, after 1.7 it is not.
    if (!editor_.readOnly && std::fmod(GameTime::RealNow() - lastTouched_, BlinkPeriod) < BlinkPeriod / 2) {
        mark(caret - (StrokeWidth / 2), caret + (StrokeWidth / 2), line.height, look_.color);
    }
}

std::size_t InputField::CharacterAt(float x) const {
    const TextLayout layout = LayOut();
    std::size_t place = 0;
    for (const std::size_t length = editor_.Length(); place < length; ++place) {
        // The nearer side of a character wins: for one from 20 to 30, 24 lands before it and 26
        // after it. Beyond the last character the loop runs out and gives the text's length.
        if (x - textLeft_ < (OffsetOf(layout, place) + OffsetOf(layout, place + 1)) / 2) {
            break;
        }
    }
    return place;
}

bool InputField::OnPointer(const PointerEvent& event) {
    const bool taken = Control::OnPointer(event);
    const bool dragging = event.action == PointerAction::BeginDrag || event.action == PointerAction::Drag;
    if (!IsInteractable() || (event.action != PointerAction::Press && !dragging)) {
        return taken;
    }
    // During composition the layout holds characters that the editor does not have, so a place
    // found in it would not fit the editor's text.
    if (composition_.empty()) {
        editor_.MoveCaret(CharacterAt(event.local.x), dragging);
    }
    Focus();
    return true;
}

bool InputField::OnKeyboard(const InputEvent& event) {
    if (!IsInteractable()) {
        return false;
    }
    // Kept so that one comparison at the end decides about Change, whichever branch made the edit.
    const std::string before = editor_.Text();
    lastTouched_ = GameTime::RealNow();
    if (event.type == InputEvent::Type::Text) {
        // The arriving text replaces the composition, which would otherwise be shown beside it.
        composition_.clear();
        editor_.Type(event.text);
    } else if (event.type == InputEvent::Type::Composition) {
        composition_ = editor_.readOnly ? "" : Utf8::Repaired(event.text);
        // Composed characters replace the selection as typed ones would, so it goes as soon as
        // composing starts.
        if (!composition_.empty() && !editor_.Selection().empty()) {
            editor_.Press(Key::Delete, false);
        }
    } else if (event.key == Key::Enter || event.key == Key::Escape) {
        // Focus is given up before Submit is emitted, so a handler that focuses a field is not
        // undone here.
        Input::SetFocus({});
        if (event.key == Key::Enter) {
            Owner().Emit(EventKind::Submit);
        }
        return true;
    } else if (event.key == Key::Tab) {
        FocusNeighbour(event.shift);
        return true;
    } else if (composition_.empty()) {
        // Other keys do nothing during composition, since moving the caret would also move the
        // place where the composition is inserted.
        editor_.Press(event.key, event.shift);
    }
    PlaceInputMethod();
    EmitChangeFrom(before);
    return true;
}

void InputField::FocusNeighbour(bool backwards) const {
    std::vector<InputField*> fields;
    // Climbs from the parent until a subtree holds at least two candidates, so the closest group
    // of fields is used. This field is listed even if it cannot be reached, because the search for
    // its own index below relies on it.
    for (Node scope = Owner().Parent(); scope && fields.size() < 2; scope = scope.Parent()) {
        fields.clear();
        for (const Node node : scope.Subtree()) {
            auto* field = node.Find<InputField>();
            if (field != nullptr && (field == this || field->CanBeReached())) {
                fields.push_back(field);
            }
        }
    }
    if (fields.size() > 1) {
        const auto own = static_cast<std::size_t>(std::ranges::find(fields, this) - fields.begin());
        // Wraps at both ends: of three fields, going back from index 0 gives (0 + 2) % 3 = 2.
        fields[(own + (backwards ? fields.size() - 1 : 1)) % fields.size()]->Focus();
    }
}

bool InputField::CanBeReached() const {
    // Only the centre is probed, so a field whose middle is covered by something else is passed
    // over.
    return IsInteractable() && Input::HitTest(Canvas::ToScreen(Owner().CanvasRect().Center())).IsInside(Owner());
}

void InputField::OnFocusLost() {
    TextInput::Stop();
    // The syllable still being composed is kept, as the player sees it in the field.
    const std::string before = editor_.Text();
    editor_.Type(std::exchange(composition_, {}));
    // Change goes out before EndEdit, so a listener to EndEdit comes after the last edit.
    EmitChangeFrom(before);
    Owner().Emit(EventKind::EndEdit);
}

void InputField::PlaceInputMethod() const {
    if (!IsFocused() || editor_.readOnly) {
        return;
    }
    const Rect rect = Owner().LocalRect();
    // The offset is that of the caret without the composition, so the rectangle stays where the
    // composed characters begin.
    const Rect caret = Owner().CanvasTransform().Bounds(
        {textLeft_ + OffsetOf(LayOut(), editor_.Caret()), rect.y, StrokeWidth, rect.height});
    TextInput::Start(Rect::FromCorners(Canvas::ToScreen(caret.Min()), Canvas::ToScreen(caret.Max())));
}

void InputField::EmitChangeFrom(const std::string& before) const {
    // Compares whole texts, so caret moves and input that the editor turned down emit nothing.
    if (editor_.Text() != before) {
        Owner().Emit(EventKind::Change);
    }
}

}  // namespace quorvane
