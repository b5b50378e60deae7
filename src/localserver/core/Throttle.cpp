/*
 * Keeps a budget of tries per address without any timer: take and isSpent both go through
 * budgetOf, which first brings the stored budget up to `now`.
 */
#include "localserver/core/Throttle.hpp"

#include <algorithm>

namespace ozm::local {
namespace {

/// Past this many addresses, those that have their whole budget again are forgotten.
constexpr std::size_t kRememberedAddresses = 4096;

}  // namespace

bool Throttle::take(const std::string& address, Time now) {
    Budget& budget = budgetOf(address, now);
    if (budget.left < 1) return false;
    budget.left -= 1;
    return true;
}

bool Throttle::isSpent(const std::string& address, Time now) {
    return budgetOf(address, now).left < 1;
}

Throttle::Budget& Throttle::budgetOf(const std::string& address, Time now) {
    // A full budget equals the one that a new address starts with, so forgetting it changes no
    // answer.
    if (m_budgets.size() >= kRememberedAddresses) {
        std::erase_if(m_budgets, [&](const auto& entry) { return refilled(entry.second, now) >= m_burst; });
    }
    Budget& budget = m_budgets.try_emplace(address, Budget{static_cast<double>(m_burst), now}).first->second;
    budget = {refilled(budget, now), now};
    return budget;
}

double Throttle::refilled(const Budget& budget, Time now) const {
    // A clock set back gains nothing. With a refill of 60 seconds, 30 seconds gain half a try.
    const double gained =
        static_cast<double>(std::max<Time>(now - budget.at, 0)) / static_cast<double>(m_refill);
    return std::min<double>(m_burst, budget.left + gained);
}

}  // namespace ozm::local
