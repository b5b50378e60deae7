/*
 * Draws numbers from a Mersenne Twister, so the same seed and the same calls repeat the same
 * results.
 */
#include "platform/base/Random.hpp"

#include <random>

namespace ozm {

struct Random::Engine : std::mt19937 {};

Random::Random() : Random(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : m_engine(std::make_unique<Engine>()) {
    reseed(seed);
}

// Defaulted here because unique_ptr needs the complete Engine to delete it.
Random::~Random() = default;

void Random::reseed(std::uint32_t seed) {
    m_engine->seed(seed);
}

int Random::range(int low, int high) {
    // The distribution includes both ends, hence high - 1: range(0, 3) draws 0, 1 or 2.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(*m_engine);
}

float Random::range(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(*m_engine);
}

}  // namespace ozm
