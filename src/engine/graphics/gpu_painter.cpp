/*
 * Draws a command list through SDL's geometry calls, with colours premultiplied by alpha
 * throughout. Create decides whether a graphics card is to be used and gives null if not, or if
 * SDL refuses. Present paints the whole list in order, each command turned into triangles in
 * `vertices_` and clipped to its box. Textures are made on a bitmap's first use, kept between
 * frames, and dropped after the first frame that finds their bitmap gone.
 */
#include "engine/graphics/gpu_painter.hpp"

#include <array>
#include <filesystem>
#include <string_view>

#include <SDL_stdinc.h>

#include "engine/graphics/pixel_rows.hpp"

namespace quorvane {
namespace {

// Two triangles that share the diagonal from (0, 0) to (1, 1). No index list is passed to SDL, so
// the shared corners are repeated.
constexpr std::array UnitSquare{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}};

bool WantsGpu() {
    // When the variable is set, it alone decides, and a value other than "gpu" means software. The
    // devices are looked for only when it is unset.
    if (const char* choice = SDL_getenv("QUORVANE_RENDERER")) {
        return std::string_view(choice) == "gpu";
    }
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

SDL_BlendMode PremultipliedOver() {
    // The source factor is one because colours already contain their alpha: the result is source +
    // target * (1 - source alpha).
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Vertex ToSdl(const Vertex& vertex, const DrawCommand& command) {
    const Pixel color = ToPixel(vertex.color * command.color);
    const auto channel = [color](unsigned shift) { return static_cast<Uint8>(color >> shift); };
    // Premultiplied colour without alpha hides nothing, which is additive blending in the same mode.
    const Uint8 alpha = command.blend == Blend::Additive ? 0 : channel(24);
    const Bitmap* bitmap = command.bitmap.get();
    // SDL wants texture coordinates from 0 to 1, while commands hold them in bitmap pixels: 50 in
    // a bitmap 200 wide becomes 0.25.
    const SDL_FPoint uv = bitmap == nullptr
                              ? SDL_FPoint{}
                              : SDL_FPoint{std::clamp(vertex.uv.x / static_cast<float>(bitmap->width), 0.0F, 1.0F),
                                           std::clamp(vertex.uv.y / static_cast<float>(bitmap->height), 0.0F, 1.0F)};
    return {{vertex.position.x, vertex.position.y}, {channel(16), channel(8), channel(0), alpha}, uv};
}

}  // namespace

std::unique_ptr<GpuPainter> GpuPainter::Create(SDL_Window* window) {
    SDL_Renderer* renderer = WantsGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        return nullptr;
    }
    // The painter owns the renderer from here on, so it is also destroyed when the blend mode
    // turns out to be unsupported. The mode set below serves shapes without a texture; textures
    // carry their own.
    auto painter = std::make_unique<GpuPainter>(renderer);
    return SDL_SetRenderDrawBlendMode(renderer, PremultipliedOver()) == 0 ? std::move(painter) : nullptr;
}

void GpuPainter::Present(DrawList commands) {
    // The clip is still that of the last command painted in the frame before.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const DrawCommand& command : commands) {
        Paint(command);
    }
    SDL_RenderPresent(renderer_.get());
    // This frame's commands still hold their bitmaps, so their textures stay.
    std::erase_if(textures_, [](const auto& item) { return item.first.expired(); });
}

void GpuPainter::Paint(const DrawCommand& command) {
    vertices_.clear();
    for (const Vertex& vertex : command.triangles) {
        vertices_.push_back(ToSdl(vertex, command));
    }
    if (command.triangles.empty()) {
        for (const Vec2 corner : UnitSquare) {
            vertices_.push_back(ToSdl({command.place.Apply(corner), command.source.At(corner), {}}, command));
        }
    }
    // The box already includes the clips that were in force when the shape was drawn.
    const SDL_Rect clip{command.box.left, command.box.top, command.box.Width(), command.box.Height()};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), TextureOf(command.bitmap), vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
}

SDL_Texture* GpuPainter::TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    if (!bitmap) {
        return nullptr;
    }
    Texture& texture = textures_[bitmap];
    // Pixels are uploaded once, so a bitmap must be finished before it is first painted; later
    // changes to it do not reach the texture.
    if (!texture) {
        texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        bitmap->width, bitmap->height));
        SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels.data(), static_cast<int>(bitmap->Row(0).size_bytes()));
        SDL_SetTextureBlendMode(texture.get(), PremultipliedOver());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture.get();
}

}  // namespace quorvane
