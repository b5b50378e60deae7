#pragma once

#include <string>
#include <string_view>

#include "foundation/OzmDataManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

/// The sprite of a club's country, by the code in its record.
inline std::string flagOfCountry(std::string_view code) {
    const std::string known = OzmDataManager::inst().GetNationCode(code).szCode;
    // The flags go by ISO codes; "UK" marks a country that is not known, which has a flag of no country.
    return known == kUnknownCountry ? "flags/Unknown" : "flag/" + known;
}

/// The name of a club's country in the current language, or in English where it has no translation.
inline std::string nameOfCountry(std::string_view code) {
    const sDataNationCode country = OzmDataManager::inst().GetNationCode(code);
    return OzmDataManager::HasString("country", country.szCode) ? localText("country", country.szCode)
                                                                : country.szName;
}

/// The sprite of a national team or a challenge area, by its nation's number.
inline std::string flagOfNation(int nation) {
    return OzmDataManager::GetStringName("flag", nation);
}

}  // namespace ozm
