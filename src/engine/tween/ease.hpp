#pragma once

#include <cstdint>

namespace quorvane {

/// After Linear, each family comes as In, Out and InOut.
enum class Ease : std::uint8_t {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The progress at a fraction of the time: exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float time);

}  // namespace quorvane
