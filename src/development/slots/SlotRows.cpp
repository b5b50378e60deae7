/*
 * Fills the rows of a skill slot and a camp slot. Both go through showSlot first, which sets the
 * parts they share for a filled or an empty slot, and look up the card's own pictures only when
 * the id is not 0.
 */
#include "development/slots/SlotRows.hpp"

#include "ui/OzmColorManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

void SlotRow::showSlot(bool isFilled, const Socket& socket) {
    m_picture->setActive(isFilled);
    if (m_trmDisable) m_trmDisable->setActive(!isFilled);
    // An open socket without a card has grade 0 and shows no pips.
    m_ctrlSokectIcon->setActive(socket.isOpen() && socket.cardGrade > 0);
    if (m_ctrlSokectIcon->isSwitchedOn()) m_ctrlSokectIcon->SetProgress(socket.maxLevel(), socket.level);
}

void OzmCtrlFieldItemSkill::SetData(const SkillSlot& skill) {
    showSlot(skill.id != 0, skill.socket);
    if (skill.id == 0) return;
    // Badge pictures are numbered one above the type: type 0 takes iconSet_skill1.
    m_sprIcon->setSprite(formatText("skills/iconSet_skill{0}", skill.type() + 1));
    m_sprSkill->setSprite("skills/" + OzmDataManager::inst().GetPlayerSkill(skill.id).szName);
    m_lblGrade->setText(std::string(OzmGlobal::m_szGradeName.at(skill.level)));
    m_lblGrade->setColor(OzmColorManager::gradeColor(skill.level));
}

void OzmCtrlFieldItemTraining::SetData(const CampSlot& camp) {
    showSlot(camp.id != 0, camp.socket);
    if (camp.id == 0) return;
    showCamp(camp.id, *m_sprCamp, *m_sprIcon);
    m_running->setActive(!camp.isFinished());
}

void showCamp(int camp, Sprite& view, Sprite& flag) {
    view.setSprite(formatText("camps/{0}", camp));
    flag.setSprite(OzmDataManager::GetStringName("flag", OzmDataManager::inst().GetTraingCamp(camp).iNation));
}

}  // namespace ozm
