/*
 * Computes easing curves from a table that holds only the In curve of each family, from which
 * Eased derives Out and InOut.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// Makes the curve overshoot by a tenth.
constexpr float Overshoot = 1.70158F;

/// Parabolic hops, each half as long as the next.
float Bounce(float time) {
    // Half of the longest hop and the three whole ones after it: 1 + 1 + 0.5 + 0.25.
    constexpr float WholeTime = 2.75F;
    const float place = (1 - time) * WholeTime;
    float middle = 0;
    float halfLength = 1;
    // Finds the hop that holds `place`. At time 0.5 that is 1.375, in the hop around 1.5 with half
    // length 0.5, so the result is 0.25 - 0.015625.
    while (place > middle + halfLength) {
        middle += halfLength * 1.5F;
        halfLength /= 2;
    }
    return (halfLength * halfLength) - ((place - middle) * (place - middle));
}

/// The In curve of each family; the other two are its mirror images.
constexpr auto Families = std::to_array<float (*)(float)>({
    [](float time) { return 1 - std::cos(time * Pi / 2); },
    [](float time) { return time * time; },
    [](float time) { return std::pow(time, 3.0F); },
    [](float time) { return std::pow(time, 4.0F); },
    [](float time) { return std::pow(time, 5.0F); },
    [](float time) { return std::exp2(10 * (time - 1)); },
    [](float time) { return 1 - std::sqrt(1 - (time * time)); },
    [](float time) { return time * time * (((Overshoot + 1) * time) - Overshoot); },
    [](float time) { return std::exp2(10 * (time - 1)) * std::cos((time - 1) * 2 * Pi / 0.3F); },
    Bounce,
});

}  // namespace

float Eased(Ease ease, float time) {
    // Some curves miss their ends: the exponential one starts at 2^-10.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return time;
    }
    // Relies on the order of Ease: InOutCubic is 9, so index 8 gives family 2, variant 2.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(time);
        case 1:
            return 1 - in(1 - time);
        default:
            // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
            return time < 0.5F ? in(2 * time) / 2 : 1 - (in(2 - (2 * time)) / 2);
    }
}

}  // namespace quorvane
