/*
 * Opens one of a few configured web pages in the embedded browser. OpenWebView picks the address
 * and title by type, fits the buttons to it and calls startBrowser, which sets the listeners and
 * loads szURL. That member is shared: the board button replaces it, and the link button hands it
 * to Application after closing the view. OnClickDoNotDisplay stores the current day in the
 * options, and a later OpenWebView sets the toggle by comparing that day with its own.
 */
#include "ui/web/OzmCtrlWebView.hpp"

#include <fmt/chrono.h>

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "platform/device/Application.hpp"
#include "ui/ServerLink.hpp"
#include "ui/web/WebAddress.hpp"
#include "ui/web/WebPageView.hpp"

namespace ozm {
namespace {

constexpr const char* kUserAgentScript = "Game.call('ua=' + navigator.userAgent)";

// The returned listener keeps only the pointer, so the event name must outlive it, as a string
// literal does.
WebBrowser::Listeners::Listener logAs(const char* event) {
    return [event](const std::string& text) { Utils::Log("WebView", formatText("{0}[{1}]", event, text)); };
}

}  // namespace

OzmCtrlWebView::OzmCtrlWebView() : webViewObject(part("view").as<WebPageView>()) {
    on("OnClickDoNotDisplay", &OzmCtrlWebView::OnClickDoNotDisplay);
    on("OnClickGoBack", &OzmCtrlWebView::OnClickGoBack);
    on("OnClickGoForward", &OzmCtrlWebView::OnClickGoForward);
    on("OnClickGoBoard", &OzmCtrlWebView::OnClickGoBoard);
    on("OnClickGoLink", &OzmCtrlWebView::OnClickGoLink);
}

void OzmCtrlWebView::OpenWebView(eWebViewType type, int param) {
    switch (type) {
        case eWebViewType::Community:
            szURL = addressOf("communityKakao");
            m_lblTitle->setText(szURL);
            break;
        case eWebViewType::Event:
            szURL = addressOf("eventKakao");
            m_lblTitle->setTextKey("label/eventPage");
            break;
        case eWebViewType::Signup:
            szURL = addressOf(param == 0 ? "signup1" : "signup2");
            m_lblTitle->setTextKey(param == 0 ? "label/signup2" : "label/signup3");
            break;
    }
    // With no address under the key, the view is neither shown nor loaded.
    if (szURL.empty()) return;

    m_btnBoard->setActive(type != eWebViewType::Signup);
    m_trmDoNotDisplay->setActive(type == eWebViewType::Event);
    m_toggle->setOn(today() == OzmDataManager::inst().options.m_szWebViewTime);
    setActive(true);
    startBrowser();
}

void OzmCtrlWebView::startBrowser() {
    const auto onLoaded = [this](const std::string& address) {
        logAs("CallOnLoaded")(address);
        webViewObject->browser().evaluate(kUserAgentScript);
    };
    // Listeners go in before the load, so that its first events are reported.
    webViewObject->reset({logAs("CallFromJS"), logAs("CallOnError"), logAs("CallOnStarted"), onLoaded});
    webViewObject->browser().load(szURL);
}

std::string OzmCtrlWebView::addressOf(const char* key) const {
    if (!OzmDataManager::HasString("url", key)) return {};
    return resolveAddress(scene().service<ServerLink>().baseUrl(), OzmDataManager::GetString("url", key));
}

std::string OzmCtrlWebView::today() const {
    // The day in local time as year, month and day, so equal texts mean the same day.
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(static_cast<std::time_t>(scene().clock().wallTime())));
}

void OzmCtrlWebView::update() {
    m_btnBack->setEnabled(webViewObject->browser().canGoBack());
    m_btnForward->setEnabled(webViewObject->browser().canGoForward());
}

void OzmCtrlWebView::OnBackKey() {
    if (!webViewObject->browser().canGoBack()) OnClickExit();
}

void OzmCtrlWebView::OnClickDoNotDisplay() {
    OzmDataManager::inst().options.m_szWebViewTime = today();
    OzmDataManager::inst().WriteOptionFile();
    OnClickExit();
}

void OzmCtrlWebView::OnClickGoBack() {
    webViewObject->browser().goBack();
}

void OzmCtrlWebView::OnClickGoForward() {
    webViewObject->browser().goForward();
}

void OzmCtrlWebView::OnClickGoBoard() {
    szURL = addressOf("communityBoardKakao");
    webViewObject->browser().load(szURL);
}

void OzmCtrlWebView::OnClickGoLink() {
    OnClickExit();
    // Opens the address last set here, which need not be the page that the player has since
    // reached by links.
    scene().service<Application>().openAddress(szURL);
}

}  // namespace ozm
