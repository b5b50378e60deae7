/*
 * Keeps each parameter as a float, at the same index as its name, which a linear search finds.
 */
#include "platform/scene/Animator.hpp"

#include <algorithm>
#include <stdexcept>

namespace ozm {

Animator::Animator(std::initializer_list<std::string_view> parameters)
    : m_names(parameters.begin(), parameters.end()), m_values(parameters.size()) {}

bool Animator::takeTrigger(std::string_view name) {
    // Reads and clears in one step, so a trigger set twice before this is still taken once.
    return std::exchange(m_values[indexOf(name)], 0) != 0;
}

std::size_t Animator::indexOf(std::string_view name) const {
    const auto match = std::ranges::find(m_names, name);
    if (match == m_names.end()) throw std::logic_error("the animator has no parameter " + std::string(name));
    return match - m_names.begin();
}

}  // namespace ozm
