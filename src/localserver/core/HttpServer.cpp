/*
 * Serves one request per connection with two threads that pass each Connection on by its
 * `unique_ptr`. The door, `watch`, accepts and reads without blocking and queues complete requests
 * in `m_requests`; the worker, `work`, answers them and gives back through `m_handedBack` what the
 * socket did not take at once. `m_mutex` guards both queues, the stop flag and the connection
 * counts, while the lock from `m_takeTurn` covers calls to the Dispatcher object. As a
 * Connection's destructor locks `m_mutex`, none may be destroyed while that mutex is held.
 */
#include "localserver/core/HttpServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>

#include "localserver/core/Dispatcher.hpp"
#include "localserver/core/HttpParser.hpp"
#include "platform/base/Resources.hpp"

namespace ozm::local {
namespace {

using Clock = std::chrono::steady_clock;

// `baseUrl` ends in this and `scriptOf` strips it, so the URL handed out and the paths accepted
// change together.
constexpr std::string_view kBasePath = "/TQRX/";
constexpr const char* kJson = "application/json";
constexpr const char* kPagesFolder = "pages";
constexpr std::size_t kReadSize = 4096;
/// The longest that the door sleeps with nothing to do, so that it sees deadlines and stops in time.
constexpr std::chrono::milliseconds kLongestSleep{500};

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The values are the codes themselves, as `reply` prints them into the status line.
enum class Status { Ok = 200, BadRequest = 400, NotFound = 404, MethodNotAllowed = 405 };

std::string_view reasonOf(Status status) {
    switch (status) {
        case Status::Ok: return "OK";
        case Status::BadRequest: return "Bad Request";
        case Status::NotFound: return "Not Found";
        case Status::MethodNotAllowed: return "Method Not Allowed";
    }
    return "";
}

// The length is counted in bytes, and the connection is announced as closing because it carries a
// single request.
std::string reply(Status status, std::string_view type, std::string_view body) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        static_cast<int>(status), reasonOf(status), type, body.size(), body);
}

// `/TQRX/a` gives `a`; a path outside the base gives an empty script.
std::string scriptOf(const std::string& path) {
    return path.starts_with(kBasePath) ? path.substr(kBasePath.size()) : "";
}

/// The client posts for ever after an HTTP error, so even a request that cannot be read gets an envelope.
std::string refusal(const HttpParser& parser) {
    // The parser has a request as soon as the request line was readable. Without one, or for
    // another method than POST, there is no script to answer for, and a plain 400 goes out.
    const auto& request = parser.request();
    if (!request || request->method != "POST") return reply(Status::BadRequest, "text/plain", "");
    return reply(Status::Ok, kJson, Dispatcher::unreadable(scriptOf(request->path)));
}

std::string_view contentTypeOf(std::string_view name) {
    if (name.ends_with(".html")) return "text/html; charset=utf-8";
    if (name.ends_with(".css")) return "text/css; charset=utf-8";
    if (name.ends_with(".png")) return "image/png";
    return "application/octet-stream";
}

/// Only the files that ship in the folder of pages, and nothing that a path could reach beside them.
std::string page(const std::string& path) {
    const std::string name = std::string(kPagesFolder) + "/" + scriptOf(path);
    const std::vector<std::string> pages = Resources::list(kPagesFolder);
    // The search needs the list in sorted order. It compares whole names, so `pages/../x` matches
    // no entry and is not read.
    const std::optional<std::string> content =
        std::ranges::binary_search(pages, name) ? Resources::read(name) : std::nullopt;
    if (!content) return reply(Status::NotFound, "text/plain", "");
    return reply(Status::Ok, contentTypeOf(name), *content);
}

// This text is the key of the connection counts and also the address that the Dispatcher checks
// logins and throttles by, so one client has to give the same text each time.
std::string numericAddress(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
    } else {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    }
    return text;
}

std::string whyNotListening(int error, const std::string& address, int port) {
    switch (error) {
        case EADDRNOTAVAIL: return fmt::format("{} is not an address of this computer.", address);
        case EADDRINUSE:
        case EACCES: return fmt::format("Port {} is in use or not allowed.", port);
        // Such as a link-local address without its interface, or an IPv4 address written as IPv6.
        default: return fmt::format("Cannot listen on {}: {}.", address, std::strerror(error));
    }
}

