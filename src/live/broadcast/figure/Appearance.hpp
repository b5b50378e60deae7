#pragma once

#include <string>

#include "foundation/rules/Looks.hpp"

namespace ozm::figure {

/// All that is painted on a footballer.
struct Appearance {
    Face face;
    Kit kit;
    /// 0 leaves the shirt blank.
    int number = 0;
    /// A goalkeeper has long sleeves and gloves.
    bool goalkeeper = false;
};

/// His texture as SVG, laid out as the atlas says.
std::string paintAppearance(const Appearance& appearance);

}  // namespace ozm::figure
