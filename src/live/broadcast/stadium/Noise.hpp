#pragma once

#include <cstdint>

#include "platform/base/Geometry.hpp"

namespace ozm::stadium {

/// A number from 0 up to 1 that looks random but is always the same for the same cell and `salt`.
inline float chance(int x, int y, int salt = 0) {
    auto bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
                static_cast<std::uint32_t>(salt) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// Smooth blotches from -0.5 to 0.5, `cells` of them across a unit square that tiles.
inline float blotches(Vec2 at, int cells) {
    const Vec2 scaled = at * static_cast<float>(cells);
    const int x = static_cast<int>(scaled.x);
    const int y = static_cast<int>(scaled.y);
    const auto across = [&](int row) {
        const float left = chance(x % cells, row % cells, cells);
        return left + (chance((x + 1) % cells, row % cells, cells) - left) * (scaled.x - x);
    };
    const float upper = across(y);
    return upper + (across(y + 1) - upper) * (scaled.y - y) - 0.5f;
}

}  // namespace ozm::stadium