// Returns a non-blocking listener that the caller has to close, or throws with a message that says
// why not. Only the first address found is tried.
int listenOn(const std::string& address, int port) {
    addrinfo hints{};
    // Numeric only, so that no name look-up can delay the start.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        throw std::runtime_error(fmt::format("{} is not a numeric address, such as 192.168.1.20.", address));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> info(found, freeaddrinfo);

    // The listener must not block: `accept` takes connections until there are none left, and would
    // otherwise hang the door there.
    const int listener = socket(info->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) throw std::runtime_error("Cannot open a socket.");
    const int yes = 1;
    // Lets a restarted server bind its port while old connections on it are still timing out.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // An IPv6 listener then takes no IPv4 clients, whose addresses would otherwise show up in
    // their IPv6-mapped form.
    if (info->ai_family == AF_INET6) setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
    if (bind(listener, info->ai_addr, info->ai_addrlen) != 0 || ::listen(listener, SOMAXCONN) != 0) {
        // Kept before `close`, which may overwrite it.
        const int error = errno;
        close(listener);
        throw std::runtime_error(whyNotListening(error, address, port));
    }
    return listener;
}

// Asked for port 0, the system picks a free one, and this is how the server learns which.
int portOf(int listener) {
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    return ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(bound).sin_port);
}

}  // namespace

/// One request and its answer. Whoever holds it owns the socket.
struct HttpServer::Connection {
    enum class Phase {
        Reading,
        Writing,
        /// After the answer to a request that could not be read, the rest of it, so that the client does
        /// not lose the answer to a reset.
        Draining,
    };

    // The deadline counts from the accept and does not move as bytes arrive, so a client that
    // sends one byte at a time gains no time.
    Connection(HttpServer& server, int socket, std::string peer)
        : owner(server), fd(socket), address(std::move(peer)), deadline(Clock::now() + kRequestDeadline) {}
    // Gives the connection's place back under the owner's mutex. The caller must not hold that
    // mutex, or the thread would wait for itself, and the server has to outlive the connection.
    ~Connection() {
        close(fd);
        owner.release(address);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Writes what the socket takes now, and says whether all of it has gone; a broken connection throws.
    bool write() {
        // `written` survives between calls: if the socket takes 4000 of 10000 bytes, this returns
        // false and the next call goes on at 4000. MSG_NOSIGNAL turns a vanished client into an
        // error code, where SIGPIPE would end the process.
        while (written < answer.size()) {
            const ssize_t sent = send(fd, answer.data() + written, answer.size() - written, MSG_NOSIGNAL);
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
            if (sent <= 0) throw std::system_error(errno, std::generic_category());
            written += static_cast<std::size_t>(sent);
        }
        return true;
    }

    /// Reads what has come, and says whether the client has closed its side.
    bool read(const std::function<void(std::string_view)>& take) {
        char bytes[kReadSize];
        // Reads until the socket is empty. A receive error other than that counts as closed too,
        // since nothing more can come.
        while (true) {
            const ssize_t received = recv(fd, bytes, sizeof bytes, 0);
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
            if (received <= 0) return true;
            take({bytes, static_cast<std::size_t>(received)});
        }
    }

    // Starts a fresh deadline, as the time spent waiting for the worker should not count against
    // the client's reading.
    void setAnswer(std::string text) {
        answer = std::move(text);
        phase = Phase::Writing;
        deadline = Clock::now() + kReplyDeadline;
    }

    void drain() {
        // Ends only the sending side: the client sees that the answer is whole, while its
        // remaining bytes can still be read and dropped.
        shutdown(fd, SHUT_WR);
        phase = Phase::Draining;
        deadline = Clock::now() + kRequestDeadline;
    }

    HttpServer& owner;
    const int fd;
    const std::string address;
    Phase phase = Phase::Reading;
    Clock::time_point deadline;
    HttpParser parser;
    bool isToldToContinue = false;
    std::string answer;
    std::size_t written = 0;
    /// The log-in whose delivery to note once the answer is out.
    std::optional<int> awaitsDelivery;
};

// `m_port` is read from `m_listener`, so the listener has to be declared, and thus initialised,
// before it.
HttpServer::HttpServer(const std::string& address, int port)
    : m_address(address), m_listener(listenOn(address, port)), m_port(portOf(m_listener)) {
    int ends[2];
    // The pipe lets other threads interrupt the door's `poll`. It does not block, so `wake` cannot
    // hang on a full pipe, and emptying it stops when nothing is left.
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("Cannot open a pipe.");
    m_wakeRead = ends[0];
    m_wakeWrite = ends[1];
}

HttpServer::~HttpServer() {
    // Both threads must have ended before their descriptors are closed.
    stop();
    for (const int fd : {m_listener, m_wakeRead, m_wakeWrite}) close(fd);
}

// The dispatcher is kept by address and has to live until `stop` returns. Both members are set
// before the threads that use them exist.
void HttpServer::start(Dispatcher& dispatcher, std::function<std::unique_lock<std::mutex>()> takeTurn) {
    m_dispatcher = &dispatcher;
    m_takeTurn = std::move(takeTurn);
    m_door = std::thread([this] { watch(); });
    m_worker = std::thread([this] { work(); });
}

// Does nothing if the server was not started or has already been stopped, so the destructor may
// call it again. The caller must not hold the lock that `takeTurn` gives, as a thread being joined
// may be waiting for it.
void HttpServer::stop() {
    if (!m_door.joinable()) return;
    {
        // Setting the flag under the mutex keeps the worker from checking it, missing the
        // notification and then sleeping on.
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_workToDo.notify_all();
    wake();
    m_door.join();
    m_worker.join();

    // The queues are emptied into locals, which are destroyed after the lock is gone; clearing
    // them under it would have each destructor wait for the mutex already held.
    std::deque<ConnectionPtr> unanswered;
    std::vector<ConnectionPtr> unwritten;
    {
        const std::scoped_lock lock(m_mutex);
        unanswered.swap(m_requests);
        unwritten.swap(m_handedBack);
    }
}

std::string HttpServer::baseUrl() const {
    const bool isIpv6 = m_address.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + m_address + "]" : m_address;
    return fmt::format("http://{}:{}{}", host, m_port, kBasePath);
}

/// The door: takes connections, reads their requests and writes the answers that did not go out at once,
/// all without blocking, and cuts whatever misses its deadline.
void HttpServer::watch() {
    std::vector<ConnectionPtr> connections;
    std::vector<pollfd> polled;
    while (true) {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_stopping) return;
            // Adopted before the poll list is built, so that a connection given back is watched in
            // this same round.
            std::ranges::move(m_handedBack, std::back_inserter(connections));
            m_handedBack.clear();
        }
        Clock::time_point wakeAt = Clock::now() + kLongestSleep;
        // The pipe is entry 0 and the listener entry 1, so connection `i` is entry `i + 2`. The
        // loop below relies on this, and so nothing may leave `connections` until it is over.
        polled.assign({{m_wakeRead, POLLIN, 0}, {m_listener, POLLIN, 0}});
        for (const ConnectionPtr& connection : connections) {
            const bool isWriting = connection->phase == Connection::Phase::Writing;
            polled.push_back({connection->fd, short(isWriting ? POLLOUT : POLLIN), 0});
            wakeAt = std::min(wakeAt, connection->deadline);
        }
        // Rounded up, since 0.4 ms left would otherwise become a wait of 0 and the door would spin
        // until the deadline. A deadline already past is raised to 0, as `poll` takes a negative
        // wait as endless.
        const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now());
        poll(polled.data(), polled.size(), static_cast<int>(std::max<long>(sleep.count(), 0)));

