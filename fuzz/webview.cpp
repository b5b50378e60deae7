// The web view. The input is a page's markup, then a line "----" and the text of a style sheet: the page
// arrives from the network with that sheet behind every stylesheet link, and a small picture behind every
// other address, and is laid out, tapped and drawn, as the game's browser does.

#include "Sandbox.hpp"
#include "platform/render/PictureLibrary.hpp"
#include "ui/web/WebBrowser.hpp"

namespace ozm::fuzz {
namespace {

constexpr std::string_view kStyleSheetStart = "\n----\n";
constexpr const char* kAddress = "https://pages.example/events.html";
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
constexpr Vec2 kViewSize{360, 640};

/// Answers at once: the page for its address, the style sheet for a .css address, else a picture.
class Network : public HttpClient {
public:
    HttpRequestPtr post(const std::string&, const HttpForm&) override { return failed(); }

    HttpRequestPtr get(const std::string& url, std::size_t maxBytes) override {
        auto answer = std::make_shared<HttpRequest>(HttpRequest{HttpResult::Success, url, 200});
        if (url == kAddress) {
            answer->contentType = "text/html; charset=utf-8";
            answer->body = page;
        } else if (url.ends_with(".css")) {
            answer->contentType = "text/css";
            answer->body = styleSheet;
        } else {
            answer->contentType = "image/svg+xml";
            answer->body = kPicture;
        }
        if (answer->body.size() > maxBytes) return failed();
        return answer;
    }

    std::string page;
    std::string styleSheet;

private:
    static HttpRequestPtr failed() {
        return std::make_shared<HttpRequest>(HttpRequest{.result = HttpResult::ConnectionError});
    }
};

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm;
    static LogCapture quiet{[](LogLevel, const std::string&) {}};
    static fuzz::Network network;
    static PictureLibrary pictures;

    const std::string_view text = fuzz::textOf(data, size);
    const std::size_t split = text.find(fuzz::kStyleSheetStart);
    network.page = text.substr(0, split);
    network.styleSheet = split == text.npos ? "" : text.substr(split + fuzz::kStyleSheetStart.size());

    WebBrowser browser(network, pictures);
    browser.setViewSize(fuzz::kViewSize);
    browser.load(fuzz::kAddress);
    for (int frame = 0; frame < 3; ++frame) browser.poll();
    if (const std::shared_ptr<HtmlPage>& page = browser.page()) {
        const Vec2 size = page->size();
        page->linkAt({size.x / 2, 40});
        page->draw({{0, 0}, size}, 36, 64);
    }
    return 0;
}
