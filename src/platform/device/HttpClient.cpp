/*
 * Runs HTTP requests side by side on one libcurl multi handle, where bytes move only while poll is
 * called. post and get each build a Transfer, which owns the easy handle and gathers the body, and
 * give the caller a shared HttpRequest to watch. When libcurl reports a transfer complete, poll
 * has finish copy the outcome into that request. A Transfer holds its request weakly, so once the
 * caller lets go, the next poll erases the Transfer and thereby cancels the work.
 */
#include "platform/device/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

namespace ozm {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kConnectSeconds = 10;
// Together with the limit of one byte a second this ends a silent transfer, while a slow but
// steady one may take as long as it needs.
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirections = 5;
constexpr std::size_t kMaxReplyBytes = 32 << 20;
constexpr int kWaitSliceMilliseconds = 10;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

std::string escaped(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> result(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return result ? result.get() : "";
}

// The fields {"a", "1 2"} and {"b", "&"} become a=1%202&b=%26, so a separator inside a value
// cannot split the form.
std::string encoded(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += escaped(name) + '=' + escaped(value);
    }
    return body;
}

}  // namespace

/// One request while libcurl works on it.
class CurlHttpClient::Transfer {
public:
    // Sets what both kinds of request share; nothing starts before begin, which leaves room for
    // further options. libcurl keeps `this` for receive, so the object must stay at one address.
    Transfer(CURLM* multi, const std::string& url, std::size_t maxBytes)
        : m_multi(multi), m_easy(curl_easy_init()), m_maxBytes(maxBytes) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (isLoopback(url)) {
            set(CURLOPT_PROXY, "");
            // Connecting costs nothing here, and an idle connection would hold a thread of the server.
            set(CURLOPT_FORBID_REUSE, 1L);
        } else {
            // Only across a network does compression save more time than it takes.
            set(CURLOPT_ACCEPT_ENCODING, "");
        }
    }

    ~Transfer() {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The value goes into a variadic C function as it is, so numeric options need a long, such as
    // 1L, and not an int.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy, option, value);
    }

    HttpRequestPtr begin() {
        const auto request = std::make_shared<HttpRequest>();
        m_request = request;
        curl_multi_add_handle(m_multi, m_easy);
        return request;
    }

    bool uses(CURL* easy) const { return m_easy == easy; }
    bool isWanted() const { return !m_request.expired(); }

    void finish(CURLcode code) {
        // Emptying m_request makes isWanted false, which lets dropUnwanted erase the finished
        // transfer. The local pointer keeps the request alive while it is filled.
        const auto request = std::exchange(m_request, {}).lock();
        if (!request) return;

        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        request->status = static_cast<int>(status);
        request->url = info(CURLINFO_EFFECTIVE_URL);
        request->contentType = info(CURLINFO_CONTENT_TYPE);
        if (code != CURLE_OK) {
            request->result = HttpResult::ConnectionError;
            request->error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code);
            return;
        }
        // An error page keeps its body too: a 404 ends as ProtocolError with the text that the
        // server sent. A broken transfer returned above, without its partial body.
        request->body = std::move(m_body);
        request->result = isSuccess(status) ? HttpResult::Success : HttpResult::ProtocolError;
        if (!request->succeeded()) request->error = "HTTP status " + std::to_string(status);
    }

private:
    // libcurl passes 1 as the second argument, so `count` is in bytes, after decompression. With a
    // limit of 100 and 90 held, 10 more are taken, but 11 abort the transfer with
    // CURLE_WRITE_ERROR.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.m_body.size() + count > transfer.m_maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.m_body.append(bytes, count);
        return count;
    }

    std::string info(CURLINFO what) const {
        const char* text = nullptr;
        curl_easy_getinfo(m_easy, what, &text);
        return text ? text : "";
    }

    CURLM* m_multi;
    CURL* m_easy;
    std::size_t m_maxBytes;
    std::string m_body;
    std::weak_ptr<HttpRequest> m_request;
};

CurlHttpClient::CurlHttpClient()
    : m_multi(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {}

CurlHttpClient::~CurlHttpClient() = default;

HttpRequestPtr CurlHttpClient::post(const std::string& url, const HttpForm& form) {
    Transfer& transfer = addTransfer(url, kMaxReplyBytes);
    // libcurl copies the form here, so the temporary string may go at the end of the statement.
    transfer.set(CURLOPT_COPYPOSTFIELDS, encoded(form).c_str());
    return transfer.begin();
}

HttpRequestPtr CurlHttpClient::get(const std::string& url, std::size_t maxBytes) {
    Transfer& transfer = addTransfer(url, maxBytes);
    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.set(CURLOPT_MAXREDIRS, kMaxRedirections);
    return transfer.begin();
}

CurlHttpClient::Transfer& CurlHttpClient::addTransfer(const std::string& url, std::size_t maxBytes) {
    return *m_transfers.emplace_back(std::make_unique<Transfer>(m_multi.get(), url, maxBytes));
}

void CurlHttpClient::poll() {
    dropUnwanted();
    if (m_transfers.empty()) return;

    int remaining = 0;
    curl_multi_perform(m_multi.get(), &remaining);
    // finish only fills requests in. Erasing must wait for the end of this loop, because removing
    // a handle invalidates the message that names it.
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
        for (const auto& transfer : m_transfers) {
            if (transfer->uses(message->easy_handle)) transfer->finish(message->data.result);
        }
    }
    dropUnwanted();
}

void CurlHttpClient::dropUnwanted() {
    std::erase_if(m_transfers, [](const auto& transfer) { return !transfer->isWanted(); });
}

// Polls at least once, even with no patience. On false the open transfers stay in place, and a
// later poll carries them on.
bool CurlHttpClient::finishAll(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (poll(); !m_transfers.empty(); poll()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        curl_multi_poll(m_multi.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
    }
    return true;
}

}  // namespace ozm
