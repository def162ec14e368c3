#pragma once

#include <string>

#include "engine/text/line_editor.hpp"
#include "engine/text/text_picture.hpp"
#include "engine/widgets/control.hpp"

namespace quorvane {

/// One line that the player can edit. It emits Change for each edit, Submit for Enter and EndEdit when it loses the
/// keyboard. Its text is always literal.
class InputField : public Control {
public:
    [[nodiscard]] const std::string& GetText() const { return editor_.Text(); }
    /// Emits nothing.
    void SetText(std::string_view text);
    [[nodiscard]] const std::string& GetPlaceholder() const { return placeholder_; }
    void SetPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    /// The text can still be selected and copied.
    void SetReadOnly(bool readOnly) { editor_.readOnly = readOnly; }

    /// Takes the keyboard.
    void Focus();
    [[nodiscard]] bool IsFocused() const;
    /// What is on the screen: masked, and with what the input method is composing.
    [[nodiscard]] std::string ShownText() const;

    void Configure(Attributes& attributes) override;
    void DrawOver(Renderer& renderer, const Rect& rect, const Paint& paint) override;
    bool OnPointer(const PointerEvent& event) override;
    bool OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;

private:
    [[nodiscard]] TextLayout LayOut() const;
    [[nodiscard]] std::size_t CharacterAt(float x) const;
    void DrawPlaceholder(Renderer& renderer, const Rect& area, const Paint& paint);
    void DrawMarks(Renderer& renderer, const TextLayout& layout, const Rect& line, const Paint& paint) const;
    /// Passes the keyboard to the next field nearby that the pointer could reach.
    void FocusNeighbour(bool backwards) const;
    [[nodiscard]] bool CanBeReached() const;
    void PlaceInputMethod() const;
    void EmitChangeFrom(const std::string& before) const;

    LineEditor editor_;
    std::string composition_;
    std::string placeholder_;
    TextStyle style_;
    TextLook look_;
    Color placeholderColor_ = Colors::Gray;
    Color selectionColor_{0.3F, 0.55F, 0.95F, 0.55F};
    Insets padding_{24, 0, 24, 0};

    /// Where the first character was last drawn, in the object's space.
    float textLeft_ = 0;
    /// How far a long text has slid to keep the caret in view.
    float scroll_ = 0;
    double lastTouched_ = 0;
    TextPicture picture_;
};

}  // namespace quorvane
