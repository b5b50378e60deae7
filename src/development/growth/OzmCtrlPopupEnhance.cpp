/*
 * Previews the target with one more enhancement, asks the player and sends the target with its
 * material to the server. After a success the same view takes the enhanced card as its target, so
 * that several rounds can follow each other, until nothing is left to use or the limit is reached.
 */
#include "development/growth/OzmCtrlPopupEnhance.hpp"

#include "development/Questions.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "development/reveal/OzmCtrlPopupCardGet.hpp"
#include "foundation/rules/Constants.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmGPGSManager.hpp"
#include "squad/card/CardChecks.hpp"
#include "ui/Texts.hpp"

namespace ozm {

// A joker has to match the target's grade, while a normal card has to match its license and may be
// of any grade.
bool OzmCtrlPopupEnhance::accepts(const OzmCtrlCard& card) const {
    if (card.GetCardType() == eOzmCardType::Jorker) return card.GetGrade() == standingOf(m_target).grade;
    return card.GetCardType() == eOzmCardType::Normal &&
           card.GetLicense() == m_target.integer(eOzmMSGPlayer::License);
}

// Equipped cards are kept out here, so OnClickApply() does not check for them again.
void OzmCtrlPopupEnhance::AddCard(const OzmCtrlCard& card) {
    if (!OzmGlobal::IsEquipped(card.temp)) PairingView::AddCard(card);
}

int OzmCtrlPopupEnhance::price() const {
    return OzmGlobal::m_enhanceSP.at(standingOf(m_target).grade);
}

void OzmCtrlPopupEnhance::SetReslutPreview() {
    if (!m_material) return m_lblResult->setTextKey("reinforce/select");

    const CardStanding target = standingOf(m_target);
    m_detailPlayerDest->SetPlayerData(eDisplayCardType::Detail, m_target);
    // A 0 stands for "unchanged", so only the enhancement differs from the target.
    m_detailPlayerDest->SetVirtualPlayer(0, target.enhance + 1, 0, eVirtualCardType::Normal);
    // The type is read after the preview is set, so the text follows the enhanced card and not the
    // present one.
    m_lblResult->setText(m_detailPlayerDest->GetCardType() == eOzmCardType::Hero
                             ? localText("reinforce", "hero")
                             : localText("reinforce", "normal", target.grade - target.enhance));
}

void OzmCtrlPopupEnhance::OnClickApply() {
    if (!m_material || !canPaySP(price())) return;
    askToContinue(object(), wastesEnhancement(*m_material) ? "cautionEnchanced" : "");
}

void OzmCtrlPopupEnhance::sendRequest() {
    if (m_material) OzmWebServer::inst().RequestEnhance(targetID(), materialID());
}

void OzmCtrlPopupEnhance::OnSuccessEnhance(const CPlayer& card) {
    toast("complete");
    OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement88);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupCardGet>().SetPopup(card, true, eGrowthMode::Enhance);

    // The used-up material is let go before the enhanced card is shown as the target.
    ClearCard();
    SetData(card);
    const CardStanding now = standingOf(card);
    const int limit = OzmGlobal::enhanceLimit(card.as<eOzmCardType>(eOzmMSGPlayer::CardType), now.grade);
    // With a limit of 5, a card now at 5 leaves the mode, and one at 4 stays if there is still
    // material for it.
    if (!screen().offersMaterial() || now.enhance >= limit) screen().OnClickExit();
}

}  // namespace ozm
