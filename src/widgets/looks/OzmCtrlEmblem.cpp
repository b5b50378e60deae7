/*
 * Draws a crest from an emblem code, from single table rows or from a named picture. SetEmblem
 * splits the code and sends each part through SetEmblemPreview. The flag and the rim belong to the
 * background, so both ways of setting a background also set or empty these two.
 */
#include "widgets/looks/OzmCtrlEmblem.hpp"

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/LookCodes.hpp"
#include "platform/base/Strings.hpp"
#include "ui/OzmColorManager.hpp"

namespace ozm {
namespace {

constexpr std::string_view kFlagRim = "emblem/base/round-rim";

}  // namespace

void OzmCtrlEmblem::SetEmblem(int iEmblemParam) {
    const EmblemParts parts = emblemPartsOf(iEmblemParam);
    for (int kind = 0; kind < std::ssize(parts); ++kind) {
        // SetEmblemOther may have hidden this layer.
        m_sprPart[kind]->setActive(true);
        SetEmblemPreview(static_cast<eEmblemPart>(kind), parts[kind]);
    }
}

void OzmCtrlEmblem::SetEmblemPreview(eEmblemPart ePart, int index) {
    const sDataEmblem& row = OzmDataManager::inst().GetEmblemData(toInt(ePart), index);
    Sprite& layer = *m_sprPart.at(toInt(ePart));
    layer.setSprite(row.szSpriteName);
    layer.setColor(OzmColorManager::GetEmblemColor(row.iParam));
    if (ePart != eEmblemPart::BG) return;

    m_sprFlag->setSprite("");
    // The rim's sprite is named after the background's, with "-rim" added. An empty name must stay
    // empty, or it would ask for a sprite called "-rim".
    m_sprRim->setSprite(row.szSpriteName.empty() ? "" : row.szSpriteName + "-rim");
}

void OzmCtrlEmblem::SetEmblemOther(eEmblemPart ePart, std::string_view spritName, bool bClearAll) {
    if (bClearAll) {
        // Counting starts at 1 because part 0 is the background, which stays.
        for (std::size_t kind = 1; kind < m_sprPart.size(); ++kind) m_sprPart[kind]->setActive(false);
    }
    const bool isBackground = ePart == eEmblemPart::BG;
    const bool isNation = isBackground && parseInt(spritName);
    Sprite& layer = *m_sprPart.at(toInt(ePart));
    layer.setSprite(isNation ? "" : spritName);
    // White takes away the tint that SetEmblemPreview may have left.
    layer.setColor(kWhite);
    if (!isBackground) return;

    m_sprFlag->setSprite(isNation ? OzmDataManager::GetStringName("flag", spritName) : "");
    m_sprRim->setSprite(isNation ? kFlagRim : "");
}

}  // namespace ozm
