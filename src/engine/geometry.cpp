#include "engine/geometry.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace quorvane {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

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
    const std::size_t perChannel = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / perChannel;
    if (count < 3 || count > 4 || count * perChannel != digits.size()) {
        return std::nullopt;
    }
    std::array channels{255, 255, 255, 255};
    for (std::size_t index = 0; index < count; ++index) {
        const std::string_view channel = digits.substr(index * perChannel, perChannel);
        unsigned value = 0;
        if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) {
            return std::nullopt;
        }
        channels.at(index) = static_cast<int>(perChannel == 1 ? value * 0x11 : value);
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255);
}

}  // namespace

Vec2 Vec2::FromAngle(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

float Vec2::Length() const {
    return std::sqrt((x * x) + (y * y));
}

float Vec2::Angle() const {
    return std::atan2(y, x) / RadiansPerDegree;
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : Vec2{};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    return {min.x, min.y, std::max(0.0F, max.x - min.x), std::max(0.0F, max.y - min.y)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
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
    return a < 1 ? fmt::format("{}{:02x}", rgb, ToByte(a)) : rgb;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {right * scale.x, right.Perpendicular() * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return Rect::Around(Apply(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = (xAxis.x * yAxis.y) - (xAxis.y * yAxis.x);
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace quorvane
