#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/core/Fields.hpp"

namespace ozm::local {

/// A request as it came in, read whole before anything acts on it.
struct HttpRequest {
    std::string method;
    /// Without the query.
    std::string path;
    /// The form of the query and of a URL-encoded body, the first of equal names winning.
    Form form;
};

/// Reads one request from the bytes of a connection as they arrive, within fixed caps.
class HttpParser {
public:
    enum class State { Reading, Complete, Bad };

    /// Takes more bytes, and says how far the request has come.
    State add(std::string_view bytes);
    State state() const { return m_state; }

    /// Once the head has been read. A client that asked must hear "100 Continue" before it sends the body.
    bool awaitsContinue() const { return m_awaitsContinue && m_body.empty() && m_state == State::Reading; }
    /// Known once the request line has been read, even if the rest is bad.
    const std::optional<HttpRequest>& request() const { return m_request; }

    static constexpr std::size_t kMaxHeadBytes = 8192;
    static constexpr std::size_t kMaxBodyBytes = 8192;

private:
    State readHead();
    State readBody();
    State bad() { return m_state = State::Bad; }

    State m_state = State::Reading;
    std::string m_head;
    std::string m_body;
    std::optional<HttpRequest> m_request;
    std::optional<std::size_t> m_bodyLength;
    std::string m_query;
    bool m_awaitsContinue = false;
};

}  // namespace ozm::local
