/*
 * Shows the browser's page as a column of strips, each a picture that paints its own band of the
 * page on request. Every update passes the view size to the browser, polls it, and rebuilds the
 * strips if the revision has changed. Without a page, a note chosen by the browser's state takes
 * their place. A click is turned into page coordinates and, if it hits a link, starts the next
 * load.
 */
#include "ui/web/WebPageView.hpp"

#include <algorithm>

#include "platform/scene/Input.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {
namespace {

constexpr float kStripHeight = 360;

/// A band of a page. Only the bands that are scrolled into view are ever painted.
class PageStrip : public Picture {
public:
    PageStrip(std::shared_ptr<const HtmlPage> page, const Rect& area)
        : m_page(std::move(page)), m_area(area) {}

    Vec2 naturalSize() const override { return m_area.size(); }
    Bitmap rasterise(int width, int height) const override { return m_page->draw(m_area, width, height); }

private:
    // Shared, so a strip that is still in use keeps the page alive after the browser has dropped
    // it.
    std::shared_ptr<const HtmlPage> m_page;
    Rect m_area;
};

const char* noteFor(WebBrowser::State state) {
    switch (state) {
        case WebBrowser::State::Unreachable: return "webView/unreachable";
        case WebBrowser::State::NotAPage: return "webView/notAPage";
        case WebBrowser::State::TooLarge: return "webView/tooLarge";
        // Covers Blank and Loading. Shown ends up here too, but the note is hidden then.
        default: return "webView/loading";
    }
}

}  // namespace

WebPageView::WebPageView() {
    on("OnClickPage", &WebPageView::OnClickPage);
    // Creates the browser, which the other methods use without a null check.
    reset({});
}

void WebPageView::reset(WebBrowser::Listeners listeners) {
    m_browser = std::make_unique<WebBrowser>(scene().service<HttpClient>(), scene().service<Pictures>(),
                                             std::move(listeners));
    // Called directly because a new browser starts at revision 0, which may equal the revision
    // shown last, and update() would then see no change.
    showPage();
}

void WebPageView::update() {
    // Comes before poll(), which may lay out a page for this size.
    m_browser->setViewSize({m_page->size().x, m_scroll->size().y});
    m_browser->poll();
    if (m_browser->revision() != m_shownRevision) showPage();
}

void WebPageView::showPage() {
    m_shownRevision = m_browser->revision();
    for (SceneObject* strip : m_page->object().children()) strip->destroyNow();

    const std::shared_ptr<HtmlPage>& page = m_browser->page();
    m_note->setActive(!page);
    m_lblNote->setTextKey(noteFor(m_browser->state()));
    // The scroll position is reset just here, so a rebuild after a picture arrives leaves the
    // reader in place.
    if (!page) return m_scroll->setPosition(0);

    const Vec2 size = page->size();
    for (float top = 0; top < size.y; top += kStripHeight) {
        // The last strip is cut to the page: a height of 800 gives strips of 360, 360 and 80.
        const Rect area{{0, top}, {size.x, std::min(top + kStripHeight, size.y)}};
        Sprite& strip = m_page->object().addChild("strip").add<Sprite>();
        strip.setPicture(std::make_shared<PageStrip>(page, area));
        strip.setHeight(area.height());
    }
}

void WebPageView::OnClickPage() {
    if (!m_browser->page()) return;
    const Rect page = m_page->screenRect();
    const Vec2 pointer = scene().input().pointer();
    // Screen y grows upwards and page y downwards. With the page's top edge at 700, a pointer at
    // 650 is 50 down the page.
    const std::optional<std::string> link =
        m_browser->page()->linkAt({pointer.x - page.min.x, page.max.y - pointer.y});
    if (link) m_browser->load(*link);
}

}  // namespace ozm
