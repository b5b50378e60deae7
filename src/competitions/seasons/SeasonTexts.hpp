#pragma once

#include <string>
#include <string_view>

#include "ui/Texts.hpp"

namespace ozm {

/// In the colour that marks what concerns the own club.
inline std::string highlighted(std::string_view text) {
    return formatText("[FFA800]{0}[-]", text);
}

inline std::string leagueAndGroup(int league, int group) {
    return highlighted(localText("leaguename", league)) + " " + localText("tqleague", "group", group);
}

/// An amount of a reward table with its currency, or a dash for none.
inline std::string rewardAmount(const std::string& amount, std::string_view currency) {
    return amount == "0" ? "-" : amount + " " + localText("item", currency);
}

}  // namespace ozm
