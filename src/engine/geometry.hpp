#pragma once

#include <optional>

namespace quorvane {

constexpr float Lerp(float from, float to, float amount) {
    return from + ((to - from) * amount);
}

/// A point, offset or size. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector at an angle counted anticlockwise from the x axis.
    static Vec2 FromAngle(float degrees);

    [[nodiscard]] float Length() const;
    [[nodiscard]] float Angle() const;
    /// The unit vector of the same direction; zero stays zero.
    [[nodiscard]] Vec2 Normalized() const;
    /// Turned a quarter anticlockwise.
    [[nodiscard]] constexpr Vec2 Perpendicular() const { return {-y, x}; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 a) { return a * factor; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float amount) {
    return from + ((to - from) * amount);
}

/// An upright rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return FromCorners(center - size / 2, center + size / 2); }

    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    /// The point at a fraction of the width and height.
    [[nodiscard]] constexpr Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
    [[nodiscard]] constexpr Vec2 Center() const { return Min() + Size() / 2; }
    [[nodiscard]] constexpr bool IsEmpty() const { return !(width > 0) || !(height > 0); }
    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    [[nodiscard]] constexpr Rect Expanded(float margin) const {
        return {x - margin, y - margin, width + (2 * margin), height + (2 * margin)};
    }
    /// The common part; empty when there is none.
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    [[nodiscard]] bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    [[nodiscard]] constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    [[nodiscard]] constexpr Rect Inside(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// An affine map: a point goes to `origin + xAxis * x + yAxis * y`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    [[nodiscard]] constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    [[nodiscard]] constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    /// The smallest upright rectangle around the mapped one.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    /// Nothing when the map flattens the plane, as a scale of zero does.
    [[nodiscard]] std::optional<Transform> Inverse() const;
    [[nodiscard]] Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
    /// `parent * child` applies the child first.
    friend constexpr Transform operator*(const Transform& parent, const Transform& child) {
        return {parent.ApplyToVector(child.xAxis), parent.ApplyToVector(child.yAxis), parent.Apply(child.origin)};
    }
};

}  // namespace quorvane
