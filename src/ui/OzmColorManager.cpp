/*
 * Turns numbers into colours, either through paletteColor or directly from the arrays of the
 * header.
 */
#include "ui/OzmColorManager.hpp"

#include <algorithm>

#include "foundation/rules/Looks.hpp"

namespace ozm {

Color OzmColorManager::GetUniformColor(int index) {
    return paletteColor(kUniformColors, index);
}

Color OzmColorManager::GetCustumeColor(int index) {
    return paletteColor(kCostumeColors, index);
}

Color OzmColorManager::GetEmblemColor(int index) {
    // Emblems share the uniforms' palette, so a change there alters both.
    return paletteColor(kUniformColors, index);
}

Color OzmColorManager::Get2DTeamColor(int side) {
    // A side other than 0 or 1 throws std::out_of_range.
    return m_MinimapTeamColor.at(side);
}

Color OzmColorManager::GetEquipItemTypeColors(int type) {
    static constexpr std::array kEquipItemTypeColors{NamedColor{"normal", Color::rgb(0xC5D3E8)},
                                                     NamedColor{"magic", Color::rgb(0xB98CFF)},
                                                     NamedColor{"rare", Color::rgb(0xF7B733)}};
    return paletteColor(kEquipItemTypeColors, type);
}

Color OzmColorManager::gradeColor(int grade) {
    // Grade 0 is raised to 1 and reads entry 0; grade 9 is lowered to 6 and reads entry 5.
    return m_GradeColor[std::clamp<int>(grade, 1, m_GradeColor.size()) - 1];
}

}  // namespace ozm
