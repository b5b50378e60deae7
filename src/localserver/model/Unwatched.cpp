#include "localserver/model/Unwatched.hpp"

#include <algorithm>
#include <cmath>

#include "localserver/core/Dice.hpp"

namespace ozm::local {
namespace {

constexpr double kGoalsOfAnEqualSide = 1.375;
// Fitted so that 100 beats 90 in 54% of their matches, and 62 in 88%.
constexpr double kEdgeScale = 1.52;
constexpr double kEdgeExponent = 0.8;
constexpr double kGreatestEdge = 1.4;

/// How many times the goals of an equal side the first side scores. The other scores as many times fewer.
double advantage(int strength, int opponentStrength) {
    const double gap = std::log(std::max(strength, 1)) - std::log(std::max(opponentStrength, 1));
    const double edge = std::min(kEdgeScale * std::pow(std::abs(gap), kEdgeExponent), kGreatestEdge);
    return std::exp(std::copysign(edge, gap));
}

/// Poisson's distribution. The standard library's would differ from one library to the next.
int drawGoals(Dice& dice, double expected) {
    const double floor = std::exp(-expected);
    int goals = 0;
    for (double product = dice.fraction(); product > floor; product *= dice.fraction()) ++goals;
    return goals;
}

}  // namespace

Score playUnwatched(Dice& dice, int strength, int opponentStrength) {
    const double factor = advantage(strength, opponentStrength);
    return {drawGoals(dice, kGoalsOfAnEqualSide * factor), drawGoals(dice, kGoalsOfAnEqualSide / factor)};
}

}  // namespace ozm::local
