/*
 * Declares the popup that extends a building's buff out of the association's funds. SetPopup must
 * run before each use, since the slider and apply handlers work only on the values it stores.
 */
#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "social/association/AssociationTexts.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// Buys hours of a building's buff.
class OzmCtrlPopupAssosiationAdjust : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoAdjust;
    OzmCtrlPopupAssosiationAdjust();

    void SetPopup(const AssociationBuilding& building, int funds, int memberCount);

private:
    void OnChangeSliderEffect();
    void OnClickApply();

    Handle<Label> m_lblTitie = part("lblTitle");
    Handle<Sprite> m_sprIcon = part("sprSubject");
    Handle<Label> m_lblBenefit = part("lblBenefit");
    Handle<Label> m_lblOption = part("lblOption");
    Handle<Label> m_lblNeeded = part("lblNeeded");
    Handle<Label> m_lblRemainTime = part("lblRemainTime");
    Handle<Slider> m_sliderEffect = part("sliderEffect");
    Handle<Button> m_btnApply = part("btnApply");

    // The building's number, from 1; 0 until SetPopup has run, and no valid index into the prices.
    int m_buffIndex = 0;
    int m_iContribution = 0;
    int m_iMemberCount = 0;
    // Seconds left when the popup opened, less one; it does not count down while open.
    int m_iRemainTime = 0;
    // The slider's choice after limiting, which is what gets sent.
    int m_steps = 0;
};

}  // namespace ozm
