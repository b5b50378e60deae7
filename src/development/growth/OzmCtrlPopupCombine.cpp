/*
 * Previews what the target and one material of the same grade would become, asks the player, and
 * sends both to the server. makesHero() decides whether the pair gives a hero, which changes both
 * the preview and the warning. The card that comes back becomes the new target and goes to the
 * card popup, and the growth mode is left.
 */
#include "development/growth/OzmCtrlPopupCombine.hpp"

#include "development/Questions.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "development/reveal/OzmCtrlPopupCardGet.hpp"
#include "foundation/rules/Constants.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmGPGSManager.hpp"
#include "squad/card/CardChecks.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

bool OzmCtrlPopupCombine::accepts(const OzmCtrlCard& card) const {
    const eOzmCardType type = card.GetCardType();
    return (type == eOzmCardType::Normal || type == eOzmCardType::Jorker) &&
           card.GetGrade() == standingOf(m_target).grade;
}

int OzmCtrlPopupCombine::price() const {
    return OzmGlobal::m_combineSP.at(standingOf(m_target).grade);
}

// False as long as no material is chosen.
bool OzmCtrlPopupCombine::makesHero() const {
    return m_material && OzmGlobal::combinesToHero(standingOf(m_target), standingOf(*m_material));
}

// For a pair that makes a hero, enhancement does not count as wasted, so the caution is left out.
bool OzmCtrlPopupCombine::wastesEnhancement(const CPlayer& card) const {
    return PairingView::wastesEnhancement(card) && !makesHero();
}

void OzmCtrlPopupCombine::SetReslutPreview() {
    if (!m_material) return m_lblResult->setTextKey("combine/select");

    const auto& names = OzmGlobal::m_szGradeName;
    const int grade = standingOf(m_target).grade;
    m_sprUnknown->setColor(OzmColorManager::gradeColor(grade));
    m_heroMark->setActive(makesHero());
    if (makesHero()) {
        m_lblResult->setText(localText("combine", "hero", names[grade]));
    } else if (grade < OzmGlobal::iMaxPlayerGrade) {
        // At grade 3 this names grades 3 and 4. The top grade has a branch of its own, so that
        // names[grade + 1] is not read there.
        m_lblResult->setText(localText("combine", "normal2", names[grade], names[grade + 1]));
    } else {
        m_lblResult->setText(localText("combine", "normal1", names[grade]));
    }
}

void OzmCtrlPopupCombine::OnClickApply() {
    if (!m_material || !canPaySP(price())) return;
    // Both cards are used up, so neither may be equipped.
    if (OzmGlobal::IsEquipped(m_target) || OzmGlobal::IsEquipped(*m_material)) return;
    const bool wastes = wastesEnhancement(m_target) || wastesEnhancement(*m_material);
    askToContinue(object(), wastes ? "cautionEnchanced" : "");
}

void OzmCtrlPopupCombine::sendRequest() {
    // Checked again, since the confirmation comes later than the click that asked for it.
    if (m_material) OzmWebServer::inst().RequestCombine(targetID(), materialID());
}

void OzmCtrlPopupCombine::OnSuccessCombine(const CPlayer& card) {
    // The old target has been used up, so the selection has to move to the new card.
    OzmPanelPlayer::SetTargetCard(card.integer(eOzmMSGPlayer::ID));
    OzmCtrlManager::GetCtrl<OzmCtrlPopupCardGet>().SetPopup(card, false, eGrowthMode::Combine);
    OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement21);
    screen().OnClickExit();
}

}  // namespace ozm
