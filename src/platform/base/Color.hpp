#pragma once

#include <cstdint>

namespace ozm {

/// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        return {channel(hex >> 16), channel(hex >> 8), channel(hex), 1};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }

    /// The colour `amount` of the way from this one to `other`.
    constexpr Color mixed(Color other, float amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;

private:
    static constexpr float channel(std::uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace ozm
