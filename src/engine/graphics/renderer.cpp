/*
 * Turns drawing calls into a list of commands in output pixels and paints what has changed since
 * the last frame. Begin sets the scale, the clip and the clock; the drawing calls then append
 * clipped commands in painting order; End waits for sprites, prunes the list, compares it with the
 * previous one and presents the difference. Without a window the same path paints into a bitmap in
 * memory, and time limits do not apply. The work is shared through State, whose clip stack and
 * command list are reset by each Begin.
 */
#include "engine/graphics/renderer.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/graphics/cairo_canvas.hpp"
#include "engine/graphics/gpu_painter.hpp"
#include "engine/graphics/software_painter.hpp"
#include "engine/graphics/sprite_cache.hpp"
#include "engine/graphics/sprite_source.hpp"
#include "engine/window/window.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

/// Of a frame's 16.7 ms, the main thread spends at most this long on making text, counted from the frame's start...
constexpr auto RasterTime = 8ms;
/// ...and waits for pictures made in the background until this much of the frame has gone, so that painting the frame
/// still fits in it. What is not ready by then shows in a later frame.
constexpr auto SpriteDeadline = 11ms;
/// The sprite cache holds this many outputs' worth of pixels.
constexpr std::size_t CachedScreens = 14;
/// One bitmap has at most this many outputs' worth.
constexpr float MaxBitmapScreens = 3;
// A limit on each side, applied before the limit on the area.
constexpr float MaxBitmapSide = 8192;
// An alpha byte of 255 / 512 is just under a half, so whatever is fainter would round to 0 in
// ToPixel.
constexpr float FaintestAlpha = 1.0F / 512;
/// An object is rasterised at the first of these scales that it exceeds by no more than `Overscale`.
constexpr std::array ScaleSteps{1.0F, 1.5F, 2.0F, 3.0F};
// Lets a slightly enlarged object keep the bitmap of the step below instead of going up to the
// next.
constexpr float Overscale = 1.15F;
constexpr Rect UnitRect{0, 0, 1, 1};

/// How an upright shape meets the pixel grid.
enum class Snap : std::uint8_t {
    /// Pixel for pixel when it is about as large as its bitmap.
    Natural,
    /// Each edge goes to the nearest pixel, so that pieces join without a seam.
    Edges,
};

/// The small bias keeps places that differ only by rounding on the same side of a half.
Vec2 Rounded(Vec2 point) {
    // 2.4999 and 2.5001 both become 3, where a bias of exactly a half would part them.
    constexpr float Half = 0.51F;
    return {std::floor(point.x + Half), std::floor(point.y + Half)};
}

// Expects an upright place, as it reads just the diagonal of the axes.
Transform Snapped(const Transform& place, Vec2 sourceSize, Snap snap) {
    const Vec2 size{place.xAxis.x, place.yAxis.y};
    const Vec2 origin = Rounded(place.origin);
    if (snap == Snap::Edges) {
        // The far edge is rounded, not the size. A piece from 10.3 to 15.7 covers 10 to 16, and
        // its neighbour from 15.7 starts at 16 too; rounding the size 5.4 to 5 would leave a gap.
        return Transform::From(origin, 0, Rounded(place.origin + size) - origin);
    }
    // Within a pixel of the bitmap's size, the shape takes exactly that size at a whole position,
    // so no pixel is resampled. Otherwise it keeps its fractional place.
    const bool natural = std::abs(size.x - sourceSize.x) <= 1 && std::abs(size.y - sourceSize.y) <= 1;
    return natural ? Transform::From(origin, 0, sourceSize) : place;
}

