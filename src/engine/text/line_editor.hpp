#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/window/input_event.hpp"

namespace quorvane {

/// One line of text with a caret and a selection. Places are counted in characters.
class LineEditor {
public:
    /// Puts the caret at the end. The rules for typing do not apply.
    void SetText(std::string_view text);
    [[nodiscard]] const std::string& Text() const { return text_; }
    [[nodiscard]] std::size_t Length() const;

    [[nodiscard]] std::size_t Caret() const { return caret_; }
    [[nodiscard]] std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    [[nodiscard]] std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    [[nodiscard]] std::string Selection() const;
    /// With `select`, the other end of the selection stays where it is.
    void MoveCaret(std::size_t place, bool select);

    /// Replaces the selection by as much of the text as the rules allow.
    void Type(std::string_view typed);
    /// Moves, selects, deletes or uses the clipboard.
    void Press(Key key, bool shift);

    /// Zero is no limit.
    int maxLength = 0;
    bool digitsOnly = false;
    bool readOnly = false;
    /// A secret is never put on the clipboard.
    bool secret = false;

private:
    [[nodiscard]] bool HasSelection() const { return caret_ != anchor_; }
    void Replace(std::size_t begin, std::size_t end, std::string_view replacement);

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace quorvane
