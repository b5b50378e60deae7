#pragma once

#include <cstdint>
#include <memory>

namespace ozm {

/// A source of random numbers that a test can seed.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint32_t seed);
    ~Random();

    void reseed(std::uint32_t seed);
    /// A whole number from `low` up to but not including `high`; `low` when there is none.
    int range(int low, int high);
    float range(float low, float high);

private:
    struct Engine;  // <random> is too slow to compile for a header that every screen includes.
    std::unique_ptr<Engine> m_engine;
};

}  // namespace ozm
