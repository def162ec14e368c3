/*
 * Splits the areas into bands and shares them between the calling thread and a few helpers. For
 * each band a painter drops the commands that are hidden, blackens the band if needed, then sends
 * each command to the row painter that suits its shape: triangles, turned, plain, copied or
 * stretched. These blend into the target a row at a time, with the command's tint. Each thread has
 * a painter of its own, so scratch rows are not shared, and the target needs no lock as long as
 * the areas stay apart.
 */
#include "engine/graphics/software_painter.hpp"

#include <array>
#include <cmath>
#include <thread>

#include "engine/graphics/pixel_rows.hpp"

namespace quorvane {
namespace {

constexpr Pixel OpaqueBlack = 0xFF000000;
constexpr Pixel OpaqueWhite = 0xFFFFFFFF;
/// A band is small enough to stay in the processor's cache while every shape passes over it.
constexpr int BandHeight = 48;
// The pixel total divided by this gives the threads wanted, so 459,999 pixels still make 1 and
// stay on the calling thread.
constexpr int PixelsPerThread = 230'000;
// The calling thread counts too, which leaves at most three helpers.
constexpr int MaxThreads = 4;

/// The two neighbours of a place along one axis of a bitmap, and the weight of the second.
struct Tap {
    int first;
    int second;
    std::uint32_t weight;
};

// Pixel centres lie at halves, hence the shift by 0.5. With a length of 4, place 2.75 becomes
// 2.25: first 2, second 3 and a quarter of the full weight. Places beyond the outermost centres
// are clamped to the edge pixel, and `second` stops at the last one, so a length of at least 1
// keeps both indices inside the bitmap.
Tap TapAt(float place, int length) {
    const float clamped = std::min(std::max(0.0F, place - 0.5F), static_cast<float>(length - 1));
    // The small addition keeps a product that lands just under a whole step from being truncated
    // to the step below.
    const auto fixed = static_cast<std::uint32_t>((clamped * FullWeight) + 0.25F);
    const auto first = static_cast<int>(fixed / FullWeight);
    return {first, std::min(first + 1, length - 1), fixed % FullWeight};
}

Pixel SampleRow(std::span<const Pixel> row, const Tap& tap) {
    return MixPixels(row[static_cast<std::size_t>(tap.first)], row[static_cast<std::size_t>(tap.second)], tap.weight);
}

// Mixes across within two neighbouring rows, then down between the results. Without a bitmap every
// place is white, which leaves the colour to the tint and the vertices.
Pixel Sample(const Bitmap* bitmap, Vec2 place) {
    if (bitmap == nullptr) {
        return OpaqueWhite;
    }
    const Tap across = TapAt(place.x, bitmap->width);
    const Tap down = TapAt(place.y, bitmap->height);
    return MixPixels(SampleRow(bitmap->Row(down.first), across), SampleRow(bitmap->Row(down.second), across),
                     down.weight);
}

Vec2 CenterOf(int x, int y) {
    return {static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
}

template <typename Element>
std::span<Element> Columns(std::span<Element> row, int left, int count) {
    return row.subspan(static_cast<std::size_t>(left), static_cast<std::size_t>(count));
}

/// The stretch of a row of pixels that is left after cutting it with half-planes.
struct Run {
    /// Keeps where `value + slope * x` is not negative.
    void Keep(float value, float slope) {
        // The sign of the slope tells which end the boundary limits: value 3 with slope -0.5 keeps
        // x up to 6.
        if (slope > 0) {
            from = std::max(from, -value / slope);
        } else if (slope < 0) {
            to = std::min(to, -value / slope);
        } else if (value < 0) {
            // The whole row is on the wrong side. Later cuts only raise `from` or lower `to`, so
            // the run stays empty.
            to = from;
        }
    }

    float from;
    float to;
};

/// Paints shapes into boxes of the target, reusing its scratch rows.
class BandPainter {
public:
    explicit BandPainter(Bitmap& target) : target_(&target) {}

    void Paint(DrawList commands, const PixelBox& band) {
        commands = WithoutHidden(commands, band);
        // Unless the first remaining command hides the whole band, old target pixels would show
        // through or be blended with.
        if (commands.empty() || !commands.front().Hides(band)) {
            for (int y = band.top; y < band.bottom; ++y) {
                std::ranges::fill(TargetRow(band, y), OpaqueBlack);
            }
        }
        for (const DrawCommand& command : commands) {
            if (const PixelBox box = command.box.Intersection(band); !box.IsEmpty()) {
                PaintCommand(command, box);
            }
        }
    }

private:
    // A source row already stretched to the output columns in `taps_`; -1 marks a slot that holds
    // none.
    struct StretchedRow {
        int sourceRow = -1;
        std::vector<Pixel> pixels;
    };

    std::span<Pixel> TargetRow(const PixelBox& box, int y) { return Columns(target_->Row(y), box.left, box.Width()); }

    void PaintCommand(const DrawCommand& command, const PixelBox& box) {
        // Set before any painting, because the row painters read the tint from the member.
        tint_ = ToPixel(command.color);
        // Vertices after the last full triple are ignored: 7 of them make two triangles, starting
        // at 0 and 3.
        for (std::size_t index = 0; index + 2 < command.triangles.size(); index += 3) {
            PaintTriangle(command, std::span(command.triangles).subspan(index).first<3>(), box);
        }
        // A place squashed flat has no inverse and paints nothing. Triangles do not need it, and a
        // command that has them does not paint its place as a rectangle too.
        const std::optional<Transform> toUnit = command.place.Inverse();
        if (!command.triangles.empty() || !toUnit) {
            return;
        }
        if (!command.IsUpright()) {
            PaintTurned(command, *toUnit, box);
        } else if (!command.bitmap) {
            PaintPlain(command, box);
        } else if (IsPixelForPixel(command)) {
            PaintCopy(command, box);
        } else {
            PaintStretched(command, *toUnit, box);
        }
    }

    // True when one source pixel falls on exactly one output pixel: equal sizes and a
    // whole-numbered offset. A place at (10, 20) with its source at (0, 0) has a shift of (-10,
    // -20), so output column 12 reads source column 2. An offset of half a pixel needs mixing and
    // fails the test.
    static bool IsPixelForPixel(const DrawCommand& command) {
        const Vec2 shift = command.source.Min() - command.place.origin;
        return Vec2{command.place.xAxis.x, command.place.yAxis.y} == command.source.Size() &&
               shift == Vec2{std::floor(shift.x), std::floor(shift.y)};
    }

    void PaintPlain(const DrawCommand& command, const PixelBox& box) {
        // The tint is already in the row, so blending multiplies by white; passing the tint again
        // would apply it twice.
        row_.assign(static_cast<std::size_t>(box.Width()), tint_);
        for (int y = box.top; y < box.bottom; ++y) {
            BlendRow(TargetRow(box, y), row_, OpaqueWhite, command.blend);
        }
    }

    void PaintCopy(const DrawCommand& command, const PixelBox& box) {
        const Vec2 shift = command.source.Min() - command.place.origin;
        // Plain copying gives the same result as blending only when the tint changes nothing and
        // nothing beneath can show through.
        const bool replaces = tint_ == OpaqueWhite && command.Hides(box);
        for (int y = box.top; y < box.bottom; ++y) {
            const auto source = Columns(command.bitmap->Row(y + static_cast<int>(shift.y)),
                                        box.left + static_cast<int>(shift.x), box.Width());
            if (replaces) {
                std::ranges::copy(source, TargetRow(box, y).begin());
            } else {
                BlendRow(TargetRow(box, y), source, tint_, command.blend);
            }
        }
    }

    /// Each source row is stretched across once, however many output rows lean on it.
    void PaintStretched(const DrawCommand& command, const Transform& toUnit, const PixelBox& box) {
        const Bitmap& bitmap = *command.bitmap;
        const auto sourceAt = [&](int x, int y) { return command.source.At(toUnit.Apply(CenterOf(x, y))); };
        // Upright means that a column has the same source x in every row, so the taps across are
        // worked out once for the whole box.
        taps_.clear();
        for (int x = box.left; x < box.right; ++x) {
            taps_.push_back(TapAt(sourceAt(x, box.top).x, bitmap.width));
        }
        row_.resize(taps_.size());
        // The slots may hold rows of another command, with the same numbers but a different bitmap
        // or other columns.
        for (StretchedRow& stretched : stretched_) {
            stretched.sourceRow = -1;
        }
        for (int y = box.top; y < box.bottom; ++y) {
            const Tap down = TapAt(sourceAt(box.left, y).y, bitmap.height);
            std::span<const Pixel> source = Stretch(bitmap, down.first);
            // With no weight on the second row, the first can be blended as it is, without
            // stretching or mixing the other.
            if (down.weight != 0) {
                MixRows(row_, source, Stretch(bitmap, down.second), down.weight);
                source = row_;
            }
            BlendRow(TargetRow(box, y), source, tint_, command.blend);
        }
    }

    // Neighbouring rows differ in parity, so they use different slots and the first span stays
    // valid while the second is made. Going from rows 4 and 5 to rows 5 and 6 keeps 5 and replaces
    // 4. `taps_` must be filled for the present command beforehand.
    std::span<const Pixel> Stretch(const Bitmap& bitmap, int sourceRow) {
        StretchedRow& stretched = stretched_.at(static_cast<std::size_t>(sourceRow % 2));
        if (stretched.sourceRow != sourceRow) {
            stretched.sourceRow = sourceRow;
            stretched.pixels.resize(taps_.size());
            std::ranges::transform(taps_, stretched.pixels.begin(),
                                   [row = bitmap.Row(sourceRow)](const Tap& tap) { return SampleRow(row, tap); });
        }
        return stretched.pixels;
    }

    /// The edges are softened over one pixel.
    void PaintTurned(const DrawCommand& command, const Transform& toUnit, const PixelBox& box) {
        // The axis lengths in pixels turn unit distances into pixel distances. Half a pixel at a
        // length of 50 is a margin of 0.01, which lets the run include the soft outer edge.
        const Vec2 size = command.place.Scale();
        const Vec2 margin{0.5F / size.x, 0.5F / size.y};
        for (int y = box.top; y < box.bottom; ++y) {
            // Along a row both unit coordinates are linear in x, so four half-planes bound the
            // run: each coordinate from minus its margin to 1 plus its margin.
            const Vec2 start = toUnit.Apply({0, CenterOf(0, y).y});
            Run run = WholeRun(box);
            run.Keep(start.x + margin.x, toUnit.xAxis.x);
            run.Keep(start.y + margin.y, toUnit.xAxis.y);
            run.Keep(1 + margin.x - start.x, -toUnit.xAxis.x);
            run.Keep(1 + margin.y - start.y, -toUnit.xAxis.y);
            const PixelBox line = LineOf(run, box, y);
            if (line.IsEmpty()) {
                continue;
            }
            row_.resize(static_cast<std::size_t>(line.Width()));
            Vec2 unit = toUnit.Apply(CenterOf(line.left, y));
            for (Pixel& pixel : row_) {
                pixel = Sample(command.bitmap.get(), command.source.At(unit));
                // The distance to the nearest edge in pixels, plus a half. A pixel 0.2 inside the
                // edge gets 0.7 and one right on the edge gets 0.5; from half a pixel inwards it
                // is fully covered.
                const float cover =
                    0.5F + std::min(std::min(unit.x, 1 - unit.x) * size.x, std::min(unit.y, 1 - unit.y) * size.y);
                if (cover < 1) {
                    // Rounding can put an end pixel slightly outside the margin, and a negative
                    // float has no defined conversion to an unsigned weight.
                    pixel = MixPixels(0, pixel, static_cast<std::uint32_t>(std::max(0.0F, cover) * FullWeight));
                }
                // One pixel to the right adds exactly this axis, which saves a full transform for
                // each pixel.
                unit += toUnit.xAxis;
            }
            BlendRow(TargetRow(line, y), row_, tint_, command.blend);
        }
    }

    // Paints row by row between the two edges that each row crosses. `uv` reaches `Sample`
    // unscaled, so here it counts bitmap pixels.
    void PaintTriangle(const DrawCommand& command, std::span<const Vertex, 3> corners, const PixelBox& clip) {
        const auto [top, bottom] = std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
        const PixelBox box = clip.Covered(
            Rect::FromCorners({static_cast<float>(clip.left), top}, {static_cast<float>(clip.right), bottom}));
        if (box.IsEmpty()) {
            return;
        }
        const Vertex& origin = corners[0];
        // Takes a canvas place to the weights of corners 1 and 2: corner 0 gives (0, 0), corner 1
        // gives (1, 0) and corner 2 gives (0, 1). Corners on one line have no inverse and enclose
        // nothing to paint.
        const std::optional<Transform> toWeights =
            Transform{corners[1].position - origin.position, corners[2].position - origin.position, origin.position}
                .Inverse();
        if (!toWeights) {
            return;
        }
        // Goes through the weights to the picture, so that one transform covers the triangle and
        // its x axis is the step for each pixel.
        const Transform toSource =
            Transform{corners[1].uv - origin.uv, corners[2].uv - origin.uv, origin.uv} * *toWeights;
        for (int y = box.top; y < box.bottom; ++y) {
            const PixelBox line = LineOf(Crossing(corners, CenterOf(0, y).y), box, y);
            if (line.IsEmpty()) {
                continue;
            }
            row_.resize(static_cast<std::size_t>(line.Width()));
            Vec2 place = toSource.Apply(CenterOf(line.left, y));
            for (Pixel& pixel : row_) {
                pixel = Sample(command.bitmap.get(), place);
                place += toSource.xAxis;
            }
            // Colour is linear across the triangle, so the centres of the first and last pixels
            // are enough to shade the row.
            Shade(ColorAt(corners, toWeights->Apply(CenterOf(line.left, y))),
                  ColorAt(corners, toWeights->Apply(CenterOf(line.right - 1, y))));
            BlendRow(TargetRow(line, y), row_, tint_, command.blend);
        }
    }

    /// Multiplies the scratch row by a blend of two colours.
    void Shade(Pixel left, Pixel right) {
        shades_.resize(row_.size());
        // At least 1, so that a single pixel does not divide by zero; it takes the left colour.
        const std::size_t steps = std::max<std::size_t>(1, row_.size() - 1);
        // Carries 16 fractional bits so that the steps add up evenly. A row of 5 gets weights of
        // 0, 1/4, 1/2, 3/4 and all of the full weight.
        const std::size_t step = (std::size_t{FullWeight} << 16U) / steps;
        for (std::size_t index = 0; index < shades_.size(); ++index) {
            shades_[index] = MixPixels(left, right, static_cast<std::uint32_t>((index * step) >> 16U));
        }
        MultiplyRow(row_, shades_);
    }

    // Corner 0 has whatever weight the other two leave, so weights of (0.25, 0.25) take half of
    // its colour.
    static Pixel ColorAt(std::span<const Vertex, 3> corners, Vec2 weights) {
        const auto mix = [&](float Color::* channel) {
            const float base = corners[0].color.*channel;
            return base + ((corners[1].color.*channel - base) * weights.x) +
                   ((corners[2].color.*channel - base) * weights.y);
        };
        return ToPixel({mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)});
    }

    /// Edges are always followed downward, so that two triangles agree exactly on the one they share.
    static Run Crossing(std::span<const Vertex, 3> corners, float y) {
        // Starts inside out, so the first crossing sets both ends and a row without one stays
        // empty.
        Run run{HUGE_VALF, -HUGE_VALF};
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const auto [upper, lower] =
                std::ranges::minmax({corners[index].position, corners[(index + 1) % 3].position}, {}, &Vec2::y);
            // Counting the upper end but not the lower makes a corner on the row belong to one of
            // two edges that continue through it. Level edges never pass, which also avoids
            // dividing by zero. An edge from (2, 10) to (6, 18) crosses y 12 at x 3.
            if (upper.y <= y && y < lower.y) {
                const float x = Lerp(upper.x, lower.x, (y - upper.y) / (lower.y - upper.y));
                run = {std::min(run.from, x), std::max(run.to, x)};
            }
        }
        return run;
    }

