/*
 * Paints a laid-out text into bitmaps with Cairo and keeps them until something the pixels depend
 * on changes. TextPicture::Draw compares the wanted recipe with the kept one, cuts the text and a
 * margin around it into tiles, and has a TilePainter make each visible tile that is still empty.
 * Inside a tile y runs downwards, while the rectangles that tiles are drawn into have y upwards.
 * Both renewing the recipe and making a tile wait while the renderer has no time, so old pixels or
 * gaps can last until a later call.
 */
#include "engine/text/text_picture.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/graphics/cairo_canvas.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/text/shaping.hpp"
#include "engine/text/typeface.hpp"

namespace quorvane {
namespace {

// In pixels: only a text wider than 2048, margins included, gets a second column.
constexpr int TileWidth = 2048;
constexpr int TileHeight = 256;
/// Accents and flourishes may reach this many font sizes out of their line.
constexpr float Overhang = 0.2F;
constexpr float CapitalHeight = 0.72F;
/// No glyph reaches further from its origin than this many font sizes.
constexpr float GlyphReach = 1.5F;
constexpr double CurveTolerance = 0.2;

using Glyphs = std::span<const ShapedText::Glyph>;

// Relies on the order of the enumerators: Left gives 0, Center 0.5 and Right 1.
float Fraction(TextAlign align) {
    return static_cast<float>(align) / 2;
}

/// Paints the part of a text that falls on one tile.
class TilePainter {
public:
    /// `origin` is the text's upper left corner in the tile's pixels.
    TilePainter(Bitmap& tile, const TextLayout& layout, const TextLook& look, float scale, Vec2 origin)
        : canvas_(tile),
          context_(canvas_.Context()),
          shaped_(layout.shaped.get()),
          look_(&look),
          pixelsPerSize_(layout.fontSize * scale),
          outline_(look.outline * scale),
          origin_(origin),
          area_{0, 0, static_cast<float>(tile.width), static_cast<float>(tile.height)} {}

    // Strokes the outlines of all lines before filling any, so that no outline covers the letters
    // of a neighbouring line.
    void Paint() {
        cairo_set_tolerance(context_, CurveTolerance);
        if (outline_ > 0) {
            // A stroke is centred on its path, so it takes twice the width to reach `outline_`
            // pixels outwards; the fill is painted over the inner half.
            cairo_set_line_width(context_, 2 * outline_);
            cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
            SetColor(look_->outlineColor);
            for (const ShapedText::Line& line : shaped_->lines) {
                Trace(line, line.glyphs);
                cairo_stroke(context_);
            }
        }
        for (const ShapedText::Line& line : shaped_->lines) {
            Fill(line);
        }
        canvas_.Finish();
    }

private:
    /// Baselines lie on whole pixels, which keeps small text crisp.
    [[nodiscard]] Vec2 StartOf(const ShapedText::Line& line) const {
        // Layout measures are in font sizes. In a block 10 wide, a centred line of 6 starts 2 in,
        // which is 60 pixels at 30 pixels per size.
        return {origin_.x + ((shaped_->size.x - line.width) * Fraction(look_->align) * pixelsPerSize_),
                std::round(origin_.y + (line.baseline * pixelsPerSize_))};
    }

    void Fill(const ShapedText::Line& line) {
        // Each round paints one run of glyphs of equal colour. The first glyph always matches
        // itself, so a run is never empty and the loop ends.
        for (Glyphs rest = line.glyphs; !rest.empty();) {
            const std::optional<Color>& color = rest.front().color;
            const auto end = std::ranges::find_if(rest, [&](const auto& glyph) { return glyph.color != color; });
            // A colour of the glyph's own wins over both the gradient and the look's colour.
            if (color || !look_->gradient) {
                SetColor(color.value_or(look_->color));
            } else {
                SetGradient(line, *look_->gradient);
            }
            Trace(line, {rest.begin(), end});
            cairo_fill(context_);
            rest = {end, rest.end()};
        }
    }

    // Adds the glyphs to the current path in the tile's pixels; the caller then strokes or fills
    // it, which also empties the path.
    void Trace(const ShapedText::Line& line, Glyphs glyphs) {
        const Vec2 start = StartOf(line);
        // A glyph whose origin lies outside this area cannot touch the tile, outline included, and
        // is skipped.
        const Rect reach = area_.Expanded((GlyphReach * line.scale * pixelsPerSize_) + outline_);
        const double scale = pixelsPerSize_ / ShapingSize;
        for (const ShapedText::Glyph& glyph : glyphs) {
            const Vec2 place = start + (glyph.position * pixelsPerSize_);
            // With `revealed` at 3, characters 0, 1 and 2 are painted. The others keep their
            // places in the layout, so nothing shifts as more appear.
            if (!reach.Contains(place) || (look_->revealed && glyph.character >= *look_->revealed)) {
                continue;
            }
            // Outlines come at `ShapingSize`: at 32 pixels per font size they are halved.
            const cairo_matrix_t matrix{scale, 0, 0, scale, place.x, place.y};
            cairo_set_matrix(context_, &matrix);
            if (glyph.typeface != nullptr) {
                // The path is copied at once, as the outline is good only until the next call to
                // Outline.
                cairo_append_path(context_, glyph.typeface->Outline(glyph.index));
            } else {
                // A character without a typeface becomes a box that stands on the baseline, as
                // high as a capital.
                cairo_rectangle(context_, ShapingSize / 8, 0, ShapingSize / 2, -ShapingSize * CapitalHeight);
            }
        }
        // The stroke's width and the gradient's ends are measured by the matrix in force when they
        // are used or set, so it must be back to whole pixels here.
        cairo_identity_matrix(context_);
    }