Rect WholeOf(const Bitmap& bitmap) {
    return {0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

/// A rectangle in a shape's units and the part of a bitmap that covers it.
struct Patch {
    Rect rect;
    Rect source;

    // Cuts the rectangle and the bitmap part together. Shapes have y up and bitmaps y down, so the
    // vertical offset is measured from the top: keeping the lower half of a shape 10 high, shown
    // by 20 pixels, starts at pixel (10 - 5) * 2 = 10.
    [[nodiscard]] Patch CutTo(const Rect& shown) const {
        const Rect kept = rect.Intersection(shown);
        const Vec2 density{source.width / rect.width, source.height / rect.height};
        const Vec2 corner = source.Min() + Vec2{kept.x - rect.x, rect.Max().y - kept.Max().y} * density;
        return {kept, Rect::FromCorners(corner, corner + kept.Size() * density)};
    }
};

/// The four cuts along one axis of a nine-slice picture, in the bitmap and in the shape.
struct Cuts {
    /// Borders are whole pixels of the bitmap, and shrink together when the shape is too small for them.
    Cuts(float firstBorder, float lastBorder, float ownLength, float pixels, float length, float scale) {
        // Both borders are capped so that at least one pixel is left for the middle. With 10
        // pixels for a length of 5 and borders of 3, each asks for 6; the first gets 4, the last
        // 5, and the middle 1.
        const float first = std::min(std::ceil(firstBorder * pixels / ownLength), std::floor((pixels - 1) / 2));
        const float last = std::min(std::ceil(lastBorder * pixels / ownLength), pixels - 1 - first);
        // A bitmap of the requested size, give or take the rounding, has 1 / scale units to a
        // pixel. One that BitmapOf made smaller is spread over the sprite's own length instead.
        const bool exact = std::abs(pixels - (ownLength * scale)) <= 1;
        // The second bound shrinks the borders to fit: 9 border pixels in a length of 6 get 6 / 9
        // of a unit each, which leaves the middle no length. The 1 avoids dividing by zero when
        // there are no borders.
        const float unit = std::min(exact ? 1 / scale : ownLength / pixels, length / std::max(1.0F, first + last));
        source = {0, first, pixels - last, pixels};
        shape = {0, first * unit, length - (last * unit), length};
    }

    std::array<float, 4> source{};
    std::array<float, 4> shape{};
};

}  // namespace

// What a Renderer keeps between calls and frames. `clips` is initialised from `output`, so
// `output` has to be declared before it.
struct Renderer::State {
    State(Window* shownIn, int width, int height)
        : window(shownIn), output{0, 0, width, height}, sprites(shownIn != nullptr) {}

    void AddPatch(std::shared_ptr<const Bitmap> bitmap, const Patch& patch, const Paint& paint, Snap snap) {
        // Written as a negation so that an alpha that is not a number is refused too.
        if (patch.rect.IsEmpty() || !(paint.color.a >= FaintestAlpha)) {
            return;
        }
        const Rect& rect = patch.rect;
        // The unit square has y down like the bitmap, so (0, 0) goes to the top left corner of the
        // rectangle and (0, 1) to the bottom left.
        const Transform fromUnit{{rect.width, 0}, {0, -rect.height}, {rect.x, rect.Max().y}};
        DrawCommand command{
            std::move(bitmap), patch.source, toOutput * paint.transform * fromUnit, {}, paint.color, paint.blend, {}};
        if (command.IsUpright()) {
            command.place = Snapped(command.place, patch.source.Size(), snap);
        }
        // Taken after snapping, which may have moved the edges. A tilted shape gets one more pixel
        // all round, for those it touches without covering their centres.
        command.box = clips.back().Covered(command.place.Bounds(UnitRect).Expanded(command.IsUpright() ? 0 : 1));
        if (!command.box.IsEmpty()) {
            commands.push_back(std::move(command));
        }
    }

    void AddSlices(const std::shared_ptr<const Bitmap>& bitmap, Sprite sprite, const Rect& rect, const Rect& shown,
                   const Paint& paint, float scale) {
        const Insets slice = sprite.Slice();
        const Vec2 pixels = WholeOf(*bitmap).Size();
        const Cuts across(slice.left, slice.right, sprite.Size().x, pixels.x, rect.width, scale);
        const Cuts down(slice.top, slice.bottom, sprite.Size().y, pixels.y, rect.height, scale);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                // Cuts count down from the top, while the rectangle's y goes up, hence the
                // subtraction. Neighbouring patches use the same cut values, and Snap::Edges
                // rounds them alike.
                const Patch patch{
                    Rect::FromCorners({rect.x + across.shape.at(column), rect.Max().y - down.shape.at(row + 1)},
                                      {rect.x + across.shape.at(column + 1), rect.Max().y - down.shape.at(row)}),
                    Rect::FromCorners({across.source.at(column), down.source.at(row)},
                                      {across.source.at(column + 1), down.source.at(row + 1)})};
                AddPatch(bitmap, shown == rect ? patch : patch.CutTo(shown), paint, Snap::Edges);
            }
        }
    }

    /// Null, with a report, when there is no picture to be had.
    std::shared_ptr<const Bitmap> BitmapOf(Sprite sprite, Vec2 pixels) {
        // An empty size would otherwise be raised to one pixel by the clamp below and pass for a
        // picture.
        if (Rect::Around({}, sprite.Size()).IsEmpty()) {
            problems.push_back(fmt::format("sprite \"{}\" {}", sprite.Path(), sprite ? "has no size" : "is missing"));
            return nullptr;
        }
        const float mostArea = MaxBitmapScreens * static_cast<float>(output.Width() * output.Height());
        pixels = {std::clamp(pixels.x, 1.0F, MaxBitmapSide), std::clamp(pixels.y, 1.0F, MaxBitmapSide)};
        // Both sides shrink by the same factor, which keeps the proportions. For an output of 1920
        // by 1080, a request for 8000 by 4000 comes down to about 3527 by 1764.
        pixels *= std::min(1.0F, std::sqrt(mostArea / (pixels.x * pixels.y)));
        // Rounding up makes neighbouring tiles overlap rather than part.
        const auto whole = [](float length) { return std::max(1, static_cast<int>(std::ceil(length - 0.02F))); };
        // Through the 0.02 in `whole`, 100.01 stays 100 while 100.3 becomes 101. The bitmap may
        // not be ready yet; End leaves out commands whose bitmap is not.
        return sprites.Get(*sprite.source_, whole(pixels.x), whole(pixels.y));
    }

    /// Never negative.
    [[nodiscard]] std::chrono::milliseconds TimeLeftBefore(std::chrono::milliseconds sinceBegin) const {
        const auto passed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        return std::max(sinceBegin - passed, std::chrono::milliseconds{0});
    }

    void FollowWindow() {
        const Vec2 size = window->Size();
        const PixelBox now{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        // The request is asked for first, so that it is taken even when `repaint` is already set.
        // The flag then stays set until End uses it.
        repaint = window->TakeRepaintRequest() || repaint || now != output;
        output = now;
    }

    Bitmap& Frame() {
        // The pixels are kept from frame to frame, so Present can paint just the changed boxes. A
        // new size brings a new bitmap, and FollowWindow has then asked for a full repaint.
        if (!frame || frame->width != output.Width() || frame->height != output.Height()) {
            frame = std::make_unique<Bitmap>(output.Width(), output.Height());
            frame->pixels.resize(frame->Area());
        }
        return *frame;
    }

    /// The last frame's pixels, which a graphics card does not leave with us.
    Bitmap& PaintedFrame() {
        // `previous` holds the commands of the last finished frame, from which it is painted anew
        // on each call.
        if (gpu) {
            PaintInSoftware(previous, std::span(&output, 1), Frame());
        }
        return Frame();
    }

    void Present(const std::vector<PixelBox>& changed) {
        if (gpu) {
            gpu->Present(commands);
            return;
        }
        // This comes before the check for a window, so that SavePng and PixelAt have pixels to
        // read without one.
        PaintInSoftware(commands, changed, Frame());
        SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window->Handle()) : nullptr;
        if (surface == nullptr) {
            return;
        }
        // Borrows the frame's pixels without copying them. The format ignores alpha, so the blits
        // replace what the window showed.
        const Owned<SDL_Surface, SDL_FreeSurface> painted(
            SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels.data(), frame->width, frame->height, 32,
                                               static_cast<int>(frame->Row(0).size_bytes()), SDL_PIXELFORMAT_XRGB8888));
        std::vector<SDL_Rect> shown;
        for (const PixelBox& box : changed) {
            const SDL_Rect from{box.left, box.top, box.Width(), box.Height()};
            // SDL writes the rectangle left after clipping back into the new entry of `shown`, so
            // the update below names the parts that were really copied.
            SDL_BlitSurface(painted.get(), &from, surface, &shown.emplace_back(from));
        }
        SDL_UpdateWindowSurfaceRects(window->Handle(), shown.data(), static_cast<int>(shown.size()));
    }

    Window* window;
    PixelBox output;
    std::unique_ptr<GpuPainter> gpu;
    std::unique_ptr<Bitmap> frame;
    SpriteCache sprites;
    // Starts as true because the first frame has nothing to be compared with.
    bool repaint = true;

    float pixelsPerUnit = 1;
    Transform toOutput;
    std::chrono::steady_clock::time_point began;
    // Never empty: the lowest entry is the whole output, and the drawing calls read the last one
    // without checking.
    std::vector<PixelBox> clips{output};
    std::vector<DrawCommand> commands;
    std::vector<DrawCommand> previous;
    std::vector<std::string> problems;
};