    static Run WholeRun(const PixelBox& box) { return {static_cast<float>(box.left), static_cast<float>(box.right)}; }

    static PixelBox LineOf(const Run& run, const PixelBox& box, int y) {
        // Each end is rounded by itself, so that neighbouring triangles meet on the same pixel.
        return {box.Covered({run.from, 0, 0, 0}).left, y, box.Covered({run.to, 0, 0, 0}).left, y + 1};
    }

    Bitmap* target_;
    Pixel tint_ = OpaqueWhite;
    // Scratch kept from command to command to reuse its memory. Its size and contents belong to
    // whichever row is being painted.
    std::vector<Pixel> row_;
    std::vector<Pixel> shades_;
    std::vector<Tap> taps_;
    std::array<StretchedRow, 2> stretched_;
};

}  // namespace

void PaintInSoftware(DrawList commands, std::span<const PixelBox> areas, Bitmap& target) {
    std::vector<PixelBox> bands;
    int pixels = 0;
    for (const PixelBox& area : areas) {
        // An area 100 rows high becomes bands of 48, 48 and 4.
        for (int top = area.top; top < area.bottom; top += BandHeight) {
            bands.push_back({area.left, top, area.right, std::min(top + BandHeight, area.bottom)});
        }
        pixels += area.Width() * area.Height();
    }
    // Each `fetch_add` hands out a different index, so a band is painted once and faster threads
    // simply take more of them.
    std::atomic<std::size_t> next = 0;
    const auto paintBands = [&] {
        BandPainter painter(target);
        for (std::size_t band = next.fetch_add(1); band < bands.size(); band = next.fetch_add(1)) {
            painter.Paint(commands, bands[band]);
        }
    };
    // This may be 0 when the number is unknown; the calling thread then paints alone.
    static const int Cores = static_cast<int>(std::thread::hardware_concurrency());
    // Declared after everything the helpers refer to, so their joining destructors run first. The
    // function therefore returns only once all bands are painted.
    std::vector<std::jthread> helpers;
    // The count includes the calling thread: 700,000 pixels ask for 3, which starts two helpers if
    // there are enough cores.
    for (int count = std::min({pixels / PixelsPerThread, MaxThreads, Cores}); count > 1; --count) {
        helpers.emplace_back(paintBands);
    }
    paintBands();
}

}  // namespace quorvane
