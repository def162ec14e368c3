#include "support/game/notice_cover.hpp"

#include <optional>

#include <fmt/format.h>

#include "engine/scene/canvas.hpp"
#include "engine/scene/input.hpp"
#include "engine/text/text_picture.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "support/engine/target.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

/// How far a part may reach above or below the title's band and still count as in the header.
constexpr float HeaderLeeway = 8;

/// The whole screen under the middle of the notice, whose title stands in its header; empty when a dialog or nothing
/// is there.
Node ScreenUnder(const Rect& notice) {
    Node window = Input::HitTest(Canvas::ToScreen(notice.Center()));
    while (window && window.Tag() != "Window") {
        window = window.Parent();
    }
    const Node title = window.FindChild("titleText");
    return title && title.Parent() == window ? window : Node{};
}

/// What a player reads or taps of the object: the letters of a text, the face of a button.
std::optional<Rect> FaceOf(Node node) {
    if (auto* text = node.Find<Text>(); text != nullptr && text->IsEnabled() && !text->GetText().empty()) {
        if (text->GetColor().a <= 0) {
            return std::nullopt;
        }
        return TextBounds(text->CurrentLayout(), text->Look(), node.CanvasRect()).Intersection(SeenPart(node));
    }
    if (node.Find<Button>() != nullptr) {
        return SeenPart(node);
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> HeaderPartsUnderNotice() {
    const Rect notice = SeenPart(Objects::notificationObject);
    if (notice.IsEmpty()) {
        return {};
    }
    const Node screen = ScreenUnder(notice);
    if (!screen) {
        return {};
    }
    const Rect title = screen.Child("titleText").CanvasRect();
    const float bottom = title.y - HeaderLeeway;
    const float top = title.Max().y + HeaderLeeway;
    std::vector<std::string> parts;
    for (const Node node : screen.Subtree()) {
        if (!node.IsVisible()) {
            continue;
        }
        const std::optional<Rect> face = FaceOf(node);
        if (face && !face->IsEmpty() && face->y >= bottom && face->Max().y <= top && face->Overlaps(notice)) {
            parts.push_back(fmt::format("the notice lies over {} in the header", node.Path()));
        }
    }
    return parts;
}

}  // namespace quorvane
