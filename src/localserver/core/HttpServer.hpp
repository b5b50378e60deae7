#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ozm::local {

class Dispatcher;

/// The server's door: scripts by POST and the web view's pages by GET. Whoever reaches it may be hostile,
/// so a request must arrive whole and soon, within caps, and nobody holds a thread that others need.
class HttpServer {
public:
    /// Connections of one address at once; more are closed as they come.
    static constexpr int kConnectionsPerAddress = 32;
    static constexpr int kConnections = 512;
    /// From the connection to the last byte of the request, and from the answer to its last byte.
    static constexpr std::chrono::milliseconds kRequestDeadline{2000};
    static constexpr std::chrono::milliseconds kReplyDeadline{10000};

    /// Binds a numeric IPv4 or IPv6 address and the port, or any free port for 0. Throws, in words for the
    /// player, when either cannot be had.
    HttpServer(const std::string& address, int port);
    ~HttpServer();

    /// Serves on threads of its own until `stop`. `takeTurn` is held around each use of the dispatcher.
    void start(Dispatcher& dispatcher, std::function<std::unique_lock<std::mutex>()> takeTurn);
    /// Finishes the requests in hand.
    void stop();

    int port() const { return m_port; }
    std::string baseUrl() const;

    struct Connection;

private:
    using ConnectionPtr = std::unique_ptr<Connection>;
    enum class Next { Wait, Close, Answer };

    void watch();
    void accept(std::vector<ConnectionPtr>& connections);
    /// Reads or writes what the connection has ready.
    Next moveOn(Connection& connection);
    Next written(Connection& connection);
    void work();
    void answer(Connection& connection);
    void hand(ConnectionPtr connection);
    void wake();
    void release(const std::string& address);

    std::string m_address;
    int m_listener = -1;
    int m_port = 0;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;

    Dispatcher* m_dispatcher = nullptr;
    std::function<std::unique_lock<std::mutex>()> m_takeTurn;

    std::mutex m_mutex;
    std::condition_variable m_workToDo;
    bool m_stopping = false;
    /// Whole requests, for the worker.
    std::deque<ConnectionPtr> m_requests;
    /// Answers that did not go out at once, for the door.
    std::vector<ConnectionPtr> m_handedBack;
    std::map<std::string, int> m_openByAddress;
    int m_open = 0;

    std::thread m_door;
    /// One, since the dispatcher answers one request at a time anyway: so requests are answered in the order
    /// that they arrived whole, and a form that a client sent again never overtakes the one that it repeats.
    std::thread m_worker;
};

}  // namespace ozm::local
