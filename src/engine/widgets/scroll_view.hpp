#pragma once

#include <optional>

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// Moves its content behind its "Viewport" by drag, wheel or scroll bar, and raises Change whenever it has moved.
///
/// Positions are normalised: x from 0 (left end) to 1, y from 0 (bottom) to 1 (top). A list starts at Top.
class ScrollView : public Component {
public:
    static constexpr Vec2 Top{0, 1};
    static constexpr Vec2 Bottom{0, 0};

    [[nodiscard]] Node Viewport() const;
    /// The viewport's first child.
    [[nodiscard]] Node Content() const;
    [[nodiscard]] bool IsVertical() const { return axes_.y > 0; }

    [[nodiscard]] Vec2 Position() const;
    /// Lays the content out first, so it may follow straight on filling the list.
    void SetPosition(Vec2 position);
    /// Glides there in real time, easing out. The player's hand stops the glide; a hidden view jumps.
    void ScrollTo(Vec2 position, float seconds);
    /// Scrolls just far enough for an object of the content to be in view.
    void Reveal(Node node);
    /// Ends any glide and inertia.
    void StopMoving();

    void Configure(Attributes& attributes) override;
    void OnHide() override;
    void LateUpdate() override;
    void DrawOver(Renderer& renderer, const Rect& rect, const Paint& paint) override;
    [[nodiscard]] bool BlocksPointer() const override { return true; }
    bool OnPointer(const PointerEvent& event) override;

private:
    enum class Grip : std::uint8_t { None, Content, Bar };

    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };

    struct Bar {
        Rect track;
        Rect thumb;
    };

    /// How far the content can move, and how far it has, rightward and downward in canvas units.
    [[nodiscard]] Vec2 Range() const;
    [[nodiscard]] Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    void MoveTo(Vec2 position);
    /// Nothing while all the content is in view.
    [[nodiscard]] std::optional<Bar> BarIn(const Rect& rect) const;
    bool Grab(const PointerEvent& event);
    bool BeginDrag(Vec2 delta);
    void Drag(Vec2 delta);
    bool Turn(Vec2 notches);
    void Coast(float seconds);

    /// 1 on each axis that scrolls.
    Vec2 axes_{0, 1};
    bool inertia_ = true;
    bool showsBar_ = true;
    Sprite trackSprite_;
    Sprite thumbSprite_;

    Grip grip_ = Grip::None;
    Vec2 velocity_;
    Vec2 lastOffset_;
    std::optional<Glide> glide_;
};

}  // namespace quorvane