        char drained[64];
        // Bytes left in the pipe would make every later `poll` return at once. A connection given
        // back is queued before its byte is written, so the next round finds it.
        while (read(m_wakeRead, drained, sizeof drained) > 0) {
        }
        // Counted before `accept` appends new connections, which have no entry in `polled` yet.
        const std::size_t watched = connections.size();
        if (polled[1].revents & POLLIN) accept(connections);

        const Clock::time_point now = Clock::now();
        for (std::size_t i = 0; i < watched; ++i) {
            ConnectionPtr& connection = connections[i];
            // The deadline comes first, so a client that keeps sending is cut all the same.
            const Next next = now >= connection->deadline ? Next::Close
                              : polled[i + 2].revents     ? moveOn(*connection)
                                                          : Next::Wait;
            if (next == Next::Close) connection.reset();
            if (next == Next::Answer) {
                const std::scoped_lock lock(m_mutex);
                // From here the worker owns the connection. The null left behind is erased after
                // the loop, like that of a closed one.
                m_requests.push_back(std::move(connection));
                m_workToDo.notify_one();
            }
        }
        std::erase(connections, nullptr);
    }
}

// Takes what is waiting until `accept4` has nothing more or fails; the next `poll` reports any
// connection that is left. One over a limit is closed without an answer.
void HttpServer::accept(std::vector<ConnectionPtr>& connections) {
    while (true) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int fd =
            accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;

        const std::string address = numericAddress(peer);
        {
            const std::scoped_lock lock(m_mutex);
            int& ofAddress = m_openByAddress[address];
            if (m_open >= kConnections || ofAddress >= kConnectionsPerAddress) {
                // Looking the address up has created its entry, which must not stay behind for an
                // address without connections.
                if (ofAddress == 0) m_openByAddress.erase(address);
                close(fd);
                continue;
            }
            ++ofAddress;
            ++m_open;
        }
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // From now on the Connection's destructor closes the socket and undoes the two counts.
        connections.push_back(std::make_unique<Connection>(*this, fd, address));
    }
}

