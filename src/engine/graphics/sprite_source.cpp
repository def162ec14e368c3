/*
 * Reads a picture's size and nine-slice borders from its root tag alone, and renders the whole
 * file through librsvg onto a Cairo canvas. The shape is kept after the first reading, while each
 * rasterising loads the file again.
 */
#include "engine/graphics/sprite_source.hpp"

#include <fstream>
#include <sstream>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "engine/graphics/cairo_canvas.hpp"

namespace quorvane {
namespace {

/// The `<svg ...>` tag, closed so that it parses alone.
std::string ReadRootTag(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Splitting at ">" drops that character, so an open tag gets "/>" and one that already ends in
    // "/" gets just ">". Pieces before the root, such as an XML declaration, are passed over.
    for (std::string piece; std::getline(stream, piece, '>');) {
        if (const std::size_t start = piece.find("<svg"); start != std::string::npos) {
            return piece.substr(start) + (piece.ends_with('/') ? ">" : "/>");
        }
    }
    return {};
}

// A percentage is relative to an unknown container, so it counts as absent and the view box
// decides.
float ReadLength(pugi::xml_attribute attribute, float fallback) {
    return std::string_view(attribute.value()).ends_with('%') ? fallback : attribute.as_float(fallback);
}

SpriteSource::Shape ReadShape(const std::filesystem::path& file) {
    pugi::xml_document document;
    document.load_string(ReadRootTag(file).c_str());
    const pugi::xml_node root = document.first_child();

    Rect viewBox;
    // A missing attribute leaves the defaults. A view box of "0 0 24 24" without width or height
    // gives a size of 24 by 24.
    std::istringstream(root.attribute("viewBox").value()) >> viewBox.x >> viewBox.y >> viewBox.width >> viewBox.height;
    Insets slice;
    std::istringstream(root.attribute("data-slice").value()) >> slice.left >> slice.top >> slice.right >> slice.bottom;
    return {{ReadLength(root.attribute("width"), viewBox.width), ReadLength(root.attribute("height"), viewBox.height)},
            slice};
}

}  // namespace

const SpriteSource::Shape& SpriteSource::GetShape() {
    if (!shape) {
        shape = ReadShape(file);
    }
    return *shape;
}

std::string RasterizeSvg(const std::filesystem::path& file, Vec2 size, Bitmap& bitmap) {
    CairoCanvas canvas(bitmap);
    GError* error = nullptr;
    if (const Owned<RsvgHandle, g_object_unref> svg{rsvg_handle_new_from_file(file.c_str(), &error)}) {
        const RsvgRectangle viewport{0, 0, size.x, size.y};
        // Fills the bitmap whatever its proportions: a 24 by 24 picture in a 48 by 96 bitmap is
        // scaled by 2 across and 4 down.
        cairo_scale(canvas.Context(), bitmap.width / viewport.width, bitmap.height / viewport.height);
        rsvg_handle_render_document(svg.get(), canvas.Context(), &viewport, &error);
    }
    canvas.Finish();
    // Loading and rendering report through the same pointer, and rendering is skipped if loading
    // failed, so there is at most one error to free. Its message is copied into the result before
    // that happens.
    const Owned<GError, g_error_free> failure(error);
    return failure ? failure->message : "";
}

}  // namespace quorvane
