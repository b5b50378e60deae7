#pragma once

#include <array>

/// What the association's popups announce and the server carries out.
namespace ozm::AssociationRules {

inline constexpr int kFoundingSP = 100'000;
inline constexpr int kMaxNameLength = 20;
inline constexpr int kMaxTextLength = 80;
inline constexpr int kMaxAddressLength = 200;

/// A building's buff is bought in steps, and runs at most so far ahead.
inline constexpr int kBuffStepHours = 5;
inline constexpr int kMaxBuffSteps = 10;
inline constexpr int kMaxBuffHours = kBuffStepHours * kMaxBuffSteps;

struct Donation {
    int sp = 0;
    int gp = 0;
    int contribution = 0;
    int autoMatchTickets = 0;
};

inline constexpr std::array kDonations{
    Donation{.sp = 10'000, .contribution = 10, .autoMatchTickets = 5},
    Donation{.sp = 50'000, .contribution = 50, .autoMatchTickets = 25},
    Donation{.gp = 100, .contribution = 200, .autoMatchTickets = 100},
};

}  // namespace ozm::AssociationRules
