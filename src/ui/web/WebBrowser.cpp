/*
 * Loads a page in stages that poll() moves along: the page's answer starts the style sheet
 * requests, the page is laid out once none of those is pending, and its pictures are requested
 * after that. Starting a fetch or failing goes through stop(), which clears the leftovers of the
 * page before. A failed page ends the load with an error state, while a failed style sheet or
 * picture is just reported. Whoever draws the page compares revision() to learn that something
 * changed.
 */
#include "ui/web/WebBrowser.hpp"

#include <algorithm>

#include "platform/base/Strings.hpp"
#include "platform/base/Utf8.hpp"
#include "ui/web/PageScript.hpp"
#include "ui/web/WebAddress.hpp"

namespace ozm {
namespace {

// Smaller than the download limit that the page request is given, so a body between the two can
// arrive and is then turned down as TooLarge.
constexpr std::size_t kLargestPage = 512 * 1024;
constexpr std::size_t kLargestStyleSheet = 256 * 1024;
constexpr std::size_t kMostStyleSheets = 8;
constexpr std::size_t kLargestDownload = 4 * 1024 * 1024;
constexpr std::size_t kMostPictures = 32;
constexpr int kLongestPictureSide = 2048;
constexpr float kTallestPage = 40'000;

void tell(const WebBrowser::Listeners::Listener& listener, const std::string& text) {
    if (listener) listener(text);
}

}  // namespace

WebBrowser::WebBrowser(HttpClient& http, Pictures& pictures, Listeners listeners)
    : m_http(http), m_pictures(pictures), m_listeners(std::move(listeners)) {}

void WebBrowser::load(std::string_view address) {
    // Keeps the entries up to the current one and steps past it. With three entries at position 0,
    // the history shrinks to one, the new address becomes the second and the position is 1. An
    // empty history stays at position 0.
    if (!m_history.empty()) m_history.resize(++m_position);
    m_history.push_back(replaceAll(address, " ", "%20"));
    fetchCurrent();
}

void WebBrowser::goBack() {
    if (!canGoBack()) return;
    --m_position;
    fetchCurrent();
}

void WebBrowser::goForward() {
    if (!canGoForward()) return;
    ++m_position;
    fetchCurrent();
}

void WebBrowser::evaluate(const std::string& script) {
    const ScriptResult result = runPageScript(script, m_history.empty() ? "" : m_history[m_position]);
    // Messages are passed on after the script has finished, and before its error, if there is one.
    for (const std::string& message : result.messages) tell(m_listeners.onScriptMessage, message);
    if (!result.error.empty()) tell(m_listeners.onError, result.error);
}

void WebBrowser::poll() {
    // The member is emptied before the handler runs, while the request itself lives until the call
    // returns. The handler can therefore call stop() without destroying the answer it is reading.
    if (m_pageRequest && m_pageRequest->isDone()) receivePage(*std::exchange(m_pageRequest, nullptr));

    for (auto& [address, request] : m_styleSheetRequests) {
        // The entry stays in the list with a null request, which marks it as answered.
        if (request && request->isDone()) receiveStyleSheet(address, *std::exchange(request, nullptr));
    }
    // True for an empty list as well, so a page without style sheets is shown in the same poll
    // that receives it.
    const bool sheetsAreIn =
        std::ranges::all_of(m_styleSheetRequests, [](const auto& sheet) { return !sheet.second; });
    if (m_arrivedPage && sheetsAreIn) showPage();

    // receivePicture() uses m_page unchecked. That holds because showPage() sets the page before
    // it asks for pictures, and stop() drops both together.
    for (auto& [address, request] : m_pictureRequests) {
        if (request && request->isDone()) receivePicture(address, *std::exchange(request, nullptr));
    }
    // Checked on every poll and not just once in showPage(), so a page that becomes taller later
    // is caught too.
    if (m_page && m_page->size().y > kTallestPage) fail(State::TooLarge, "the page is too long");
}

// The history and the position survive, so going back still works after a stop or a failure.
void WebBrowser::stop() {
    m_page.reset();
    m_pageRequest.reset();
    m_arrivedPage.reset();
    m_styleSheetRequests.clear();
    m_styleSheets.clear();
    m_pictureRequests.clear();
    m_state = State::Blank;
    ++m_revision;
}

void WebBrowser::fetchCurrent() {
    // Has to come first, since it sets the state to Blank. It also raises the revision, which
    // makes the loading state visible.
    stop();
    m_state = State::Loading;

    const std::string& address = m_history[m_position];
    if (!isWebAddress(address)) return fail(State::NotAPage, "not a web address: " + address);
    m_pageRequest = m_http.get(address, kLargestDownload);
    tell(m_listeners.onStarted, address);
}

void WebBrowser::receivePage(const HttpRequest& answer) {
    if (!answer.succeeded()) return fail(State::Unreachable, answer.error);
    // Compares the start only, so "text/html; charset=utf-8" passes.
    if (!answer.contentType.starts_with("text/html")) return fail(State::NotAPage, answer.contentType);
    if (answer.body.size() > kLargestPage || !HtmlPage::isManageable(answer.body)) {
        return fail(State::TooLarge, "the page is too large");
    }

    // A copy, because the request is gone once poll() moves on. The page waits here for its style
    // sheets.
    m_arrivedPage = answer;
    fetchEach(HtmlPage::styleSheetAddresses(answer.body, answer.url), m_styleSheetRequests, kMostStyleSheets,
              kLargestStyleSheet);
}

void WebBrowser::receiveStyleSheet(const std::string& address, const HttpRequest& answer) {
    if (!answer.succeeded()) return tell(m_listeners.onError, answer.error);
    if (!answer.contentType.starts_with("text/css"))
        return tell(m_listeners.onError, "not a style sheet: " + address);
    m_styleSheets[address] = utf8::repaired(answer.body);
}

void WebBrowser::showPage() {
    // Taking the page out of the member keeps the next poll from showing it again.
    const HttpRequest page = *std::exchange(m_arrivedPage, std::nullopt);
    m_page = std::make_shared<HtmlPage>(page.body, page.url, m_viewSize, std::exchange(m_styleSheets, {}));
    m_state = State::Shown;
    ++m_revision;
    fetchEach(m_page->pictureAddresses(), m_pictureRequests, kMostPictures, kLargestDownload);
    tell(m_listeners.onLoaded, page.url);
}

void WebBrowser::fetchEach(const std::vector<std::string>& addresses, Requests& requests, std::size_t most,
                           std::size_t largest) {
    for (const std::string& address : addresses) {
        // Answered requests still count towards the limit, as their entries remain. Addresses that
        // are not web addresses use up no place.
        if (!isWebAddress(address) || requests.size() == most) continue;
        requests.emplace_back(address, m_http.get(address, largest));
    }
}

void WebBrowser::receivePicture(const std::string& address, const HttpRequest& answer) {
    if (!answer.succeeded()) return tell(m_listeners.onError, answer.error);
    PicturePtr picture = answer.contentType.starts_with("image/svg")
                             ? m_pictures.fromSvg(answer.body)
                             : m_pictures.decode(answer.body, kLongestPictureSide);
    if (!picture) return tell(m_listeners.onError, "not a picture: " + address);
    m_page->setPicture(address, std::move(picture));
    ++m_revision;
}

void WebBrowser::fail(State state, const std::string& reason) {
    // stop() sets the state to Blank, so the failure state must be set after it.
    stop();
    m_state = state;
    tell(m_listeners.onError, reason);
}

}  // namespace ozm
