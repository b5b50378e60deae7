#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Random.hpp"
#include "platform/device/HttpClient.hpp"

namespace ozm {

/// A connection that loses some requests, and drops or delays some replies that the server has sent.
class BadLine : public HttpClient {
public:
    BadLine(HttpClient& line, std::uint32_t seed);

    HttpRequestPtr post(const std::string& url, const HttpForm& form) override;
    HttpRequestPtr get(const std::string& url, std::size_t maxBytes) override {
        return m_line.get(url, maxBytes);
    }

    /// Hands over the replies that are due. Call it once a frame.
    void advance();

private:
    struct Held {
        HttpRequestPtr real;
        std::shared_ptr<HttpRequest> shown;
        int framesLeft = 0;
        bool isDropped = false;
    };

    HttpClient& m_line;
    Random m_random;
    std::vector<Held> m_held;
};

}  // namespace ozm
