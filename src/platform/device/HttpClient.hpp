#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ozm {

/// Form fields in the order that they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

enum class HttpResult {
    InProgress,
    Success,
    /// No whole answer came: a bad address, no connection, a bad certificate, a stall, too many bytes.
    ConnectionError,
    /// The server answered with a status that is not a success.
    ProtocolError,
};

/// A request and, once it is done, its answer.
struct HttpRequest {
    HttpResult result = HttpResult::InProgress;
    /// The address that answered, after any redirection.
    std::string url;
    int status = 0;
    std::string contentType;
    std::string body;
    /// Why it failed, for the log.
    std::string error;

    bool isDone() const { return result != HttpResult::InProgress; }
    bool succeeded() const { return result == HttpResult::Success; }
};

/// Dropping the last of these cancels a request that is not done.
using HttpRequestPtr = std::shared_ptr<const HttpRequest>;

/// The scene service for http and https. No call blocks: a request is done in a later frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Posts a URL-encoded form. Redirections are not followed.
    virtual HttpRequestPtr post(const std::string& url, const HttpForm& form) = 0;
    /// Downloads a page or a picture, and fails once it is longer than `maxBytes`.
    virtual HttpRequestPtr get(const std::string& url, std::size_t maxBytes) = 0;
};

/// The real client, on libcurl, with certificates verified.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    HttpRequestPtr post(const std::string& url, const HttpForm& form) override;
    HttpRequestPtr get(const std::string& url, std::size_t maxBytes) override;

    /// Moves every request on as far as it can go at once. Called before each frame.
    void poll();
    bool isBusy() const { return !m_transfers.empty(); }
    /// Blocks until no request is in flight or the time is up, and says whether none is.
    bool finishAll(std::chrono::milliseconds patience);

private:
    class Transfer;

    Transfer& addTransfer(const std::string& url, std::size_t maxBytes);
    void dropUnwanted();

    std::unique_ptr<void, void (*)(void*)> m_multi;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace ozm
