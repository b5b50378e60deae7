#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ozm::local {

/// A TCP connection that sends what it is told, when it is told, as a hostile or a broken client would.
class RawConnection {
public:
    /// From `source`, an address of this computer, unless it is empty. Throws when nobody answers.
    RawConnection(const std::string& host, int port, const std::string& source = "");
    ~RawConnection();
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&&) = delete;

    /// Says whether all of it went out.
    bool send(std::string_view bytes);
    /// Everything that comes until the server closes, or nothing if it is still open after `patience`.
    std::optional<std::string> receiveAll(std::chrono::milliseconds patience);
    /// Whether the server has closed the connection, or reset it, by `patience`.
    bool isClosedWithin(std::chrono::milliseconds patience);
    /// Closes at once, unread bytes and all.
    void drop();

private:
    int m_fd = -1;
};

}  // namespace ozm::local
