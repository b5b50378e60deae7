// Fifty players on one ozm-server for minutes, among neighbours who stall, drop, replay and babble. Then the
// books: each club must hold what its own requests did, nothing lost and nothing paid twice. It prints the
// requests a second, the slowest answers and the server's memory beside their targets, and fails only on the
// books. `bench-soak --seconds 60` is the short run of ./check.

#include <fmt/core.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "localserver/LocalServer.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/HttpServer.hpp"
#include "localserver/model/Rewards.hpp"
#include "protocol/columns/MatchColumns.hpp"
#include "protocol/columns/SocialColumns.hpp"
#include "wireclient/RawConnection.hpp"
#include "wireclient/ServerProcess.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm::local {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using enum eOzmMessage;

constexpr int kPlayers = 50;
constexpr int kNeighbours = 12;
/// A bound on the run besides its time.
constexpr int kMostRequestsEach = 100'000;
constexpr int kScoutPack = 10000;
constexpr int kFirstArcadeStage = 1000;
constexpr int kStartingSP = 5'000'000;
/// Opens the chat.
constexpr int kLevel = 10;
constexpr double kMemorySampleSeconds = 2;

/// What a club holds, as far as the soak keeps books.
struct Books {
    long long sp = 0;
    long long gp = 0;
    std::size_t cards = 0;

    bool operator==(const Books&) const = default;
};

Books booksOf(WireClient& client) {
    const Received info = client.send(MyClubInfo);
    return {info.integer(ClubColumn::SP), info.integer(ClubColumn::GP),
            client.send(MyPlayerList).rows<eOzmMSGPlayer>().size()};
}

std::string playerAddress(int i) {
    return fmt::format("127.0.2.{}", i + 1);
}

std::string neighbourAddress(int i) {
    return fmt::format("127.0.3.{}", i + 1);
}

/// Forms that went over the wire, for the neighbours to replay.
class Overheard {
public:
    void add(std::string request) {
        const std::scoped_lock lock(m_mutex);
        m_requests[m_next++ % m_requests.size()] = std::move(request);
    }
    std::string any(std::mt19937& random) {
        const std::scoped_lock lock(m_mutex);
        return m_requests[random() % m_requests.size()];
    }

private:
    std::mutex m_mutex;
    std::array<std::string, 256> m_requests;
    std::size_t m_next = 0;
};

struct Shared {
    Clock::time_point end;
    std::atomic<bool> isOver = false;
    Overheard overheard;
    int scoutPackPrice = 0;
};

/// One player of the game, speaking the protocol from an address of its own, keeping the books of its club.
class Player {
public:
    Player(WireClient client, Shared& shared, unsigned seed)
        : m_client(std::move(client)), m_shared(shared), m_random(seed) {
        books = booksOf(m_client);
    }

    void play() {
        for (int turn = 0; turn < kMostRequestsEach && !m_shared.isOver; ++turn) {
            switch (turn % 5) {
                case 0: buy(); break;
                case 1: chat(); break;
                case 2: claim(); break;
                case 3: playAMatch(); break;
                default: timed([&] { return m_client.send(HomeInfo); }); break;
            }
        }
    }

    Books books;
    std::vector<double> milliseconds;
    int failures = 0;

private:
    Received timed(const std::function<Received()>& request) {
        const auto start = Clock::now();
        try {
            Received reply = request();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            return reply;
        } catch (const std::exception&) {
            ++failures;
            return {};
        }
    }

    /// An action as the game sends it, and now and then a connection lost after the request went out:
    /// then the same form again, whose answer is that of the one action.
    Received act(eOzmMessage message, const Data& data) {
        const Form form = m_client.form(message, WireClient::json(data));
        const std::string request = m_client.request(scriptName(message), form);
        m_shared.overheard.add(request);
        if (m_random() % 4 == 0) {
            try {
                RawConnection lost(m_client.host, m_client.port, m_client.source);
                lost.send(request);
                lost.receiveAll(std::chrono::milliseconds(m_random() % 3));
                lost.drop();
            } catch (const std::exception&) {
            }
        }
        return timed([&] { return m_client.post(scriptName(message), form); });
    }

    void buy() {
        const Received reply = act(BuyPlayerCard, {{"ItemID", kScoutPack}, {"ItemCount", 1}});
        if (reply != kOk) return;
        books.sp -= m_shared.scoutPackPrice;
        books.cards += reply.rows<eOzmMSGPlayer>().size();
    }

    void claim() {
        const Received list = timed([&] { return m_client.send(MailList, {{"Reverse", 0}}); });
        if (list != kOk) return;
        for (const auto& mail : list.rows<eOzmMSGMail>()) {
            const int item = mail[eOzmMSGMail::ItemID].integer();
            if (item != kItemSP && item != kItemGP) continue;
            if (act(ReceiveMail, {{"MailID", mail[eOzmMSGMail::ID].integer()}}) != kOk) continue;
            (item == kItemSP ? books.sp : books.gp) += mail[eOzmMSGMail::ItemCount].integer();
        }
    }

    void chat() {
        timed([&] {
            return m_client.send(SendChat, {{"ChannelID", 1},
                                            {"ChatType", 0},
                                            {"SendUserName", "Somebody"},
                                            {"SendClubBadge", 1},
                                            {"ReceiveUserName", ""},
                                            {"ChatMsg", "Anyone for a friendly?"}});
        });
        timed([&] { return m_client.send(ChatList, {{"PrevChatID", 1}, {"ChannelID", 1}}); });
    }

