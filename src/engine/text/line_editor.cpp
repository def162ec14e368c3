/*
 * Edits one line of UTF-8 whose caret and anchor are places in characters, turned into byte
 * offsets where a string is cut. Typed and pasted text passes the filter and the limit in Type;
 * that and the deletions in Press end in Replace, which alone honours readOnly. SetText goes past
 * all of this. Every change of text collapses the selection, so the anchor never points beyond the
 * end.
 */
#include "engine/text/line_editor.hpp"

#include <cctype>

#include "engine/text/utf8.hpp"
#include "engine/window/window.hpp"

namespace quorvane {
namespace {

/// Bounds what a paste can bring into a field without a limit of its own.
constexpr std::size_t LongestLine = 4096;

}  // namespace

void LineEditor::SetText(std::string_view text) {
    text_ = Utf8::Repaired(text);
    MoveCaret(Length(), false);
}

std::size_t LineEditor::Length() const {
    return Utf8::Length(text_);
}

std::string LineEditor::Selection() const {
    const std::size_t begin = Utf8::Offset(text_, SelectionBegin());
    return text_.substr(begin, Utf8::Offset(text_, SelectionEnd()) - begin);
}

void LineEditor::MoveCaret(std::size_t place, bool select) {
    caret_ = std::min(place, Length());
    anchor_ = select ? anchor_ : caret_;
}

void LineEditor::Type(std::string_view typed) {
    std::string accepted = Utf8::Repaired(typed);
    // Bytes of a multi-byte character are all 0x80 or above, so outside digitsOnly they pass and
    // no character is split.
    std::erase_if(accepted, [this](unsigned char byte) {
        return digitsOnly ? std::isdigit(byte) == 0 : byte < ' ' || byte == '\x7F';
    });
    const std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : LongestLine;
    const std::size_t kept = Length() - (SelectionEnd() - SelectionBegin());
    // The min keeps the subtraction from wrapping when SetText has left more than the limit. With
    // maxLength 5 and 2 of 4 characters selected, 2 are kept and 3 may come in.
    accepted.resize(Utf8::Offset(accepted, limit - std::min(limit, kept)));
    if (!accepted.empty()) {
        Replace(SelectionBegin(), SelectionEnd(), accepted);
    }
}

void LineEditor::Press(Key key, bool shift) {
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    // Without shift, Left and Right drop a selection at its edge instead of moving one further.
    const bool collapse = HasSelection() && !shift;
    switch (key) {
        case Key::Left:
            MoveCaret(collapse ? SelectionBegin() : before, shift);
            break;
        case Key::Right:
            MoveCaret(collapse ? SelectionEnd() : caret_ + 1, shift);
            break;
        case Key::Home:
        case Key::Up:
            MoveCaret(0, shift);
            break;
        case Key::End:
        case Key::Down:
            MoveCaret(Length(), shift);
            break;
        case Key::SelectAll:
            // MoveCaret can only keep the anchor or drag it along, so it is set here first.
            anchor_ = 0;
            MoveCaret(Length(), true);
            break;
        case Key::Backspace:
            Replace(HasSelection() ? SelectionBegin() : before, SelectionEnd(), {});
            break;
        case Key::Delete:
            Replace(SelectionBegin(), HasSelection() ? SelectionEnd() : caret_ + 1, {});
            break;
        case Key::Copy:
        case Key::Cut:
            if (HasSelection() && !secret) {
                Clipboard::SetText(Selection());
            }
            if (key == Key::Cut) {
                Replace(SelectionBegin(), SelectionEnd(), {});
            }
            break;
        case Key::Paste:
            Type(Clipboard::Text());
            break;
        default:
            break;
    }
}

void LineEditor::Replace(std::size_t begin, std::size_t end, std::string_view replacement) {
    if (readOnly) {
        return;
    }
    const std::size_t first = Utf8::Offset(text_, begin);
    text_.replace(first, Utf8::Offset(text_, end) - first, replacement);
    MoveCaret(begin + Utf8::Length(replacement), false);
}

}  // namespace quorvane