    void SetColor(const Color& color) { cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a); }

    void SetGradient(const ShapedText::Line& line, const Color& foot) {
        const float baseline = StartOf(line).y;
        // Runs from the height of a capital down to the baseline; Cairo continues the end colours
        // above and below. The context takes its own reference to the pattern, so ours may go at
        // the end of the scope.
        const Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(
            cairo_pattern_create_linear(0, baseline - (CapitalHeight * line.scale * pixelsPerSize_), 0, baseline));
        cairo_pattern_add_color_stop_rgb(pattern.get(), 0, look_->color.r, look_->color.g, look_->color.b);
        cairo_pattern_add_color_stop_rgb(pattern.get(), 1, foot.r, foot.g, foot.b);
        cairo_set_source(context_, pattern.get());
    }

    CairoCanvas canvas_;
    // Taken from `canvas_`, which must therefore be declared first.
    cairo_t* context_;
    const ShapedText* shaped_;
    const TextLook* look_;
    // The tile's pixels in one font size: a size of 24 at a scale of 2 gives 48.
    float pixelsPerSize_;
    float outline_;
    Vec2 origin_;
    Rect area_;
};

}  // namespace

Rect TextBounds(const TextLayout& layout, const TextLook& look, const Rect& box) {
    // The same fraction is taken of the box and of the text. Vertically it is turned round, as y
    // runs upwards: Top gives 1 and Bottom 0.
    const Vec2 fraction{Fraction(look.align), 1 - (static_cast<float>(look.verticalAlign) / 2)};
    const Vec2 corner = box.At(fraction) - (layout.Size() * fraction);
    return Rect::FromCorners(corner, corner + layout.Size());
}

void TextPicture::Draw(Renderer& renderer, const TextLayout& layout, const TextLook& look, const Rect& box,
                       const Paint& paint) {
    Recipe wanted{layout, look, renderer.RasterScale(paint.transform)};
    // Alpha is applied when the tiles are drawn, so a fade does not count as a change and repaints
    // nothing.
    wanted.look.color.a = 1;
    // In a crowded frame the old pixels serve a moment longer.
    if (wanted != recipe_ && renderer.HasTimeToRasterize()) {
        recipe_ = std::move(wanted);
        tiles_.clear();
    }
    // Nothing is kept yet if the very first call had no time. Written this way round, the test
    // also stops a scale that is not a number.
    if (!recipe_.layout.shaped || !(recipe_.scale > 0)) {
        return;
    }
    const float scale = recipe_.scale;
    const Rect bounds = TextBounds(recipe_.layout, recipe_.look, box);
    // Room for overhang and outline, in whole pixels. A size of 30 with an outline of 1.5 at scale
    // 1 needs 7.5, which becomes 9.
    const float margin = std::ceil(((Overhang * recipe_.layout.fontSize) + recipe_.look.outline) * scale) + 1;
    const auto width = static_cast<int>(std::ceil((bounds.width * scale) + (2 * margin)));
    const auto height = static_cast<int>(std::ceil((bounds.height * scale) + (2 * margin)));
    const int columns = (width + TileWidth - 1) / TileWidth;
    const int count = columns * ((height + TileHeight - 1) / TileHeight);
    tiles_.resize(static_cast<std::size_t>(count));

    const Paint faded{paint.transform, paint.color.WithAlpha(paint.color.a * look.color.a), paint.blend};
    for (int index = 0; index < count; ++index) {
        const int left = index % columns * TileWidth;
        const int top = index / columns * TileHeight;
        const int tileWidth = std::min(TileWidth, width - left);
        const int tileHeight = std::min(TileHeight, height - top);
        // Where the text's corner lies seen from this tile, negative for later ones. It is a whole
        // number, so baselines keep the same fraction of a pixel in each tile.
        const Vec2 origin{margin - static_cast<float>(left), margin - static_cast<float>(top)};
        const Vec2 size = Vec2{static_cast<float>(tileWidth), static_cast<float>(tileHeight)} / scale;
        // The tile's top edge is the text's top plus the origin; the rectangle starts one tile
        // height below that.
        const Rect rect{bounds.x - (origin.x / scale), bounds.Max().y + (origin.y / scale) - size.y, size.x, size.y};

        std::shared_ptr<const Bitmap>& tile = tiles_[static_cast<std::size_t>(index)];
        // Pixels out of sight are given up and made again when they return.
        if (!renderer.IsVisible(rect, paint.transform)) {
            tile.reset();
            continue;
        }
        // A long text that appears at once is made over a few frames.
        if (!tile && !renderer.HasTimeToRasterize()) {
            continue;
        }
        if (!tile) {
            auto bitmap = std::make_shared<Bitmap>(tileWidth, tileHeight);
            TilePainter(*bitmap, recipe_.layout, recipe_.look, scale, origin).Paint();
            tile = std::move(bitmap);
        }
        renderer.DrawBitmap(tile, rect, faded);
    }
}

}  // namespace quorvane