    /// A lost match, which pays nothing.
    void playAMatch() {
        const Data match{{"MatchType", 0}, {"MatchClubID", kFirstArcadeStage}};
        const Received start = timed([&] { return m_client.send(MatchStart, match); });
        if (start != kOk) return;
        Data result{{"MatchResultID", start.integer(eOzmMSGMatchResult::ID)}};
        result.insert(result.end(), match.begin(), match.end());
        result.insert(result.end(), {{"HomeScore", 0}, {"AwayScore", 3}});
        act(MatchResult, result);
    }

    WireClient m_client;
    Shared& m_shared;
    std::mt19937 m_random;
};

/// Someone on the network who means no good: each turn a stall, a dropped connection, a replayed form or
/// garbage, from an address of its own.
void beAHostileNeighbour(int port, const std::string& address, Shared& shared, unsigned seed) {
    std::mt19937 random(seed);
    for (int turn = 0; turn < kMostRequestsEach && !shared.isOver; ++turn) {
        try {
            RawConnection connection("127.0.0.1", port, address);
            const std::string request = shared.overheard.any(random);
            switch (turn % 4) {
                case 0:
                    connection.send(request.substr(0, request.size() / 2));
                    connection.isClosedWithin(HttpServer::kRequestDeadline + 1s);
                    break;
                case 1:
                    connection.send(request);
                    connection.drop();
                    break;
                case 2:
                    connection.send(request);
                    connection.receiveAll(5s);
                    break;
                default: {
                    std::string garbage(random() % 3000, '\0');
                    for (char& byte : garbage) byte = static_cast<char>(random());
                    connection.send((turn / 4) % 2 ? garbage : request.substr(0, 40) + garbage);
                    connection.receiveAll(HttpServer::kRequestDeadline + 1s);
                    break;
                }
            }
        } catch (const std::exception&) {
        }
    }
}

/// Founds the players' clubs, each from its own address, on the folder that the server will then serve.
std::vector<WireClient> foundClubs(const std::filesystem::path& folder, Shared& shared) {
    LocalServer founding({.dataFolder = folder});
    founding.edit([&](World& world) {
        const sDataItem& pack = world.tables.GetItem(kScoutPack);
        shared.scoutPackPrice = ShopRules::totalPrice(pack, pack.szKeyPay, 1, 0);
    });
    std::vector<WireClient> clients;
    for (int i = 0; i < kPlayers; ++i) {
        WireClient& client = clients.emplace_back(founding.port(), playerAddress(i));
        client.enter(fmt::format("Soak {}", i));
        founding.setLevel(client.clubId, kLevel);
        founding.give(client.clubId, kItemSP, kStartingSP);
    }
    return clients;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<long>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

int soak(int seconds) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("ozm-soak-{}", getpid());
    Shared shared;
    std::vector<WireClient> clients = foundClubs(folder, shared);
    ServerProcess server(fmt::format("--port 0 --data '{}'", folder.string()));

    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
        clients[i].port = server.port;
        players.emplace_back(clients[i], shared, i + 1);
    }
    const std::vector<Books> opening = [&] {
        std::vector<Books> books;
        for (const Player& player : players) books.push_back(player.books);
        return books;
    }();

    std::vector<double> memory{server.residentMegabytes()};
    const auto start = Clock::now();
    shared.end = start + std::chrono::seconds(seconds);
    {
        std::vector<std::jthread> threads;
        for (Player& player : players) threads.emplace_back([&player] { player.play(); });
        for (int i = 0; i < kNeighbours; ++i) {
            threads.emplace_back(
                [&, i] { beAHostileNeighbour(server.port, neighbourAddress(i), shared, 100 + i); });
        }
        while (Clock::now() < shared.end) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kMemorySampleSeconds));
            memory.push_back(server.residentMegabytes());
        }
        shared.isOver = true;
    }
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> times;
    int failures = 0;
    int disagreeing = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        times.insert(times.end(), players[i].milliseconds.begin(), players[i].milliseconds.end());
        failures += players[i].failures;
        const Books held = booksOf(clients[i]);
        if (held == players[i].books) continue;
        ++disagreeing;
        std::cout << fmt::format(
            "Club {}: holds {} SP, {} GP, {} cards; its requests did {} SP, {} GP, {} cards\n",
            clients[i].clubId, held.sp, held.gp, held.cards, players[i].books.sp, players[i].books.gp,
            players[i].books.cards);
    }
    long long bought = 0;
    for (std::size_t i = 0; i < players.size(); ++i) bought += players[i].books.cards - opening[i].cards;
    server.stop();
    std::filesystem::remove_all(folder);

    auto& targets = bench::targets();
    targets.heading(
        fmt::format("ozm-server for {} s: {} players, {} hostile neighbours, {} requests, {} cards bought",
                    seconds, kPlayers, kNeighbours, times.size(), bought));
    targets.atLeast("players' requests a second", static_cast<double>(times.size()) / spent, 200);
    targets.atMost("99th percentile of an answer, ms", percentile(times, 0.99), 300);
    targets.none("players' requests that got no answer", failures);
    targets.atMost("server's memory at the start, MB", memory.front(), 100);
    targets.atMost("server's memory at the end, MB", memory.back(), 100);
    targets.atMost("growth of the server's memory in the second half, MB", bench::peakGrowth(memory), 5);
    targets.none("clubs whose currencies or cards disagree with their requests", disagreeing);
    targets.printMisses();
    return disagreeing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ozm::local

int main(int argc, char** argv) {
    int seconds = 300;
    CLI::App commandLine("Fifty players and hostile neighbours on one server, and then the books.");
    commandLine.add_option("--seconds", seconds, "How long it runs")->check(CLI::Range(5, 3600));
    CLI11_PARSE(commandLine, argc, argv);
    return ozm::local::soak(seconds);
}
