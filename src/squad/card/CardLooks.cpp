/*
 * Turns positions into names and colors, and instruction choices into text keys. Both position
 * lookups ask isKnown first, because they use the raw value as an array index.
 */
#include "squad/card/CardLooks.hpp"

#include <array>

#include "ui/OzmColorManager.hpp"

namespace ozm {
namespace {

constexpr std::array<std::string_view, 4> kPositionNames{"GK", "DF", "MF", "ST"};

bool isKnown(eOzmPosition position) {
    return position >= eOzmPosition::GK && position <= eOzmPosition::ST;
}

}  // namespace

std::string_view positionName(eOzmPosition position) {
    return isKnown(position) ? kPositionNames[toInt(position)] : "";
}

Color positionColor(eOzmPosition position) {
    return isKnown(position) ? OzmColorManager::m_PositionColor[toInt(position)] : kWhite;
}

// Attack with choice 2 gives "Attack2"; a kind other than Attack gets "Defense".
std::string instructionKey(eTeamInstruction kind, int choice) {
    return (kind == eTeamInstruction::Attack ? "Attack" : "Defense") + std::to_string(choice);
}

}  // namespace ozm
