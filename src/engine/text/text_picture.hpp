#pragma once

#include <memory>
#include <vector>

#include "engine/text/text_layout.hpp"

namespace quorvane {

class Renderer;
struct Bitmap;
struct Paint;

/// Draws a laid-out text and keeps its pixels until it changes. A large text is cut into tiles, of which only the
/// visible ones are made.
class TextPicture {
public:
    void Draw(Renderer& renderer, const TextLayout& layout, const TextLook& look, const Rect& box, const Paint& paint);

private:
    /// Everything that the pixels depend on.
    struct Recipe {
        TextLayout layout;
        TextLook look;
        float scale = 0;

        friend bool operator==(const Recipe&, const Recipe&) = default;
    };

    Recipe recipe_;
    std::vector<std::shared_ptr<const Bitmap>> tiles_;
};

/// Where a text lies when it is aligned in a box.
Rect TextBounds(const TextLayout& layout, const TextLook& look, const Rect& box);

}  // namespace quorvane
