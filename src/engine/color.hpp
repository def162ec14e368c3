#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace quorvane {

/// Channels from 0 to 1, not premultiplied. White by default, which leaves a tinted picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        constexpr float Full = 255;
        return {static_cast<float>(red) / Full, static_cast<float>(green) / Full, static_cast<float>(blue) / Full,
                static_cast<float>(alpha) / Full};
    }
    /// `Color::FromRgb(0xE2B659)`.
    static constexpr Color FromRgb(int rgb) { return FromBytes(rgb / 0x10000, (rgb / 0x100) % 0x100, rgb % 0x100); }
    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name such as "yellow".
    static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "#rrggbb", or "#rrggbbaa" when not opaque.
    [[nodiscard]] std::string ToHex() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

constexpr Color Lerp(const Color& from, const Color& to, float amount) {
    return {Lerp(from.r, to.r, amount), Lerp(from.g, to.g, amount), Lerp(from.b, to.b, amount),
            Lerp(from.a, to.a, amount)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Gray{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 1, 0, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Magenta{1, 0, 1, 1};
}  // namespace Colors

}  // namespace quorvane
