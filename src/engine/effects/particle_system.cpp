/*
 * Simulates and draws short-lived particles for a scene object. Play clears the state; LateUpdate
 * then moves and ages the living particles, removes the expired ones, emits new ones and decides
 * whether the object should be hidden or destroyed. Particles are stored in canvas units or in the
 * object's own space, depending on worldSpace, and Draw relies on the same setting, so changing it
 * while some are alive would misplace them.
 */
#include "engine/effects/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/pixel_rows.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/ease.hpp"
#include "engine/widgets/image.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

// Caps each system; births beyond it are dropped, not postponed, because Emit has already deducted
// them from owed_.
constexpr std::size_t MostParticles = 1000;
constexpr int PrewarmSteps = 30;
constexpr int GlowPixels = 64;

const ComponentType<ParticleSystem> Type{"ParticleSystem"};
const ElementType Element{"particles", WithComponent<ParticleSystem>};

float Within(Vec2 range) {
    return VisualRandom().Between(range.x, range.y);
}

// Reaches half the width to each side: middle 90 and width 60 give 60 to 120.
float Around(float middle, float width) {
    return middle + (width * VisualRandom().Between(-0.5F, 0.5F));
}

std::shared_ptr<const Bitmap> MakeGlow() {
    constexpr float Radius = GlowPixels / 2.0F;
    auto glow = std::make_shared<Bitmap>(GlowPixels, GlowPixels);
    for (int y = 0; y < GlowPixels; ++y) {
        for (int x = 0; x < GlowPixels; ++x) {
            const Vec2 fromCenter{static_cast<float>(x) + 0.5F - Radius, static_cast<float>(y) + 0.5F - Radius};
            const float alpha = Eased(Ease::InOutSine, 1 - (fromCenter.Length() / Radius));
            glow->pixels.push_back(ToPixel(Colors::White.WithAlpha(alpha * std::sqrt(alpha))));
        }
    }
    glow->ready = true;
    return glow;
}

}  // namespace

void ParticleSettings::Configure(Attributes& attributes) {
    attributes.Read("sprite", sprite);
    ReadBlend(attributes, blend);
    attributes.Read("delay", delay);
    attributes.Read("burst", burst);
    attributes.Read("rate", rate);
    attributes.Read("duration", duration);
    attributes.Read("loop", loop);
    attributes.Read("prewarm", prewarm);
    attributes.Read("when-done", ending,
                    {{"stay", Ending::Stay}, {"hide", Ending::Hide}, {"destroy", Ending::Destroy}});
    attributes.Read("area", area);
    attributes.Read("radius", radius);
    attributes.Read("direction", direction);
    attributes.Read("spread", spread);
    attributes.Read("speed", speed);
    attributes.Read("gravity", gravity);
    attributes.Read("damping", damping);
    attributes.Read("space", worldSpace, {{"local", false}, {"world", true}});
    attributes.Read("lifetime", lifetime);
    attributes.Read("start-size", size);
    attributes.Read("end-scale", endScale);
    attributes.Read("angle", angle);
    attributes.Read("spin", spin);
    attributes.Read("stretch", stretch);
    attributes.Read("color", color);
    if (Color end; attributes.Read("end-color", end)) {
        endColor = end;
    }
    attributes.Read("fade-in", fadeIn);
    attributes.Read("fade-out", fadeOut);
}

void ParticleSystem::Play() {
    particles_.clear();
    emitting_ = true;
    burstDone_ = false;
    time_ = 0;
    owed_ = 0;
    // Forgetting the origin lets prewarm run again and keeps the first births from being strung
    // out between the old place and the new one.
    lastOrigin_.reset();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Owner().Subtree(), [](Node node) {
        const auto* system = node.Find<ParticleSystem>();
        return system != nullptr && (system->emitting_ || !system->particles_.empty());
    });
}

// Also makes this system count as dead in IsAlive, so that it can't hold up the ending of an
// object above it.
void ParticleSystem::OnHide() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::LateUpdate() {
    // The first Emit fills lastOrigin_, so a playing system prewarms once for each Play. The steps
    // cover the longest lifetime: 3 seconds are played as 30 steps of 0.1.
    if (settings.prewarm && !lastOrigin_) {
        for (int step = 0; step < PrewarmSteps; ++step) {
            Simulate(settings.lifetime.y / PrewarmSteps);
        }
    }
    Simulate(GameTime::Delta());
    if (settings.ending == ParticleSettings::Ending::Stay || emitting_ || !particles_.empty() || IsAlive()) {
        return;
    }
    if (settings.ending == ParticleSettings::Ending::Hide) {
        Owner().Hide();
    } else {
        Owner().Destroy();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // An exponential makes the loss independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float kept = std::exp(-settings.damping * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity * kept) + (settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) {
        Emit(seconds);
    }
}

