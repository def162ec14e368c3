/*
 * Draws a picture or a plain colour, whole or partly filled. The setters and Configure decide
 * through `content_` which of the two it is, and Draw picks the shape: a fan of triangles for an
 * unfinished round fill, a rectangle otherwise.
 */
#include "engine/widgets/image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/attributes.hpp"

namespace quorvane {
namespace {

Rect Fitted(Vec2 size, const Rect& rect) {
    // The smaller ratio wins: a 200 by 100 picture in a 100 by 100 rectangle is halved to 100 by
    // 50 and centred. Neither side of `size` may be zero.
    return Rect::Around(rect.Center(), size * std::min(rect.width / size.x, rect.height / size.y));
}

/// In fractions of the rectangle.
Rect FilledPart(FillFrom from, float amount) {
    // Right with 0.25 gives {0.75, 0, 0.25, 1}. The round fills use the default, which is the
    // whole rectangle at amount 1.
    switch (from) {
        case FillFrom::Right:
            return {1 - amount, 0, amount, 1};
        case FillFrom::Bottom:
            return {0, 0, 1, amount};
        case FillFrom::Top:
            return {0, 1 - amount, 1, amount};
        default:
            return {0, 0, amount, 1};
    }
}

/// A fan from the centre to the edge, in eighths so that it meets every corner.
std::vector<Vertex> Sector(const Rect& rect, float amount, bool clockwise) {
    constexpr float Eighth = 45;
    const auto vertexAt = [&](Vec2 fraction) { return Vertex{rect.At(fraction), fraction}; };
    const auto edgeAt = [&](float degrees) {
        const Vec2 ray = Vec2::FromAngle(90 + (clockwise ? -degrees : degrees));
        // Dividing by the longer component pushes the ray out to the edge: at 45 degrees it lands
        // on the corner (1, 1).
        return vertexAt(Vec2{0.5F, 0.5F} + (ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)))));
    };
    std::vector<Vertex> vertices;
    const float sweep = amount * 360;
    // An amount of 0.3 sweeps 108 degrees in three triangles, the last from 90 to 108. Zero gives
    // none.
    for (float from = 0; from < sweep; from += Eighth) {
        vertices.insert(vertices.end(), {vertexAt({0.5F, 0.5F}), edgeAt(from), edgeAt(std::min(sweep, from + Eighth))});
    }
    return vertices;
}

}  // namespace

void ReadBlend(Attributes& attributes, Blend& blend) {
    attributes.Read("blend", blend, {{"normal", Blend::Normal}, {"additive", Blend::Additive}});
}

void Image::SetSprite(Sprite sprite) {
    sprite_ = sprite;
    // An empty sprite counts as a picture too, so Draw then shows nothing instead of a coloured
    // box.
    content_ = Content::Picture;
}

void Image::SetColor(Color color) {
    // Fading an image that still waits for its picture must not turn it into a white box.
    if (content_ == Content::Nothing && color.WithAlpha(1) != Colors::White) {
        content_ = Content::PlainColor;
    }
    color_ = color;
}

void Image::SetFill(float amount) {
    // The comparison also turns NaN into 0.
    fill_ = amount > 0 ? std::min(amount, 1.0F) : 0;
}

void Image::Configure(Attributes& attributes) {
    if (attributes.Read("color", color_)) {
        content_ = Content::PlainColor;
    }
    // Read after the colour, so a picture wins when both are given and the colour only tints it.
    if (attributes.Read("sprite", sprite_) && sprite_) {
        content_ = Content::Picture;
    }
    attributes.Read("fill", fill_);
    // The value was read straight into the field, so it still has to be brought between 0 and 1.
    SetFill(fill_);
    attributes.Read("fill-from", fillFrom_,
                    {{"left", FillFrom::Left},
                     {"right", FillFrom::Right},
                     {"bottom", FillFrom::Bottom},
                     {"top", FillFrom::Top},
                     {"clockwise", FillFrom::Clockwise},
                     {"anticlockwise", FillFrom::Anticlockwise}});
    attributes.Read("keep-aspect", keepAspect_);
    ReadBlend(attributes, blend_);
}

void Image::Draw(Renderer& renderer, const Rect& rect, const Paint& paint) {
    if (content_ != Content::PlainColor && sprite_ == Sprite()) {
        return;
    }
    const Paint tinted{paint.transform, paint.color * color_, blend_};
    // Fitted divides by the sprite's size, so it is used only when there is a sprite.
    const Rect area = keepAspect_ && sprite_ ? Fitted(sprite_.Size(), rect) : rect;
    const bool round = fillFrom_ == FillFrom::Clockwise || fillFrom_ == FillFrom::Anticlockwise;
    const Rect part = FilledPart(fillFrom_, fill_);
    // A complete round fill needs no fan and is drawn as a rectangle below.
    if (round && fill_ < 1) {
        renderer.DrawTriangles(Sector(area, fill_, fillFrom_ == FillFrom::Clockwise), sprite_, area.Size(), tinted);
    } else if (content_ == Content::PlainColor) {
        renderer.DrawRect(Rect::FromCorners(area.At(part.Min()), area.At(part.Max())), tinted);
    } else {
        renderer.DrawSpritePart(sprite_, area, part, tinted);
    }
}

}  // namespace quorvane
