#pragma once

#include <span>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/renderer.hpp"

namespace quorvane {

/// Weights between two pixels run from 0 to this.
constexpr std::uint32_t FullWeight = 256;

Pixel ToPixel(const Color& color);

/// Works on two channels with each multiplication.
inline Pixel MixPixels(Pixel from, Pixel to, std::uint32_t weight) {
    constexpr Pixel Pair = 0x00FF00FF;
    const std::uint32_t rest = FullWeight - weight;
    const Pixel redBlue = (((from & Pair) * rest) + ((to & Pair) * weight)) >> 8U;
    const Pixel alphaGreen = (((from >> 8U) & Pair) * rest) + (((to >> 8U) & Pair) * weight);
    return (redBlue & Pair) | (alphaGreen & ~Pair);
}

/// The rows given to these functions are equally long.
void MixRows(std::span<Pixel> result, std::span<const Pixel> from, std::span<const Pixel> to, std::uint32_t weight);
void MultiplyRow(std::span<Pixel> row, std::span<const Pixel> factors);
void BlendRow(std::span<Pixel> target, std::span<const Pixel> source, Pixel tint, Blend blend);

}  // namespace quorvane
