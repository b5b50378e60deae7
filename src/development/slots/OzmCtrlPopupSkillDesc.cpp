/*
 * Shows one skill of a card and exchanges it for another against GP. SetPopup reads the slot
 * afresh and fills the labels. A tap on the reset button asks first, OnPopupOK recognises the
 * answer by its handle, and changeSkill wraps the server request in a flash.
 */
#include "development/slots/OzmCtrlPopupSkillDesc.hpp"

#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardLooks.hpp"

namespace ozm {
namespace {

constexpr int kChangeHandle = 100;
constexpr float kSuspenseSeconds = 0.5f;
constexpr float kFadeSpeed = 2;
/// Whose colour each type of skill has.
constexpr std::array kPositionOfType{eOzmPosition::ST, eOzmPosition::DF, eOzmPosition::MF, eOzmPosition::GK};

}  // namespace

OzmCtrlPopupSkillDesc::OzmCtrlPopupSkillDesc() {
    on("OnClickSkillReset", &OzmCtrlPopupSkillDesc::OnClickSkillReset);
}

void OzmCtrlPopupSkillDesc::onEnable() {
    SlotDescription::onEnable();
    m_rtEffect->SetEnable(false);
    // Restores what changeSkill alters, so a reopened popup starts with the flash off and the
    // button usable.
    m_btnChangeSkill->setEnabled(true);
}

void OzmCtrlPopupSkillDesc::SetPopup(int playerID, int slot) {
    const SkillSlot skill = SkillSlot::of(OzmClubManager::inst().GetPlayerbyPlayerID(playerID), slot);
    // Stores the socket, from which changeSkill later takes the player and the slot.
    openFor(skill.socket);
    m_ctrlItem->SetData(skill);
    m_lblName->setText(skill.name());
    // The table ends at type 3, so at() throws for an id of 400 or more.
    m_lblType->setText(colored("> " + localText("skill", formatText("type{0}", skill.type())),
                               positionColor(kPositionOfType.at(skill.type()))));
    m_lblContent1->setText(abilityLines(skill.bonus()));
    m_lblPrice->setText(formatText("{0} GP", OzmGlobal::MakeNumFormat(OzmGlobal::m_changeSkillGP)));
}

void OzmCtrlPopupSkillDesc::OnClickSkillReset() {
    askToSpendGP(kChangeHandle, OzmGlobal::m_changeSkillGP, "skillReset", "e135", "detail/icon_reset");
}

void OzmCtrlPopupSkillDesc::OnPopupOK(int handle) {
    if (handle == kChangeHandle) return startRoutine(changeSkill());
    // The question about opening the socket is answered in the base.
    SlotDescription::OnPopupOK(handle);
}

Routine OzmCtrlPopupSkillDesc::changeSkill() {
    m_rtEffect->SetEnable(true);
    m_btnChangeSkill->setEnabled(false);
    co_await seconds(kSuspenseSeconds);
    OzmWebServer::inst().RequestChangePlayerSkill(m_socket.playerID, m_socket.slot);
    while (m_rtEffect->SetEffect(kFadeSpeed)) co_await nextFrame();
    m_btnChangeSkill->setEnabled(true);
}

}  // namespace ozm
