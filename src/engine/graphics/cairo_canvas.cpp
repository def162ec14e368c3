/*
 * Lets Cairo draw straight into a bitmap's own pixels, and on Finish settles whether the result is
 * opaque before marking it ready.
 */
#include "engine/graphics/cairo_canvas.hpp"

#include <algorithm>

namespace quorvane {

CairoCanvas::CairoCanvas(Bitmap& bitmap) : bitmap_(&bitmap) {
    bitmap.pixels.resize(bitmap.Area());
    auto* bytes = static_cast<unsigned char*>(static_cast<void*>(bitmap.pixels.data()));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * static_cast<int>(sizeof(Pixel))));
    // The context keeps its own reference to the surface, which therefore outlives this
    // constructor. The surface points into `pixels`, so that vector must not be resized while
    // drawing.
    context_.reset(cairo_create(surface.get()));
}

void CairoCanvas::Finish() {
    // Releasing the context ends the drawing before the pixels are read.
    context_.reset();
    bitmap_->opaque = std::ranges::all_of(bitmap_->pixels, [](Pixel pixel) { return pixel >= 0xFF000000U; });
    bitmap_->ready = true;
}

}  // namespace quorvane
