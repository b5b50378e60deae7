/*
 * Dresses the figure's four sprites in the parts of one uniform set. Each part has a cloth sprite,
 * tinted by its row, and a child sprite for the pattern in the trim colour.
 */
#include "widgets/looks/OzmCtrlUniform.hpp"

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Enum.hpp"
#include "platform/base/Format.hpp"
#include "ui/OzmColorManager.hpp"

namespace ozm {

void OzmCtrlUniform::SetUniform(int iUniformSet) {
    const sDataUniformSet& set = OzmDataManager::inst().GetUniformSet(iUniformSet);
    // This comes before any sprite is touched, so the former uniform stays whole.
    if (set.iIndex == 0) return;
    for (int kind = 0; kind < std::ssize(m_sprPart); ++kind)
        setPart(static_cast<eUniformPart>(kind), set.iPartsIndex[kind]);
}

void OzmCtrlUniform::setPart(eUniformPart ePart, int partId) {
    Sprite& cloth = *m_sprPart[toInt(ePart)];
    // A part id below 1 means that the set has no such piece, and its sprite is hidden.
    cloth.setActive(partId >= 1);
    if (partId < 1) return;

    const sDataUniformParts& row = OzmDataManager::inst().GetUniformParts(partId);
    cloth.setSprite(row.szSpriteName);
    cloth.setColor(OzmColorManager::GetUniformColor(row.iColorIndex));

    Sprite& trim = Part(cloth.object(), "sprTrim").as<Sprite>();
    const auto material = kitMaterialOf(ePart, row.iMaterialIndex, row.iColorIndex);
    // The trim needs both a material and a sprite name. The return below also keeps an absent
    // material from being read.
    trim.setActive(material && !row.szSpriteName.empty());
    if (!trim.isSwitchedOn()) return;
    trim.setSprite(formatText("{0}-{1}", row.szSpriteName, kKitPatternNames[toInt(material->pattern)]));
    trim.setColor(material->trim);
}

}  // namespace ozm
