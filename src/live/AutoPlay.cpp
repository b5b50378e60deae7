#include "live/AutoPlay.hpp"

#include "ui/Texts.hpp"

namespace ozm {

void AutoPlay::SetAutoEnable(bool bEnable) {
    const bool wasOn = std::exchange(inst().m_bAutoMatch, bEnable);
    // Shown afresh, so that its spinner starts over.
    if (OzmCtrl* indicator = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupAuto)) indicator->setActive(false);
    if (bEnable) OzmCtrlManager::ToggleCtrl(eCtrl::PopupAuto);
    if (wasOn && !bEnable) toast("endAutorun");
}

}  // namespace ozm
