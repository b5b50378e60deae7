#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace ozm::local {

class Dispatcher;

/// The server's door: scripts by POST and the web view's pages by GET, on 127.0.0.1 only.
class HttpServer {
public:
    /// Takes the port, or any free one for 0. Throws when it is in use.
    explicit HttpServer(int port);
    ~HttpServer();

    /// Serves on threads of its own until `stop`. `takeTurn` is held around each use of the dispatcher.
    void start(Dispatcher& dispatcher, std::function<std::unique_lock<std::mutex>()> takeTurn);
    /// Finishes the requests in hand.
    void stop();

    int port() const { return m_port; }
    std::string baseUrl() const;

private:
    void post(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> m_server;
    Dispatcher* m_dispatcher = nullptr;
    std::function<std::unique_lock<std::mutex>()> m_takeTurn;
    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace ozm::local
