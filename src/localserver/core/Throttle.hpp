#pragma once

#include <string>
#include <unordered_map>

#include "localserver/core/Calendar.hpp"

namespace ozm::local {

/// How often each address may do a thing: a budget of tries that fills up again with the server's time.
class Throttle {
public:
    /// `burst` tries at once, and one more every `refillSeconds`.
    Throttle(int burst, Time refillSeconds) : m_burst(burst), m_refill(refillSeconds) {}

    /// Spends one try, if the address has one left at `now`.
    bool take(const std::string& address, Time now);
    bool isSpent(const std::string& address, Time now);

private:
    struct Budget {
        double left;
        Time at;
    };

    Budget& budgetOf(const std::string& address, Time now);
    double refilled(const Budget& budget, Time now) const;

    int m_burst;
    Time m_refill;
    std::unordered_map<std::string, Budget> m_budgets;
};

}  // namespace ozm::local
