/*
 * Implements the vector, rectangle and transform operations that are not defined inline; angles
 * are in degrees for callers and in radians only around the trigonometric calls.
 */
#include "engine/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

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
    // Clamping turns a gap into a width or height of 0, which IsEmpty reports.
    return {min.x, min.y, std::max(0.0F, max.x - min.x), std::max(0.0F, max.y - min.y)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {right * scale.x, right.Perpendicular() * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // A 10 by 4 rectangle turned by 90 degrees has across (0, 10) and up (-4, 0), which gives 4 by
    // 10.
    return Rect::Around(Apply(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = (xAxis.x * yAxis.y) - (xAxis.y * yAxis.x);
    // Also refuses subnormal, infinite and NaN determinants, which would spoil the division.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverse axes first: undoing the map subtracts the origin and then applies them.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace quorvane
