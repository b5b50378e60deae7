/*
 * Converts a cell to text, whole or real number; whichever of the two number types it holds is
 * tested first, so the last std::get finds a string.
 */
#include "localserver/core/Value.hpp"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/base/Strings.hpp"

namespace ozm::local {

std::string Value::text() const {
    if (const auto* number = std::get_if<std::int64_t>(&m_content)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&m_content)) return fmt::format("{}", *number);
    return std::get<std::string>(m_content);
}

std::int64_t Value::whole() const {
    if (const auto* number = std::get_if<std::int64_t>(&m_content)) return *number;
    // The cast drops the fraction: 2.9 becomes 2.
    if (const auto* number = std::get_if<double>(&m_content)) return static_cast<std::int64_t>(*number);
    // Reads leading digits and ignores the rest: "12abc" gives 12.
    return std::atoll(std::get<std::string>(m_content).c_str());
}

double Value::real() const {
    if (const auto* number = std::get_if<std::int64_t>(&m_content)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<double>(&m_content)) return *number;
    return parseFloat(std::get<std::string>(m_content)).value_or(0);
}

}  // namespace ozm::local
