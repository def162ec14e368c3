#pragma once

#include <cairo.h>

#include "engine/graphics/bitmap.hpp"
#include "engine/owned.hpp"

namespace quorvane {

/// A drawing context on a bitmap, whose pixels are made (transparent) if it has none yet.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap);

    [[nodiscard]] cairo_t* Context() const { return context_.get(); }
    /// Marks the bitmap ready.
    void Finish();

private:
    Bitmap* bitmap_;
    Owned<cairo_t, cairo_destroy> context_;
};

}  // namespace quorvane
