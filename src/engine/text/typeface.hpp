#pragma once

#include <cstdint>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "engine/owned.hpp"

namespace quorvane {

/// Every text is shaped at this size and scaled afterwards, because each new size costs a search through the fonts.
constexpr float ShapingSize = 64;

struct Typeface {
    static Typeface& Of(PangoFont* font);

    /// Around the origin at `ShapingSize`. Good until the next call.
    const cairo_path_t* Outline(std::uint32_t glyph);

    Owned<PangoFont, g_object_unref> font;
    std::unordered_map<std::uint32_t, Owned<cairo_path_t, cairo_path_destroy>> outlines;
};

}  // namespace quorvane
