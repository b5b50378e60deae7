#pragma once

#include <cstdint>
#include <random>

namespace ozm::starvane {

/// All of a match's chance. The standard distributions are avoided: they differ between libraries.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    float between(float low, float high) {
        constexpr int kFloatBits = 24;
        const auto bits = static_cast<float>(m_engine() >> (64 - kFloatBits));
        return low + (high - low) * bits / (1 << kFloatBits);
    }

    bool chance(float probability) { return between(0, 1) < probability; }
    float eitherSign() { return chance(0.5f) ? 1.0f : -1.0f; }

    /// A bell-shaped error with this standard deviation, never more than three times that.
    float error(float deviation) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) sum += between(-deviation, deviation);
        return sum;
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace ozm::starvane
