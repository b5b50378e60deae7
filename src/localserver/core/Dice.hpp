#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/base/Random.hpp"

namespace ozm::local {

/// The server's luck. What must come out the same whenever it is asked for takes dice with a seed of its own.
class Dice {
public:
    Dice() = default;
    explicit Dice(std::uint32_t seed) : m_random(seed) {}

    void reseed(std::uint32_t seed) { m_random.reseed(seed); }

    /// From `low` to `high`, both included.
    int between(int low, int high) { return m_random.range(low, high + 1); }
    /// From 0 up to 1.
    float fraction() { return m_random.range(0.0f, 1.0f); }
    bool chance(double percent) { return percent >= 100 || fraction() * 100 < percent; }

    /// The choices must outlive the use of the result.
    const auto& pick(const auto& choices) {
        if (std::empty(choices)) throw std::logic_error("nothing to pick from");
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    /// The index of one of the choices, each as likely as its weight: `weighted(prizes, &Prize::weight)`.
    template <class Weight = std::identity>
    int weighted(const auto& choices, Weight weight = {}) {
        int total = 0;
        for (const auto& choice : choices) total += std::invoke(weight, choice);
        if (total <= 0) throw std::logic_error("no choice has any weight");

        int roll = between(1, total);
        int index = 0;
        while ((roll -= std::invoke(weight, choices[index])) > 0) ++index;
        return index;
    }

    void shuffle(auto& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[between(0, last)]);
        }
    }

private:
    Random m_random;
};

}  // namespace ozm::local
