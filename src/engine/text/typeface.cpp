/*
 * Keeps one Typeface for each Pango font, and in it the glyph outlines that Cairo has traced so
 * far.
 */
#include "engine/text/typeface.hpp"

#include <map>

#include "engine/graphics/cairo_canvas.hpp"

namespace quorvane {
namespace {

constexpr std::size_t MostOutlines = 1500;

}  // namespace

Typeface& Typeface::Of(PangoFont* font) {
    static std::map<PangoFont*, Typeface> typefaces;
    Typeface& typeface = typefaces[font];
    // Holding a reference keeps the font alive, so its address, the map's key, cannot pass to
    // another font.
    if (!typeface.font) {
        typeface.font.reset(g_object_ref(font));
    }
    return typeface;
}

const cairo_path_t* Typeface::Outline(std::uint32_t glyph) {
    if (const auto found = outlines.find(glyph); found != outlines.end()) {
        return found->second.get();
    }
    // Drops all outlines at once, and with them the pointers handed out earlier.
    if (outlines.size() >= MostOutlines) {
        outlines.clear();
    }
    Bitmap scratch(1, 1);
    const CairoCanvas canvas(scratch);
    const cairo_glyph_t placed{glyph, 0, 0};
    cairo_set_scaled_font(canvas.Context(), pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font.get())));
    cairo_glyph_path(canvas.Context(), &placed, 1);
    return outlines.emplace(glyph, cairo_copy_path(canvas.Context())).first->second.get();
}

}  // namespace quorvane
