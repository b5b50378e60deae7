#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/HttpClient.hpp"
#include "ui/web/HtmlPage.hpp"

namespace ozm {

/// Fetches pages with their style sheets and pictures, and keeps the history. It loads http and https only.
/// A page is laid out once its linked style sheets have arrived or failed.
class WebBrowser {
public:
    enum class State { Blank, Loading, Shown, Unreachable, NotAPage, TooLarge };

    struct Listeners {
        using Listener = std::function<void(const std::string&)>;
        Listener onScriptMessage;
        Listener onError;
        Listener onStarted;
        Listener onLoaded;
    };

    WebBrowser(HttpClient& http, Pictures& pictures, Listeners listeners = {});

    /// The size that pages are laid out for from now on.
    void setViewSize(Vec2 size) { m_viewSize = size; }
    /// Goes to an address. The pages ahead in the history are forgotten.
    void load(std::string_view address);
    bool canGoBack() const { return m_position > 0; }
    bool canGoForward() const { return m_position + 1 < m_history.size(); }
    void goBack();
    void goForward();
    /// Drops the page and cancels what is being fetched.
    void stop();

    /// Runs a script of the game's own; what it says goes to `onScriptMessage`.
    void evaluate(const std::string& script);
    /// Takes in what has arrived. Called once a frame.
    void poll();

    State state() const { return m_state; }
    /// Null unless a page is shown.
    const std::shared_ptr<HtmlPage>& page() const { return m_page; }
    /// Grows whenever the view would look different.
    int revision() const { return m_revision; }

private:
    /// Each with its address, and null once it has been answered.
    using Requests = std::vector<std::pair<std::string, HttpRequestPtr>>;

    void fetchCurrent();
    void receivePage(const HttpRequest& answer);
    void receiveStyleSheet(const std::string& address, const HttpRequest& answer);
    void showPage();
    /// Asks for those of the addresses that are web addresses, while there are fewer than `most` requests.
    void fetchEach(const std::vector<std::string>& addresses, Requests& requests, std::size_t most,
                   std::size_t largest);
    void receivePicture(const std::string& address, const HttpRequest& answer);
    void fail(State state, const std::string& reason);

    HttpClient& m_http;
    Pictures& m_pictures;
    Listeners m_listeners;
    Vec2 m_viewSize{};

    std::vector<std::string> m_history;
    std::size_t m_position = 0;
    State m_state = State::Blank;
    int m_revision = 0;
    std::shared_ptr<HtmlPage> m_page;
    HttpRequestPtr m_pageRequest;
    /// The page that waits for its style sheets, and what has arrived of them.
    std::optional<HttpRequest> m_arrivedPage;
    Requests m_styleSheetRequests;
    HtmlPage::StyleSheets m_styleSheets;
    Requests m_pictureRequests;
};

}  // namespace ozm
