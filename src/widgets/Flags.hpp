#pragma once

#include <string>
#include <string_view>

#include "foundation/OzmDataManager.hpp"

namespace ozm {

/// The sprite of a club's country, by the code in its record.
inline std::string flagOfCountry(std::string_view code) {
    const std::string known = OzmDataManager::inst().GetNationCode(code).szCode;
    // The flags go by ISO codes, of which "UK" is not one.
    return "flag/" + (known == "UK" ? "GB" : known);
}

/// The sprite of a national team or a challenge area, by its nation's number.
inline std::string flagOfNation(int nation) {
    return OzmDataManager::GetStringName("flag", nation);
}

}  // namespace ozm
