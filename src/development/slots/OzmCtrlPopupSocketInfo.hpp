#pragma once

#include "development/slots/CardSlots.hpp"
#include "ui/Controls.hpp"
#include "ui/effects/OzmRenderTargetEffect.hpp"

namespace ozm {

/// One socket of any kind of slot: what it adds, its enhancement and its removal.
class OzmCtrlPopupSocketInfo : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupSocketInfo;

    OzmCtrlPopupSocketInfo();

    /// Opens or refreshes it: alone with a blocker, or without one beside the description of its slot.
    void SetSocketInfo(const Socket& socket, bool withBlocker);
    /// Offers the enhancement again, unless the socket is at its limit.
    void enableEnhancement();

    void onEnable() override;

private:
    int price() const { return OzmGlobal::m_socketEnchanceSP.at(m_socket.level + 1); }
    void describeBonus();
    void OnClickSocketEnhance();
    void OnClickSocketRemove();
    void OnPopupOK(int handle);
    Routine enhance();

    Socket m_socket;

    Handle<SceneObject> m_scrim = part("scrim");
    Handle<Widget> m_frame = part("frame");
    Handle<Sprite> m_sprSocket = part("sprSocket");
    Handle<Button> m_btnSocketEnhance = part("btnSocketEnhance");
    Handle<Label> m_lblCost = part("lblCost");
    Handle<Label> m_lblEffects = part("lblEffects");
    Handle<Label> m_lblCalc = part("lblCalc");
    Handle<OzmCtrlProgressIcon> m_ctrlSokectIcon = part("socket");
    Handle<OzmRenderTargetEffect> m_rtEffect = part("flash");
};

}  // namespace ozm
