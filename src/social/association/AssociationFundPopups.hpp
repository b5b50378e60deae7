/*
 * Declares the popups for giving to an association and for spending its funds. The donation popup
 * remembers the chosen tier until its button is clicked. The level popups share a base that owns
 * the common labels and the button; each calls offer from its SetPopup with its own text and cost,
 * and handles the click itself.
 */
#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "social/association/AssociationTexts.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class OzmCtrlPopupAssosiationDonation : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoDonation;
    OzmCtrlPopupAssosiationDonation();

    void SetPopup();

private:
    /// Tiers count from 1.
    void OnClickType(int tier);
    void OnClickDonation();

    std::vector<Handle<Toggle>> m_tiers = parts("tier");
    Handle<Button> m_btnDonate = part("btnDonate");
    // Counts from 1, like the tiers in the messages, and the request subtracts 1.
    int m_iSelectIndex = 1;
};

/// Offers the next level of something for the association's funds.
class AssociationLevelPopup : public OzmCtrlModal {
protected:
    // Opens the popup as well as filling it. The funds are not shown; they only decide whether the
    // button is enabled.
    void offer(int level, const std::string& benefit, int cost, int funds);

private:
    Handle<Label> m_lblLevels = part("lblLevels");
    Handle<Label> m_lblBenefit = part("lblBenefit");
    Handle<Label> m_lblCost = part("lblCost");
    Handle<Button> m_btnApply = part("btnApply");
};

class OzmCtrlPopupAssosiationLevelUp : public AssociationLevelPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoLevelUp;
    OzmCtrlPopupAssosiationLevelUp() {
        on("OnClickLevelUp", &OzmCtrlPopupAssosiationLevelUp::OnClickLevelUp);
    }

    void SetPopup(int level, int funds);

private:
    void OnClickLevelUp();
};

class OzmCtrlPopupAssosiationUpgrade : public AssociationLevelPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoUpgrade;
    OzmCtrlPopupAssosiationUpgrade() {
        on("OnClickUpgrade", &OzmCtrlPopupAssosiationUpgrade::OnClickUpgrade);
    }

    void SetPopup(const AssociationBuilding& building, int funds);

private:
    void OnClickUpgrade();

    Handle<Label> m_lblTitie = part("lblTitle");
    Handle<Sprite> m_sprIcon = part("sprSubject");
    // Set by SetPopup for the click that follows. Kinds count from 1, because the cost lookup
    // subtracts 1, so 0 stands for no building yet.
    int m_buffIndex = 0;
};

}  // namespace ozm
