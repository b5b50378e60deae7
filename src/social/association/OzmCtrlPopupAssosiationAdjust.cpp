/*
 * Lets the user pick with a slider how many steps of buff time to buy for one building, and sends
 * that number to the server. SetPopup stores the building, funds and member count, then runs the
 * slider handler once to fill the popup. Each slider move limits the steps to what still fits
 * under the maximum, snaps the slider to them and recomputes cost, resulting time and the apply
 * button.
 */
#include "social/association/OzmCtrlPopupAssosiationAdjust.hpp"

#include <cmath>

#include "foundation/rules/AssociationRules.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using namespace AssociationRules;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// A buff with a minute or more to run counts as an hour longer than its whole hours.
int mostSteps(int remainingSeconds) {
    // 7,250 seconds are 2 whole hours and 50 seconds, and count as 3 hours.
    const int hoursTaken = remainingSeconds / kHour + (remainingSeconds >= kMinute ? 1 : 0);
    // Division rounds down, so the purchase cannot pass the maximum: with a maximum of 24 hours,
    // steps of 4 and 3 hours taken, 21 / 4 leaves 5 steps. The lower bound covers a buff that
    // already runs past the maximum.
    return std::max(0, (kMaxBuffHours - hoursTaken) / kBuffStepHours);
}

}  // namespace

OzmCtrlPopupAssosiationAdjust::OzmCtrlPopupAssosiationAdjust() {
    on("OnChangeSliderEffect", &OzmCtrlPopupAssosiationAdjust::OnChangeSliderEffect);
    on("OnClickApply", &OzmCtrlPopupAssosiationAdjust::OnClickApply);
    // Zero is a stop too, so the slider needs one more stop than there are steps to buy.
    m_sliderEffect->steps = kMaxBuffSteps + 1;
}

void OzmCtrlPopupAssosiationAdjust::SetPopup(const AssociationBuilding& building, int funds,
                                             int memberCount) {
    m_buffIndex = toInt(building.kind);
    m_iContribution = funds;
    m_iMemberCount = memberCount;
    // One second less keeps a full hour from counting as two: 3,600 becomes 3,599, which mostSteps
    // takes as 1 hour.
    m_iRemainTime = std::max(0, building.buffSeconds - 1);

    open();
    m_lblTitie->setText(building.name());
    m_sprIcon->setSprite(building.icon());
    m_lblBenefit->setText(building.benefitAt(building.level));
    m_sliderEffect->setValue(0);
    // Needs the four fields set above, and fills the cost, time and button for zero steps.
    OnChangeSliderEffect();
}

void OzmCtrlPopupAssosiationAdjust::OnChangeSliderEffect() {
    m_steps = std::min<int>(std::lround(m_sliderEffect->value() * kMaxBuffSteps), mostSteps(m_iRemainTime));
    // Writing the value back pulls the slider to the allowed step. Without the cast, integer
    // division would give 0 for every step below the last.
    m_sliderEffect->setValue(static_cast<float>(m_steps) / kMaxBuffSteps);

    const int hours = m_steps * kBuffStepHours;
    // The price of one step depends on the member count and the building, whose number starts at 1
    // while the price list starts at 0.
    const int cost =
        m_steps *
        OzmDataManager::inst().GetAssociationBuildingBuffFund(m_iMemberCount).iParam.at(m_buffIndex - 1);
    m_lblOption->setText(localText("label", "assAdjust", formatText("[FFFF00]{0}[-]", hours)));
    m_lblNeeded->setText(localText("label", "assNeeded", m_iMemberCount, OzmGlobal::MakeNumFormat(cost)));
    // With 7,325 seconds left and 4 hours chosen this shows 06:02; leftover seconds are dropped.
    m_lblRemainTime->setText(
        formatText("{0:D2}:{1:D2}", hours + m_iRemainTime / kHour, m_iRemainTime % kHour / kMinute));
    m_lblRemainTime->setStyle(m_steps > 0 ? "buffTimeLonger" : "buffTime");
    // Funds equal to the cost are enough; zero steps cannot be applied.
    m_btnApply->setEnabled(m_steps > 0 && m_iContribution >= cost);
}

void OzmCtrlPopupAssosiationAdjust::OnClickApply() {
    // The request carries steps, not hours, and the popup closes without waiting for the answer.
    OzmWebServer::inst().RequestAssociationBuildingBuff(m_buffIndex, m_steps);
    close();
}

}  // namespace ozm
