#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "widgets/looks/DownloadTextureEmblem.hpp"

namespace ozm {

/// An association's emblem is a picture on the web; this takes its address.
class OzmCtrlPopupAssosiationChangeEmblem : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupAssoChangeEmblem;
    OzmCtrlPopupAssosiationChangeEmblem();

    void SetPopup(const std::string& address);
    void onDisable() override { m_inpAddress->clear(); }

private:
    void OnClickPreView();
    void OnClickApply();
    void removeScheme();

    Handle<TextInput> m_inpAddress = part("inpAddress");
    Handle<DownloadTextureEmblem> m_sprPicture = part("sprPicture");
};

}  // namespace ozm
