#include "starvane/world/Card.hpp"

#include <algorithm>
#include <cmath>

namespace ozm::starvane {
namespace {

constexpr int kOrdinaryAbility = 50;
constexpr int kOrdinaryHeight = 180;
constexpr int kShortest = 150;
constexpr int kTallest = 210;
constexpr int kOneInSoManyIsLeftFooted = 4;
// The fewer points, the more often the better side wins.
constexpr float kPointsPerSkill = 100;
// A player far from the level of the match shows it far more than one near it: a gap of this many points
// counts twice as much, point for point, as a small one, and the weight of a point grows steeply beyond it.
// So one ability well below the level costs a side more than every ability a little below its rival's.
constexpr float kExposure = 27;
constexpr float kSteepness = 4.5f;

float validAbility(int ability) {
    return static_cast<float>(std::clamp(ability, 1, 100));
}

}  // namespace

Side::Side() {
    constexpr std::array<STRUCT_POSITION, kStarters> kFourFourTwo{
        {{2, 5}, {0, 4}, {1, 4}, {3, 4}, {4, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}, {1, 0}, {3, 0}}};
    for (std::size_t slot = 0; slot < kFourFourTwo.size(); ++slot) {
        tactics.krgPlayer[slot].kPosition = tactics.krgPlayer[slot].kOverlap = kFourFourTwo[slot];
    }
    for (OZM_PLAYER& player : players) {
        player.iHeight = kOrdinaryHeight;
        player.aiAbility.fill(kOrdinaryAbility);
    }
}

Card::Card(const OZM_PLAYER& record, float matchLevel)
    : licence(record.iLicenseID),
      height(static_cast<float>(std::clamp(record.iHeight, kShortest, kTallest)) / 100),
      leftFooted(record.iLicenseID % kOneInSoManyIsLeftFooted == 1) {
    std::ranges::transform(record.aiAbility, skills.begin(), [matchLevel](int ability) {
        const float gap = validAbility(ability) - matchLevel;
        return std::tanh(gap / kPointsPerSkill * (1 + std::pow(std::abs(gap) / kExposure, kSteepness)));
    });
}

float matchLevel(std::span<const Side, kTeams> sides) {
    constexpr int kOutfieldAbilities = static_cast<int>(eAbilType::GK_Handling);
    float sum = 0;
    for (const Side& side : sides) {
        for (const OZM_PLAYER& player : std::span(side.players).first<kStarters>()) {
            for (int ability : std::span(player.aiAbility).first<kOutfieldAbilities>())
                sum += validAbility(ability);
        }
    }
    return sum / (kTeams * kStarters * kOutfieldAbilities);
}

}  // namespace ozm::starvane
