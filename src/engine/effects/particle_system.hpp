#pragma once

#include <vector>

#include "engine/graphics/renderer.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// How particles are born and what becomes of them. Where a Vec2 is called a range, each particle draws a value
/// between its two numbers. Lengths are canvas units and times game seconds.
struct ParticleSettings {
    enum class Ending : std::uint8_t { Stay, Hide, Destroy };

    void Configure(Attributes& attributes);

    /// Without one, a soft round glow.
    Sprite sprite;
    Blend blend = Blend::Additive;

    float delay = 0;
    /// Born at once, after the delay.
    int burst = 0;
    /// Born in each second, for `duration` or, when looping, for ever.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as if it had already been running for a lifetime.
    bool prewarm = false;
    /// What happens to the object when this and every system below it have died out.
    Ending ending = Ending::Stay;

    /// Born anywhere in a box of this size, and then this range of distances along their direction.
    Vec2 area;
    Vec2 radius;
    /// Degrees anticlockwise from the x axis, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 speed;
    Vec2 gravity;
    /// How quickly speed is lost: it falls to about a third in 1 / damping seconds.
    float damping = 0;
    /// Whether particles stay behind when the object moves on.
    bool worldSpace = false;

    Vec2 lifetime{0.5F, 0.5F};
    /// The range of widths at birth, and the factor reached at death.
    Vec2 size{32, 32};
    float endScale = 1;
    /// Ranges of degrees, and of degrees a second.
    Vec2 angle;
    Vec2 spin;
    /// Above zero, a particle points along its path and is longer by the way that it covers in this many seconds.
    float stretch = 0;
    Color color;
    std::optional<Color> endColor;
    /// Fractions of the lifetime.
    float fadeIn = 0;
    float fadeOut = 0.5F;
};

/// Emits particles from its object, starting afresh whenever that is shown.
class ParticleSystem : public Component {
public:
    void Play();
    /// Emits no more; the living particles play out.
    void Stop() { emitting_ = false; }
    /// Whether this or a system below it is still emitting or has particles.
    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] std::size_t ParticleCount() const { return particles_.size(); }

    void Configure(Attributes& attributes) override { settings.Configure(attributes); }
    void OnShow() override { Play(); }
    void OnHide() override;
    void LateUpdate() override;
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Simulate(float seconds);
    void Emit(float seconds);
    [[nodiscard]] Particle Spawn(const Transform& emitter) const;
    [[nodiscard]] Color ColorAt(float life) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDone_ = false;
    float time_ = 0;
    /// The fraction of a particle that the rate has earned but not yet produced.
    float owed_ = 0;
    /// In canvas units; empty until the first step.
    std::optional<Vec2> lastOrigin_;
};

}  // namespace quorvane
