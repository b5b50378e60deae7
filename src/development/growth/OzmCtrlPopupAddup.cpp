/*
 * Supplies the grade-up's rules to the feeding mode: which cards count, what they give and cost,
 * and how the added experience looks on the target. A click on the button checks the price and
 * asks the player, and the confirmation leads to sendRequest(). The server's reply arrives in
 * OnSuccessAddup(), which starts the absorption.
 */
#include "development/growth/OzmCtrlPopupAddup.hpp"

#include "development/Boast.hpp"
#include "development/Questions.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmGPGSManager.hpp"
#include "squad/card/CardChecks.hpp"
#include "ui/OzmColorManager.hpp"

namespace ozm {
namespace {

constexpr int kPreciousGrade = 5;
constexpr int kGradedUpMission = 5012;

bool isEventRunning() {
    return OzmClubManager::inst().IsEnableBuff(eOzmBuffEventID::PlayerAddup);
}

}  // namespace

// Heroes are left out even when they are reserves.
bool OzmCtrlPopupAddup::accepts(const OzmCtrlCard& card) const {
    const eOzmFormation slot = card.GetFixedFormation();
    return (slot == eOzmFormation::Reserve || slot == eOzmFormation::JokerCard) &&
           card.GetCardType() != eOzmCardType::Hero;
}

FeedingView::Worth OzmCtrlPopupAddup::worthOf(const OzmCtrlCard& material) const {
    const CardStanding standing = standingOf(material.temp);
    return {OzmGlobal::addupExp(standing), OzmGlobal::addupPrice(standing)};
}

bool OzmCtrlPopupAddup::hasUseFor(const OzmCtrlCard& material) const {
    return standingOf(m_target).grade < OzmGlobal::iMaxPlayerGrade && !OzmGlobal::IsEquipped(material.temp);
}

bool OzmCtrlPopupAddup::isPrecious(const OzmCtrlCard& material) const {
    return material.GetGrade() >= kPreciousGrade;
}

// The bonus is already in exp, as AddCard() passes it through withBonus() first; the suffix only
// mentions it.
std::string OzmCtrlPopupAddup::gainText(int exp) const {
    return formatText("[80FF00]+{0}[-]", exp) + (isEventRunning() ? "[FFCD00] (+10%)[-]" : "");
}

int OzmCtrlPopupAddup::withBonus(int exp) const {
    return isEventRunning() ? OzmGlobal::withAddupEvent(exp) : exp;
}

void OzmCtrlPopupAddup::SetObtainExp(int addedExp) {
    const int gradeNow = m_target.integer(eOzmMSGPlayer::Grade);
    const int expNow = m_target.integer(eOzmMSGPlayer::GradeExp);
    const auto [grade, exp] = OzmGlobal::gradeAfterAddup(gradeNow, expNow + addedExp);
    // preview() has just drawn the target as it is, so the card changes only if the grade does.
    if (grade != gradeNow) m_fpCardDetail->SetVirtualPlayer(grade, 0, 0, eVirtualCardType::Addup);

    m_trmGrade->ink = OzmColorManager::gradeColor(grade);
    // For grade 3, the children 0 to 2 are lit and the others switched off.
    for (int star = 0; star < OzmGlobal::iMaxPlayerGrade; ++star)
        m_trmGrade->object().childAt(star).setActive(star < grade);

    // A requirement of 0 marks the top grade, where the labels read "0 / MAX" and the slider gets
    // no change.
    const int needed = OzmGlobal::m_gradeExp[grade];
    const bool isTop = needed == 0;
    m_lblCurExp->setText(isTop ? "0" : formatText("EXP {0}", exp));
    m_lblNeedExp->setText(isTop ? "/ MAX" : formatText("/ {0}-{1}", OzmGlobal::m_szGradeName[grade], needed));
    // Within the same grade the slider starts at the present experience: from 30 to 80 it gets
    // base 30 and change 50. After a grade-up it starts at 0 and the change is all of exp.
    const int base = grade == gradeNow ? expNow : 0;
    m_ctrlSliderExp->SetChangeSlider(base, isTop ? 0 : exp - base, needed, grade - gradeNow);
}

void OzmCtrlPopupAddup::OnClickApply() {
    // One precious card anywhere in the field is enough for the caution.
    if (canPaySP(total().price)) askToContinue(object(), holdsPrecious() ? "cautionAddup" : "");
}

void OzmCtrlPopupAddup::sendRequest() {
    OzmWebServer::inst().RequestAddup(targetID(), materialIDs());
}

void OzmCtrlPopupAddup::OnSuccessAddup(const CPlayer& card) {
    // Stored before absorb(), because the routine's last step previews m_target.
    m_target = card;
    absorb();
    OzmWebServer::inst().RequestMissionTutorialClear(kGradedUpMission);
    OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement20);
    if (card.integer(eOzmMSGPlayer::Grade) >= OzmGlobal::iMaxPlayerGrade) {
        boast("type2",
              formatText("{0},{1}", OzmGlobal::m_szGradeName.back(), card.integer(eOzmMSGPlayer::License)));
    }
}

}  // namespace ozm
