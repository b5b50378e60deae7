// A reply as the whole game takes it. The input is the body of a reply; the game, started on a server
// that answers nothing by itself, takes it as the answer to its latest request and runs the steps of that
// reply's message: records into the club copy, lists into screens and popups, follow-up requests.

#include "Sandbox.hpp"
#include "app/Game.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm::fuzz {
namespace {

constexpr int kFramesPerReply = 3;
/// A plain request that needs no log-in, to have something to answer.
constexpr int kClub = 7;

/// Keeps every post unanswered until the input answers it.
class Network : public HttpClient {
public:
    HttpRequestPtr post(const std::string&, const HttpForm&) override {
        latest = std::make_shared<HttpRequest>();
        return latest;
    }
    HttpRequestPtr get(const std::string& url, std::size_t) override {
        return std::make_shared<HttpRequest>(HttpRequest{.result = HttpResult::ConnectionError, .url = url});
    }

    std::shared_ptr<HttpRequest> latest;
};

struct Client {
    Client()
        : game({.dataFolder = sandbox.folder, .serverUrl = "http://127.0.0.1:9/TQRX/", .skipsOpening = true},
               {}) {
        game.stage().scene().provide<HttpClient>(network);
        step(kFramesPerReply);
    }

    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) game.stage().step();
    }

    /// Answers the latest request, after sending one if none waits. False when the game sends none: after
    /// a notice of the server's, the request that it answered waits for ever.
    bool answer(std::string_view body) {
        if (!network->latest || network->latest->isDone()) {
            OzmWebServer::inst().RequestMyClubTotalData(kClub);
            step(1);  // The queue posts in its frame.
        }
        if (!network->latest || network->latest->isDone()) return false;
        network->latest->body = body;
        network->latest->status = 200;
        network->latest->contentType = "application/json";
        network->latest->result = HttpResult::Success;
        step(kFramesPerReply);
        return true;
    }

    Sandbox sandbox;
    std::shared_ptr<Network> network = std::make_shared<Network>();
    Game game;
};

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::optional<ozm::fuzz::Client> client;
    if (!client) client.emplace();
    if (client->answer(ozm::fuzz::textOf(data, size))) return 0;
    client.reset();  // The game is started again, as a player would.
    client.emplace();
    if (!client->answer(ozm::fuzz::textOf(data, size))) std::abort();
    return 0;
}
