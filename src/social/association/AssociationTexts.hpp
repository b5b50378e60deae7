#pragma once

#include <string>

#include "foundation/rules/Enums.hpp"

namespace ozm {

/// A building of the own association, as the last reply had it.
struct AssociationBuilding {
    eOzmAssociationBuilding kind{};
    int level = 0;
    int buffSeconds = 0;

    std::string name() const;
    std::string icon() const;
    /// What it would give, for a building that is not built yet.
    std::string description() const;
    std::string benefitAt(int atLevel) const;
};

/// "Lv.3 ▶ Lv.4"
std::string nextLevelText(int level);
/// The members, and the most that an association of that level may have.
std::string memberCountText(int members, int level);
/// Emblem addresses are stored without their scheme.
std::string emblemAddress(const std::string& stored);

}  // namespace ozm