// The size starts as 0 by 0 and comes from FollowWindow. When no GpuPainter is to be had, `gpu`
// stays null and frames are painted in software.
Renderer::Renderer(Window& window) : state_(std::make_unique<State>(&window, 0, 0)) {
    state_->gpu = GpuPainter::Create(window.Handle());
    state_->FollowWindow();
}

Renderer::Renderer(int width, int height) : state_(std::make_unique<State>(nullptr, width, height)) {}

Renderer::~Renderer() = default;

Vec2 Renderer::OutputSize() const {
    if (state_->window != nullptr) {
        return state_->window->Size();
    }
    return {static_cast<float>(state_->output.Width()), static_cast<float>(state_->output.Height())};
}

void Renderer::Begin(float pixelsPerUnit) {
    State& state = *state_;
    if (state.window != nullptr) {
        state.FollowWindow();
    }
    state.pixelsPerUnit = pixelsPerUnit;
    // The origin is the middle of the output and y goes up. At 100 pixels per unit on 1920 by
    // 1080, the point (1, 1) lands on pixel position (1060, 440).
    state.toOutput = Transform::From(OutputSize() / 2, 0, {pixelsPerUnit, -pixelsPerUnit});
    // The budget is for real work, so it does not follow the settable clocks.
    state.began = std::chrono::steady_clock::now();
    // This also drops clips that the last frame pushed and did not pop.
    state.clips.assign(1, state.output);
    state.commands.clear();
    state.problems.clear();
}

