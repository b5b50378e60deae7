#pragma once

#include <string>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Toggle.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class WebPageView;

enum class eWebViewType { Community, Event, Signup };

/// Shows the community page, the event page or a page of the terms over the whole screen.
class OzmCtrlWebView : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupWebView;

    OzmCtrlWebView();

    /// For `Signup`, the parameter 0 is the terms of service and 1 the privacy policy.
    void OpenWebView(eWebViewType type, int param);
    /// Closes the view unless there is a page to go back to.
    void OnBackKey();

    void update() override;

private:
    void OnClickDoNotDisplay();
    void OnClickGoBack();
    void OnClickGoForward();
    void OnClickGoBoard();
    void OnClickGoLink();

    /// The address of a key of the text category "url". A relative one lies under the game server's.
    std::string addressOf(const char* key) const;
    std::string today() const;
    void startBrowser();

    Handle<WebPageView> webViewObject;
    Handle<Button> m_btnBack = part("btnGoBack");
    Handle<Button> m_btnForward = part("btnGoForward");
    Handle<SceneObject> m_btnBoard = part("btnBoard");
    Handle<SceneObject> m_trmDoNotDisplay = part("doNotDisplay");
    Handle<Toggle> m_toggle = part("tglDoNotDisplay");
    Handle<Label> m_lblTitle = part("lblTitle");
    std::string szURL;
};

}  // namespace ozm
