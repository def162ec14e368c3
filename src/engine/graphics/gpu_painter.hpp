#pragma once

#include <map>
#include <memory>

#include <SDL_render.h>

#include "engine/graphics/draw_list.hpp"
#include "engine/owned.hpp"

namespace quorvane {

/// Paints draw lists into a window with the graphics card.
class GpuPainter {
public:
    /// Null when the machine has no graphics card to speak of: emulated ones are slower and larger than our own
    /// painter. QUORVANE_RENDERER=gpu or =software overrules the guess.
    static std::unique_ptr<GpuPainter> Create(SDL_Window* window);

    explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Present(DrawList commands);

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    void Paint(const DrawCommand& command);
    SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    /// A texture lasts as long as its bitmap.
    std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace quorvane