bool Renderer::End() {
    State& state = *state_;
    state.sprites.Wait(IsInspecting() ? std::nullopt : std::optional(state.TimeLeftBefore(SpriteDeadline)));
    for (std::string& failure : state.sprites.TakeFailures()) {
        Log::Error("{}", failure);
        ReportProblem(std::move(failure));
    }
    std::vector<DrawCommand>& commands = state.commands;
    // Has to come before WithoutHidden, so that a picture not yet there cannot hide what lies
    // below it. Once ready, its command is missing from `previous` and so counts as a change.
    std::erase_if(commands, [](const DrawCommand& command) { return command.bitmap && !command.bitmap->ready; });
    // WithoutHidden returns the end of the list, so its length says how much to keep: if the 8th
    // of 10 commands hides everything, the first 7 go.
    commands.erase(commands.begin(), commands.end() - std::ssize(WithoutHidden(commands, state.output)));

    const std::vector<PixelBox> changed = std::exchange(state.repaint, false)
                                              ? std::vector{state.output}
                                              : ChangedAreas(state.previous, commands, state.output);
    if (!changed.empty()) {
        state.Present(changed);
    }
    // Presenting needs `commands`, so the swap comes after it. The stored list keeps its bitmaps
    // alive for PaintedFrame, and the old list's memory serves the next frame.
    std::swap(state.previous, commands);
    commands.clear();
    state.sprites.EndFrame(CachedScreens * Bitmap(state.output.Width(), state.output.Height()).Bytes());
    return !changed.empty();
}

void Renderer::PushClip(const Rect& rect, const Transform& transform) {
    // A clip is an upright box: a rotated rectangle clips to its bounds. It is cut to the clip
    // around it, so nesting can only narrow it.
    state_->clips.push_back(state_->clips.back().Covered((state_->toOutput * transform).Bounds(rect)));
}

void Renderer::PopClip() {
    // The clip of the whole output stays, even when there are more pops than pushes.
    if (state_->clips.size() > 1) {
        state_->clips.pop_back();
    }
}

bool Renderer::IsVisible(const Rect& rect, const Transform& transform) const {
    return !state_->clips.back().Covered((state_->toOutput * transform).Bounds(rect)).IsEmpty();
}

void Renderer::DrawRect(const Rect& rect, const Paint& paint) {
    // A hairline keeps one pixel instead of falling between two.
    const float pixel = 1 / state_->pixelsPerUnit;
    if (!rect.IsEmpty()) {
        const Rect wide = Rect::Around(rect.Center(), {std::max(rect.width, pixel), std::max(rect.height, pixel)});
        state_->AddPatch(nullptr, {wide, {}}, paint, Snap::Edges);
    }
}

void Renderer::DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint) {
    DrawSpritePart(sprite, rect, UnitRect, paint);
}

