/*
 * Turns colour text into channel values and back. Parse sends text with a leading "#" to the hex
 * reader and looks up anything else in a fixed table of names; text that fits neither gives no
 * colour. ToHex writes a form that Parse can read again, with each channel rounded to a byte.
 */
#include "engine/color.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace quorvane {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The dark primaries are lifted, since text in them has to be read on dark panels.
constexpr auto NamedColors = std::to_array<NamedColor>({
    {"white", Colors::White},
    {"black", Colors::Black},
    {"clear", Colors::Clear},
    {"yellow", Colors::Yellow},
    {"cyan", Colors::Cyan},
    {"aqua", Colors::Cyan},
    {"magenta", Colors::Magenta},
    {"lime", Colors::Green},
    {"red", Color::FromRgb(0xFF4A4A)},
    {"green", Color::FromRgb(0x4EE65A)},
    {"blue", Color::FromRgb(0x5A96FF)},
    {"purple", Color::FromRgb(0xB866FF)},
    {"orange", Color::FromRgb(0xFFA500)},
    {"gray", Color::FromRgb(0x9A9A9A)},
    {"grey", Color::FromRgb(0x9A9A9A)},
    {"silver", Color::FromRgb(0xC0C0C0)},
    {"lightblue", Color::FromRgb(0xADD8E6)},
    {"pink", Color::FromRgb(0xFFA0C8)},
    {"brown", Color::FromRgb(0xB8733A)},
    {"teal", Color::FromRgb(0x2AB5B5)},
});

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits mean one per channel, more mean two. Lengths 3, 4, 6 and 8 pass; 5 gives
    // too few channels and 7 leaves a digit over.
    const std::size_t perChannel = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / perChannel;
    if (count < 3 || count > 4 || count * perChannel != digits.size()) {
        return std::nullopt;
    }
    std::array channels{255, 255, 255, 255};
    for (std::size_t index = 0; index < count; ++index) {
        const std::string_view channel = digits.substr(index * perChannel, perChannel);
        unsigned value = 0;
        // Stopping before the end means a character that is not a hex digit, as in "4g".
        if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) {
            return std::nullopt;
        }
        // Multiplying by 0x11 doubles the digit, so 8 becomes 0x88 and F becomes 0xFF.
        channels.at(index) = static_cast<int>(perChannel == 1 ? value * 0x11 : value);
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    // Only the given text is lowered, so names in the table must be in lower case.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const NamedColor& named : NamedColors) {
        if (std::ranges::equal(text, named.name, sameLetter)) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::string Color::ToHex() const {
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
    // An alpha just below 1 can still round to "ff".
    return a < 1 ? fmt::format("{}{:02x}", rgb, ToByte(a)) : rgb;
}

}  // namespace quorvane
