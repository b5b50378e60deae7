#include "localserver/core/HttpServer.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include "localserver/core/Dispatcher.hpp"
#include "platform/base/Resources.hpp"

namespace ozm::local {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBasePath = "/TQRX/";
constexpr const char* kJson = "application/json";
constexpr std::size_t kMaxBodyBytes = 8192;
constexpr std::size_t kWorkerThreads = 4;
constexpr int kHttpOk = 200;

std::string scriptOf(const httplib::Request& request) {
    const std::string_view base = kBasePath;
    return request.path.starts_with(base) ? request.path.substr(base.size()) : "";
}

/// The client posts for ever after an HTTP error, so even an oversized body gets an envelope.
void answerHttpError(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST") return;
    response.status = kHttpOk;
    response.set_content(Dispatcher::unreadable(scriptOf(request)), kJson);
}

}  // namespace

HttpServer::HttpServer(int port) : m_server(std::make_unique<httplib::Server>()) {
    // The library's own options would let a second server share the port unnoticed.
    m_server->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = socket;
    });
    m_server->set_tcp_nodelay(true);

    m_port = port == 0 ? m_server->bind_to_any_port(kHost) : m_server->bind_to_port(kHost, port) ? port : -1;
    if (m_port <= 0) throw std::runtime_error(fmt::format("Port {} is in use or not allowed.", port));
    listen(m_socket, SOMAXCONN);  // The library lets only five connections wait.
}

HttpServer::~HttpServer() {
    stop();
    if (!m_dispatcher) close(m_socket);  // The library closes it only once it has served.
}

void HttpServer::start(Dispatcher& dispatcher, std::function<std::unique_lock<std::mutex>()> takeTurn) {
    m_dispatcher = &dispatcher;
    m_takeTurn = std::move(takeTurn);

    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    m_server->set_keep_alive_max_count(1);  // An idle connection would hold a thread, and delay stopping.
    m_server->set_payload_max_length(kMaxBodyBytes);
    m_server->set_mount_point(kBasePath, Resources::path("pages").string() + "/");
    m_server->set_error_handler(httplib::Server::Handler(answerHttpError));
    m_server->Post(fmt::format(R"({}\w{{1,64}}\.php)", kBasePath),
                   httplib::Server::Handler(std::bind_front(&HttpServer::post, this)));

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();  // Until then, stop() would be ignored.
}

void HttpServer::stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

std::string HttpServer::baseUrl() const {
    return fmt::format("http://{}:{}{}", kHost, m_port, kBasePath);
}

void HttpServer::post(const httplib::Request& request, httplib::Response& response) {
    const Request posted{
        scriptOf(request), {request.params.begin(), request.params.end()}, request.remote_addr};
    Answer answer;
    {
        const auto turn = m_takeTurn();
        answer = m_dispatcher->answer(posted);
    }
    if (!answer.awaitsDelivery) return response.set_content(answer.body, kJson);

    // Written and noted in one turn, so that the client's next request cannot come in between.
    response.set_content_provider(
        answer.body.size(), kJson, [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
            const auto turn = m_takeTurn();
            const bool written = sink.is_writable() && sink.write(answer.body.data(), answer.body.size());
            if (written) m_dispatcher->delivered(*answer.awaitsDelivery);
            return written;
        });
}

}  // namespace ozm::local