void Renderer::DrawSpritePart(Sprite sprite, const Rect& rect, const Rect& part, const Paint& paint) {
    // These tests come before BitmapOf, so that a sprite which would not show asks for no bitmap.
    if (sprite == Sprite() || rect.IsEmpty() || paint.color.a < FaintestAlpha || !IsVisible(rect, paint.transform)) {
        return;
    }
    const bool sliced = sprite.Slice() != Insets{};
    const float scale = RasterScale(paint.transform);
    // A sliced sprite is made at its own size whatever the rectangle, since its borders must not
    // stretch. Others are made for the whole rectangle even when a part is shown, so a changing
    // part keeps using the same bitmap.
    const auto bitmap = state_->BitmapOf(sprite, (sliced ? sprite.Size() : rect.Size()) * scale);
    if (!bitmap) {
        return;
    }
    const Rect shown = part == UnitRect ? rect : Rect::FromCorners(rect.At(part.Min()), rect.At(part.Max()));
    const Patch whole{rect, WholeOf(*bitmap)};
    if (sliced) {
        state_->AddSlices(bitmap, sprite, rect, shown, paint, scale);
    } else if (shown == rect) {
        state_->AddPatch(bitmap, whole, paint, Snap::Natural);
    } else {
        state_->AddPatch(bitmap, whole.CutTo(shown), paint, Snap::Edges);
    }
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices, Sprite sprite, Vec2 spriteSize, const Paint& paint) {
    if (vertices.empty() || !(paint.color.a >= FaintestAlpha)) {
        return;
    }
    DrawCommand command{nullptr, {}, {}, {vertices.begin(), vertices.end()}, paint.color, paint.blend, {}};
    const Transform toOutput = state_->toOutput * paint.transform;
    // The bounds start inside out, so the first vertex sets both corners.
    Vec2 min{HUGE_VALF, HUGE_VALF};
    Vec2 max = -min;
    for (Vertex& vertex : command.triangles) {
        vertex.position = toOutput.Apply(vertex.position);
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    // Found before the bitmap is requested, so that triangles outside the clip cost no picture.
    command.box = state_->clips.back().Covered(Rect::FromCorners(min, max));
    if (command.box.IsEmpty()) {
        return;
    }
    if (sprite != Sprite()) {
        command.bitmap = state_->BitmapOf(sprite, spriteSize * RasterScale(paint.transform));
        if (!command.bitmap) {
            return;
        }
        for (Vertex& vertex : command.triangles) {
            // Vertices come with y up and from 0 to 1, commands want bitmap pixels with y down:
            // (0.5, 0.25) in a bitmap of 200 by 100 becomes (100, 75).
            vertex.uv = WholeOf(*command.bitmap).At({vertex.uv.x, 1 - vertex.uv.y});
        }
    }
    state_->commands.push_back(std::move(command));
}

float Renderer::RasterScale(const Transform& transform) const {
    const Vec2 scale = transform.Scale();
    // The larger axis decides. A scale of 1.1 gives 0.96 and picks step 1; 1.2 gives 1.04 and
    // picks 1.5. Beyond the last step the bitmap is enlarged when drawn. Steps let a sprite that
    // grows slowly keep its bitmap for many frames.
    const auto* step = std::ranges::lower_bound(ScaleSteps, std::max(scale.x, scale.y) / Overscale);
    return state_->pixelsPerUnit * (step == ScaleSteps.end() ? ScaleSteps.back() : *step);
}

bool Renderer::HasTimeToRasterize() const {
    // Counted from Begin, so the callers in one frame share a single allowance.
    return IsInspecting() || std::chrono::steady_clock::now() - state_->began < RasterTime;
}

void Renderer::DrawBitmap(std::shared_ptr<const Bitmap> bitmap, const Rect& rect, const Paint& paint) {
    // Reads the size before the pointer is moved away in the next line. The bitmap must not be
    // null.
    const Patch patch{rect, WholeOf(*bitmap)};
    state_->AddPatch(std::move(bitmap), patch, paint, Snap::Natural);
}

bool Renderer::IsInspecting() const {
    return state_->window == nullptr;
}

void Renderer::ReportProblem(std::string problem) {
    // Begin clears the list, so problems have to be read before the next frame starts.
    state_->problems.push_back(std::move(problem));
}

const std::vector<std::string>& Renderer::Problems() const {
    return state_->problems;
}

void Renderer::SavePng(const std::string& file) const {
    // The canvas serves as a view of pixels that already have their full size, so creating it
    // changes none of them.
    const CairoCanvas canvas(state_->PaintedFrame());
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(canvas.Context()), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, cairo_status_to_string(status)));
    }
}

Color Renderer::PixelAt(int x, int y) const {
    // Tests a box of one pixel against the output; x and y count from the top left corner.
    if (state_->output.Intersection({x, y, x + 1, y + 1}).IsEmpty()) {
        throw std::out_of_range(fmt::format("pixel {}, {} is outside the output", x, y));
    }
    // The mask removes the alpha byte, leaving red, green and blue.
    return Color::FromRgb(static_cast<int>(state_->PaintedFrame().Row(y)[static_cast<std::size_t>(x)] & 0xFFFFFFU));
}

}  // namespace quorvane
