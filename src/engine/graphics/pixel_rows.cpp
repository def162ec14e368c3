/*
 * Combines rows of premultiplied ARGB pixels, four at a time. Each group is split into blue and
 * red, and green and alpha, so that every channel has a 16-bit lane with room for a product of two
 * bytes, and is joined again afterwards. The public functions choose the arithmetic, and
 * CombineRows runs it along the rows.
 */
#include "engine/graphics/pixel_rows.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quorvane {
namespace {

// Four pixels at a time in the compiler's portable vectors. Channels get 16-bit lanes, half of them at once.
using Four = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
constexpr std::size_t GroupSize = 4;
constexpr Pixel OpaqueWhite = 0xFFFFFFFF;

Lanes BlueRed(Four pixels) {
    return std::bit_cast<Lanes>(pixels) & 0xFF;
}

Lanes GreenAlpha(Four pixels) {
    return std::bit_cast<Lanes>(pixels) >> 8;
}

Four Join(Lanes blueRed, Lanes greenAlpha) {
    return std::bit_cast<Four>(blueRed | (greenAlpha << 8));
}

/// a * b / 255, rounded.
Lanes Scale(Lanes a, Lanes b) {
    // Exact rounding without a division: 128 * 128 gives 16512 with the bias, then (16512 + 64) >>
    // 8 = 64. The largest case, 255 * 255, reaches 65407 and still fits the lane.
    const Lanes product = (a * b) + 0x80;
    return (product + (product >> 8)) >> 8;
}

Four Multiply(Four a, Four b) {
    return Join(Scale(BlueRed(a), BlueRed(b)), Scale(GreenAlpha(a), GreenAlpha(b)));
}

Four Over(Four below, Four above) {
    // This is 255 - alpha for each pixel. When it is 0 for all four, nothing below shows and the
    // arithmetic is skipped.
    const Four clearness = ~above >> 24;
    const auto halves = std::bit_cast<Halves>(clearness);
    if ((halves[0] | halves[1]) == 0) {
        return above;
    }
    const auto factor = std::bit_cast<Lanes>(clearness | (clearness << 16));
    // A plain addition cannot carry into the next channel, because a premultiplied channel is at
    // most alpha and the scaled one below at most 255 - alpha. Half blue 0x80000080 over red
    // 0xFFFF0000 gives 0xFF7F0080.
    return above + Join(Scale(BlueRed(below), factor), Scale(GreenAlpha(below), factor));
}

Lanes Saturate(Lanes sum) {
    // A sum above 255 has bit 8 set, whose negation fills the lane with ones: 200 + 100 = 300
    // becomes 255, while 150 stays as it is.
    return (sum | -(sum >> 8)) & 0xFF;
}

Four Add(Four a, Four b) {
    return Join(Saturate(BlueRed(a) + BlueRed(b)), Saturate(GreenAlpha(a) + GreenAlpha(b)));
}

/// result = combine(first, second) along three rows, which may be the same.
template <typename Combine>
void CombineRows(std::span<Pixel> result, std::span<const Pixel> first, std::span<const Pixel> second,
                 Combine combine) {
    const std::size_t whole = result.size() - (result.size() % GroupSize);
    for (std::size_t index = 0; index < whole; index += GroupSize) {
        Four a{};
        Four b{};
        // Rows need not be aligned to 16 bytes, hence the copies. Both groups are read before the
        // result is written, which lets a row be combined in place.
        std::memcpy(&a, &first[index], sizeof a);
        std::memcpy(&b, &second[index], sizeof b);
        const Four combined = combine(a, b);
        std::memcpy(&result[index], &combined, sizeof combined);
    }
    // Of 10 pixels, the last 2 go through the same arithmetic one by one, in the first lane.
    for (std::size_t index = whole; index < result.size(); ++index) {
        result[index] = combine(Four{first[index]}, Four{second[index]})[0];
    }
}

}  // namespace

Pixel ToPixel(const Color& color) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    const auto byte = [alpha](float channel) {
        // Rounds to the nearest byte: 0.5 at full alpha gives (255 + 1) / 2 = 128. Since the
        // clamped channel is multiplied by alpha, no colour byte exceeds the alpha byte, which
        // Over relies on.
        return static_cast<Pixel>(static_cast<int>((std::clamp(channel, 0.0F, 1.0F) * alpha * 510) + 1) / 2);
    };
    return (byte(1) << 24U) | (byte(color.r) << 16U) | (byte(color.g) << 8U) | byte(color.b);
}

void MixRows(std::span<Pixel> result, std::span<const Pixel> from, std::span<const Pixel> to, std::uint32_t weight) {
    // The two weights add up to 256, so a sum is at most 255 * 256 and fits its lane. Mixing 100
    // and 200 at weight 64 gives (19200 + 12800) >> 8 = 125. A weight above FullWeight would wrap.
    const Lanes toWeight = Lanes{} + static_cast<std::uint16_t>(weight);
    const Lanes fromWeight = Lanes{} + static_cast<std::uint16_t>(FullWeight - weight);
    CombineRows(result, from, to, [=](Four a, Four b) {
        return Join(((BlueRed(a) * fromWeight) + (BlueRed(b) * toWeight)) >> 8,
                    ((GreenAlpha(a) * fromWeight) + (GreenAlpha(b) * toWeight)) >> 8);
    });
}

void MultiplyRow(std::span<Pixel> row, std::span<const Pixel> factors) {
    CombineRows(row, row, factors, [](Four a, Four b) { return Multiply(a, b); });
}

void BlendRow(std::span<Pixel> target, std::span<const Pixel> source, Pixel tint, Blend blend) {
    // The tint must be premultiplied like the pixels. White changes nothing, so the usual blend
    // skips the multiplication for it.
    const Four tints = Four{} + tint;
    if (blend == Blend::Additive) {
        CombineRows(target, target, source, [=](Four a, Four b) { return Add(a, Multiply(b, tints)); });
    } else if (tint == OpaqueWhite) {
        CombineRows(target, target, source, [](Four a, Four b) { return Over(a, b); });
    } else {
        CombineRows(target, target, source, [=](Four a, Four b) { return Over(a, Multiply(b, tints)); });
    }
}

}  // namespace quorvane
