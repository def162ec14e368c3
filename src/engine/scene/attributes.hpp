#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.hpp"

namespace quorvane {

class Sprite;

/// The attributes of one element of a scene file, with its styles mixed in.
///
/// Each Read leaves `value` alone and returns false when the attribute is absent, and throws when it is malformed.
/// An attribute written on the element that nobody reads fails the load.
class Attributes {
public:
    bool Read(std::string_view name, std::string& value);
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    /// "x y", or one number for both.
    bool Read(std::string_view name, Vec2& value);
    /// "left top right bottom", "horizontal vertical", or one number for all.
    bool Read(std::string_view name, Insets& value);
    /// "#rrggbb", "#rrggbbaa" or the name of a <color>.
    bool Read(std::string_view name, Color& value);
    /// A resource path, which must exist; "" is no picture.
    bool Read(std::string_view name, Sprite& value);
    /// Numbers parted by spaces.
    bool Read(std::string_view name, std::vector<float>& value);

    /// One of a few words: `Read("align", align_, {{"left", Align::Left}, {"right", Align::Right}})`.
    template <typename T>
    bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const auto word = Take(name);
        if (!word) {
            return false;
        }
        for (const auto& [choice, meaning] : choices) {
            if (choice == *word) {
                value = meaning;
                return true;
            }
        }
        Reject(name, *word);
    }

    /// The raw value, which then counts as read.
    std::optional<std::string_view> Take(std::string_view name);
    [[nodiscard]] bool Has(std::string_view name) const;
    /// The text between the element's tags, trimmed. It is the same as the attribute "text".
    std::string Content();
    /// An int or a float; throws unless all of `text` is one.
    template <typename Number>
    static Number ToNumber(std::string_view name, std::string_view text);
    [[noreturn]] static void Reject(std::string_view name, std::string_view value);

    // For the loader and for elements that are made of parts.

    /// A later value of a name replaces an earlier one. Both views must outlive this object.
    void Set(std::string_view name, std::string_view value, bool mustBeRead);
    /// Sets the value only if there is none.
    void SetDefault(std::string_view name, std::string_view value);
    /// Mixes in a style if there is one of that name.
    bool ApplyStyle(std::string_view name);
    /// Mixes in named styles, parted by spaces.
    void ApplyStyles(std::string_view names);
    /// The attributes of a part: with "label", `label-color` becomes `color`, over the styles named by `label-style`,
    /// over `defaultStyle` if there is such a style.
    Attributes Part(std::string_view prefix, std::string_view defaultStyle = {});
    /// Throws on an attribute that had to be read and was not.
    void RequireAllRead() const;

private:
    struct Entry {
        std::string_view name;
        std::string_view value;
        bool mustBeRead = false;
    };

    std::vector<Entry> entries_;
};

}  // namespace quorvane
