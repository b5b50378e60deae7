#pragma once

#include <memory>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/ScrollView.hpp"
#include "ui/web/WebBrowser.hpp"

namespace ozm {

/// Shows what a browser has loaded, or a short note on why there is nothing. A tap follows a link.
class WebPageView : public Component {
public:
    WebPageView();

    /// Starts over with an empty history.
    void reset(WebBrowser::Listeners listeners);
    WebBrowser& browser() const { return *m_browser; }

    void update() override;
    void onDisable() override { m_browser->stop(); }

private:
    void OnClickPage();
    void showPage();

    Handle<ScrollView> m_scroll = part("scroll");
    Handle<Widget> m_page = part("page");
    Handle<SceneObject> m_note = part("emptyNote");
    Handle<Label> m_lblNote = part("lblNote");

    std::unique_ptr<WebBrowser> m_browser;
    int m_shownRevision = 0;
};

}  // namespace ozm
