/*
 * Wraps one blocking IPv4 TCP socket, connected on construction and owned through m_fd, where -1
 * means there is none. Reading goes on until the other side closes, under a single deadline, and
 * the check for a closed connection is built on that reading, so it uses up whatever arrives.
 */
#include "wireclient/RawConnection.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace ozm::local {
namespace {

using Clock = std::chrono::steady_clock;

// Takes numeric addresses only and looks up no names, so "localhost" throws.
sockaddr_in addressOf(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error(host + " is not an IPv4 address");
    return address;
}

}  // namespace

RawConnection::RawConnection(const std::string& host, int port, const std::string& source)
    : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    // Sends small pieces at once instead of holding them back to be merged, so the caller decides
    // the timing.
    setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (!source.empty()) {
        // Port 0 lets the system pick a free one; binding has to come before connect.
        const sockaddr_in from = addressOf(source, 0);
        if (bind(m_fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
            close(m_fd);
            throw std::runtime_error("cannot send from " + source);
        }
    }
    const sockaddr_in to = addressOf(host, port);
    if (connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        // A destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(m_fd);
        throw std::runtime_error("nobody answers at " + host + ":" + std::to_string(port));
    }
}

RawConnection::~RawConnection() {
    if (m_fd >= 0) close(m_fd);
}

// Leaves -1 behind, so that only the new owner closes the descriptor.
RawConnection::RawConnection(RawConnection&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

bool RawConnection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error result; otherwise SIGPIPE would end the process.
        const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::string> RawConnection::receiveAll(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    std::string received;
    while (true) {
        // Worked out afresh from a fixed deadline, so a server that trickles bytes cannot stretch
        // the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd polled{m_fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&polled, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char bytes[4096];
        const ssize_t count = recv(m_fd, bytes, sizeof bytes, 0);
        // A close (0) and a reset (negative) both end the reading with what has come so far. An
        // empty string thus means closed without a word, and nullopt means still open.
        if (count <= 0) return received;
        received.append(bytes, static_cast<std::size_t>(count));
    }
}

bool RawConnection::isClosedWithin(std::chrono::milliseconds patience) {
    return receiveAll(patience).has_value();
}

void RawConnection::drop() {
    // Lingering for zero seconds makes close send a reset instead of the usual orderly end.
    const linger abortive{1, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    close(std::exchange(m_fd, -1));
}

}  // namespace ozm::local