// Takes a ready connection one step further on the door's thread and says what `watch` should do
// with it. A broken socket surfaces as a `system_error` and closes the connection.
HttpServer::Next HttpServer::moveOn(Connection& connection) {
    using Phase = Connection::Phase;
    HttpParser& parser = connection.parser;
    try {
        switch (connection.phase) {
            case Phase::Draining: return connection.read([](std::string_view) {}) ? Next::Close : Next::Wait;
            case Phase::Writing: return connection.write() ? written(connection) : Next::Wait;
            case Phase::Reading: break;
        }
        const bool isClosed = connection.read([&](std::string_view bytes) { parser.add(bytes); });
        // The state is looked at before `isClosed`, so a client that shuts its sending side after
        // a whole request still gets its answer.
        switch (parser.state()) {
            case HttpParser::State::Complete: return Next::Answer;
            case HttpParser::State::Bad:
                connection.setAnswer(refusal(parser));
                return connection.write() ? written(connection) : Next::Wait;
            case HttpParser::State::Reading:
                if (isClosed) return Next::Close;
                // The wait for the body can take several rounds, and the flag keeps the interim
                // reply from going out in each of them.
                if (parser.awaitsContinue() && !connection.isToldToContinue) {
                    send(connection.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
                    connection.isToldToContinue = true;
                }
                return Next::Wait;
        }
    } catch (const std::system_error&) {
    }
    return Next::Close;
}

// Decides what follows a fully written answer. After a bad request the connection stays, draining,
// until the client closes or the deadline passes.
HttpServer::Next HttpServer::written(Connection& connection) {
    if (connection.parser.state() == HttpParser::State::Bad) {
        connection.drain();
        return Next::Wait;
    }
    if (connection.awaitsDelivery) {
        // Only an answer too long for the socket's buffer comes here, and its client could not have read it
        // whole before now.
        const auto turn = m_takeTurn();
        m_dispatcher->delivered(*connection.awaitsDelivery);
    }
    return Next::Close;
}

void HttpServer::work() {
    while (true) {
        // Declared outside the locked block, so that the connection is destroyed at the end of the
        // round with the mutex free. The mutex is also free while the request is answered, so the
        // door can go on queueing.
        ConnectionPtr connection;
        {
            std::unique_lock lock(m_mutex);
            m_workToDo.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
            if (m_stopping) return;
            connection = std::move(m_requests.front());
            m_requests.pop_front();
        }
        try {
            answer(*connection);
            // An answer sent whole closes the connection here, and the rest of a longer one is
            // left to the door, so a slow client does not hold up the worker.
            if (!connection->write()) hand(std::move(connection));
        } catch (const std::system_error&) {
            // The client has gone.
        }
    }
}

// Called for complete requests only, which is why the parser's request can be used unchecked.
// Pages and wrong methods are answered without taking a turn.
void HttpServer::answer(Connection& connection) {
    const HttpRequest& request = *connection.parser.request();
    if (request.method == "GET") return connection.setAnswer(page(request.path));
    if (request.method != "POST")
        return connection.setAnswer(reply(Status::MethodNotAllowed, "text/plain", ""));

    const Request posted{scriptOf(request.path), request.form, connection.address};
    // Held until this method returns. For most messages that is before `work` writes the answer,
    // so their sending does not keep the turn.
    const auto turn = m_takeTurn();
    const Answer answer = m_dispatcher->answer(posted);
    connection.setAnswer(reply(Status::Ok, kJson, answer.body));
    if (!answer.awaitsDelivery) return;

    // Written and noted in one turn, so that the client's next request cannot come in between.
    if (connection.write()) {
        m_dispatcher->delivered(*answer.awaitsDelivery);
    } else {
        connection.awaitsDelivery = answer.awaitsDelivery;
    }
}

// Queues first and wakes afterwards; the other way round the door could look, find nothing and go
// back to sleep.
void HttpServer::hand(ConnectionPtr connection) {
    {
        const std::scoped_lock lock(m_mutex);
        m_handedBack.push_back(std::move(connection));
    }
    wake();
}

void HttpServer::wake() {
    const char byte = 0;
    // A failed write can be ignored, since a full pipe already holds bytes that wake the door.
    [[maybe_unused]] const ssize_t ignored = write(m_wakeWrite, &byte, 1);
}

// Runs from the Connection's destructor on whichever thread drops it. Of two connections the first
// to go leaves a count of 1, and the second removes the entry, so the map holds just the addresses
// with open connections.
void HttpServer::release(const std::string& address) {
    const std::scoped_lock lock(m_mutex);
    --m_open;
    if (--m_openByAddress[address] == 0) m_openByAddress.erase(address);
}

}  // namespace ozm::local