void ParticleSystem::Emit(float seconds) {
    // World-space particles take the object's transform at birth and never again; local ones get
    // it from Draw instead.
    Transform emitter = settings.worldSpace ? Owner().CanvasTransform() : Transform{};
    const Vec2 origin = emitter.origin;
    const Vec2 from = std::exchange(lastOrigin_, origin).value_or(origin);
    const float before = std::exchange(time_, time_ + seconds) - settings.delay;
    const float now = time_ - settings.delay;
    if (now < 0) {
        return;
    }
    const float until = settings.loop ? now : std::min(now, settings.duration);
    // Counts only the part of the step inside the emission window. With a delay of 0.5, a step
    // from 0.4 to 0.6 counts 0.1 seconds, which at a rate of 20 adds 2 to owed_.
    owed_ += settings.rate * std::max(0.0F, until - std::max(0.0F, before));
    const auto earned = static_cast<int>(owed_);
    // The fraction carries over: 1.5 a frame yields 1, 2, 1, 2.
    owed_ -= static_cast<float>(earned);
    // The burst waits for the delay, since the return above comes before burstDone_ is touched.
    const int count = earned + (std::exchange(burstDone_, true) ? 0 : settings.burst);
    for (int index = 1; index <= count && particles_.size() < MostParticles; ++index) {
        // A fast emitter leaves an even stream, not a clump for each frame.
        emitter.origin = Lerp(from, origin, static_cast<float>(index) / static_cast<float>(count));
        particles_.push_back(Spawn(emitter));
    }
    // A system without a rate stops once its burst is out, even when it loops.
    emitting_ = settings.rate > 0 && (settings.loop || now < settings.duration);
}

ParticleSystem::Particle ParticleSystem::Spawn(const Transform& emitter) const {
    // One heading serves both offset and velocity, so with positive ranges particles fly outward
    // from their point in the box.
    const Vec2 heading = Vec2::FromAngle(Around(settings.direction, settings.spread));
    const Vec2 inArea{Around(0, settings.area.x), Around(0, settings.area.y)};
    return {.position = emitter.Apply(inArea + (heading * Within(settings.radius))),
            .velocity = emitter.ApplyToVector(heading * Within(settings.speed)),
            .size = Within(settings.size) * emitter.Scale().x,
            .angle = Within(settings.angle),
            .spin = Within(settings.spin),
            .lifetime = Within(settings.lifetime)};
}

Color ParticleSystem::ColorAt(float life) const {
    // The comparison also guards the division: a fade of length 0 gives 1 at once. With fadeOut
    // 0.5, a life of 0.75 gives 0.25 / 0.5, or half the alpha.
    const auto ramp = [](float passed, float length) { return passed < length ? passed / length : 1; };
    Color color = Lerp(settings.color, settings.endColor.value_or(settings.color), life);
    color.a *= ramp(life, settings.fadeIn) * ramp(1 - life, settings.fadeOut);
    return color;
}

void ParticleSystem::Draw(Renderer& renderer, const Rect& /*rect*/, const Paint& paint) {
    static const auto Glow = MakeGlow();
    const Transform space = settings.worldSpace ? Transform{} : paint.transform;
    // Every particle is the largest one scaled down, so that they share one bitmap.
    const float largest = std::max(settings.size.x, settings.size.y) * std::max(1.0F, settings.endScale);
    const Vec2 own = settings.sprite ? settings.sprite.Size() : Vec2{1, 1};
    // Keeps the sprite's proportions: 64 by 32 with a largest width of 128 becomes 128 by 64.
    const Rect shape = Rect::Around({}, own * (largest / own.x));
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float size = particle.size * Lerp(1, settings.endScale, Eased(Ease::OutQuad, life));
        // Lengthens the x axis only, which the angle below turns along the velocity: a speed of
        // 200 with stretch 0.1 adds 20 units.
        const Vec2 scale = Vec2{size + (particle.velocity.Length() * settings.stretch), size} / largest;
        const float angle = settings.stretch > 0 ? particle.velocity.Angle() : particle.angle;
        const Paint each{space * Transform::From(particle.position, angle, scale), paint.color * ColorAt(life),
                         settings.blend};
        if (settings.sprite) {
            renderer.DrawSprite(settings.sprite, shape, each);
        } else {
            renderer.DrawBitmap(Glow, shape, each);
        }
    }
}

}  // namespace quorvane
