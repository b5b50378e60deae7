/*
 * Fills a list row from a cabinet record, and turns the abilities that a piece gives into lines of
 * text.
 */
#include "development/equipment/OzmCtrlItemCabinet.hpp"

#include "development/slots/CardSlots.hpp"
#include "services/OzmGPGSManager.hpp"

namespace ozm {

std::string effectsOf(const EquipmentLook& piece, const OzmCtrlFieldItemEquip::Wearer& wearer) {
    Abilities abilities{};
    OzmGlobal::CalcItemAbility(abilities, piece.type, piece.wearType, piece.posType, piece.grade, piece.level,
                               wearer.socket, wearer.cardType, wearer.position);
    return abilityLines(abilities);
}

void OzmCtrlItemCabinet::SetData(const CCabinet& piece) {
    m_data = piece;
    const EquipmentLook shown = look();
    // Runs whenever a row is filled with such a piece, so the same achievement can be reported
    // many times.
    if (shown.grade >= OzmGlobal::iMaxEquipGrade)
        OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement7);

    m_category = shown.wearType + 1;
    m_szItemName = shown.title(" ");
    m_lblContent->setText(m_szItemName);
    // No wearer is passed, so the lines are worked out with the default socket, card type and
    // position.
    m_lblAbility->setText(effectsOf(shown));
    m_icon->SetData(shown);
}

}  // namespace ozm
