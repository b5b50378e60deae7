/*
 * Times a LocalServer that keeps its data in a temporary folder, asked over its port by WireClient
 * players. Each case builds its own ServerOnDisk, enters one or more clubs, prepares them through
 * the server object where needed, and then times requests alone. The exception is the first start,
 * where building the server is itself the work. The first case prints the heading under which the
 * figures of the later ones follow, so it has to stay first.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "localserver/LocalServer.hpp"
#include "localserver/core/Call.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm::local {
namespace {

constexpr eOzmMessage kWrite = eOzmMessage::AuctionInfo;  // The game never sends it.
/// Of one kind, for a figure that is the time of one.
constexpr int kRequests = 50;
constexpr int kFirstStarts = 5;
constexpr int kMonths = 14;

/// A server on a real file, so that every write waits for the disk.
struct ServerOnDisk {
    // Declared before the server, so it is destroyed after it: the files are removed when the
    // server has gone. The process id in the name keeps two simultaneous runs apart.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ozm-bench-" + std::to_string(getpid()));
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;

    // The handler added for kWrite changes the club by one SP, which gives the benchmark a small
    // request that has something to store.
    LocalServer server{{.dataFolder = folder.path, .extraFeatures = [](Features& features) {
                            features.action(kWrite, [](Call& call) { call.club.earn(Currency::SP, 1); });
                        }}};
};

void ServerWith50Clients(benchmark::State& state) {
    constexpr int kClients = 50;
    constexpr int kRequestsEach = 100;
    ServerOnDisk disk;
    // Each from an address of its own, as fifty players would be: the server limits the logins of one
    // address.
    std::vector<WireClient> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back(disk.server.port(), "127.0.2." + std::to_string(i + 1));
        clients.back().enter("Club " + std::to_string(i));
    }

    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        for (auto _ : state) {
            // The threads are joined when this vector goes at the end of the pass, so the clock
            // stops after the last reply. Each thread has one client to itself, and the clients'
            // vector no longer grows, so the references hold.
            std::vector<std::jthread> threads;
            for (WireClient& client : clients) {
                threads.emplace_back([&client] {
                    // Requests 0, 10, 20 and so on up to 90 write: 10 writes and 90 reads a client
                    // in each pass.
                    for (int i = 0; i < kRequestsEach; ++i)
                        client.send(i % 10 == 0 ? kWrite : eOzmMessage::MyClubInfo);
                });
            }
        }
    });
    // Two passes of 50 clients with 100 requests make 10,000 requests; in 8,000 ms that is 1,250 a
    // second.
    const double requests = static_cast<double>(state.iterations() * kClients * kRequestsEach);
    bench::targets().heading("the local server, on a real file");
    bench::targets().atLeast("requests a second, from 50 clients at once, one write in ten",
                             1000 * requests / spent, 1000);
}
BENCHMARK(ServerWith50Clients)->Iterations(2)->UseRealTime();

void ServerMyClubDataWith200Cards(benchmark::State& state) {
    ServerOnDisk disk;
    WireClient client(disk.server.port());
    client.enter("Collectors");
    disk.server.edit(client.clubId, [](Club& club) {
        // Counting on from the cards the club already has brings it to 200, and each added card
        // gets a licence from a different id.
        for (int id = static_cast<int>(club.cards().size()); id < 200; ++id) {
            club.add(newCard(club.world().tables, club.world().dice, OzmGlobal::makeLicense(4, id)));
        }
    });

    const Form form = client.form(eOzmMessage::MyClubData, "");
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        // The reply is taken as text and not parsed, unlike in ClubDataBench.cpp, so the two
        // figures together show what the game's side costs.
        for (auto _ : state) client.postForText("MyClubData.php", form);
    });
    bench::targets().atMost("MyClubData.php with 200 cards, answered only, ms", spent / state.iterations(),
                            5);
}
BENCHMARK(ServerMyClubDataWith200Cards)->Iterations(kRequests)->UseRealTime();

void ServerCupRanking(benchmark::State& state, eOzmMessage message, const Data& data) {
    ServerOnDisk disk;
    WireClient client(disk.server.port());
    client.enter("Onlookers");
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        for (auto _ : state) client.send(message, data);
    });
    bench::targets().atMost("ranking request " + scriptName(message) + ", ms", spent / state.iterations(),
                            20);
}
BENCHMARK_CAPTURE(ServerCupRanking, nations, eOzmMessage::ATeamInfo, {})
    ->Iterations(kRequests)
    ->UseRealTime();
BENCHMARK_CAPTURE(ServerCupRanking, map, eOzmMessage::InfinityInfo, {})->Iterations(kRequests)->UseRealTime();
BENCHMARK_CAPTURE(ServerCupRanking, overall, eOzmMessage::InfinityRankerList,
                  {{"RangeID", 0}, {"RankType", 1}})
    ->Iterations(kRequests)
    ->UseRealTime();
BENCHMARK_CAPTURE(ServerCupRanking, bracket, eOzmMessage::TournamentMatchResultList, {{"TournamentType", 1}})
    ->Iterations(kRequests)
    ->UseRealTime();

/// Each start is a first one, since the folder goes with the server.
void ServerFirstStart(benchmark::State& state) {
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        // The temporary is destroyed at the end of the statement, so the time also includes
        // stopping the server and deleting its folder.
        for (auto _ : state) ServerOnDisk();
    });
    bench::targets().atMost("first start, the world of clubs created, ms", spent / state.iterations(), 2000);
}
BENCHMARK(ServerFirstStart)->Iterations(kFirstStarts)->UseRealTime();

/// A club that plays in the league and in the world ranking.
WireClient competitor(LocalServer& server) {
    WireClient client(server.port());
    client.enter("Competitors");
    server.setLevel(client.clubId, 30);
    client.call(eOzmMessage::LeagueJoin);
    return client;
}

void SeasonsCatchUpAfter30Days(benchmark::State& state) {
    ServerOnDisk disk;
    WireClient client = competitor(disk.server);
    double spent = 0;
    for (auto _ : state) {
        // The clock of the server is moved outside the timed part; the first request after it is
        // what gets measured. Time adds up over the passes, so 14 of them take the club through
        // 420 days.
        disk.server.skip(30 * kDay);
        spent += bench::timed(CLOCK_MONOTONIC, [&] { client.send(eOzmMessage::HomeInfo); });
    }
    bench::targets().atMost("seasons caught up after 30 days, ms", spent / state.iterations(), 1000);
}
BENCHMARK(SeasonsCatchUpAfter30Days)->Iterations(kMonths)->UseRealTime();

void SeasonRanking(benchmark::State& state, eOzmMessage message, const Data& data) {
    ServerOnDisk disk;
    WireClient client = competitor(disk.server);
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        for (auto _ : state) {
            // A refusal would be answered quickly and pass for a good time, so anything but kOk
            // fails the case.
            if (client.send(message, data) != kOk) state.SkipWithError("refused");
        }
    });
    if (state.error_occurred()) return;
    bench::targets().atMost("ranking request " + scriptName(message) + ", ms", spent / state.iterations(),
                            20);
}
// The one name serves both as the case's name and as the message. The pairs after it arrive split
// at their commas and are joined again by __VA_ARGS__ inside Data{}, so a message without fields
// would need a different form.
#define OZM_RANKING_BENCHMARK(message, ...)                                            \
    BENCHMARK_CAPTURE(SeasonRanking, message, eOzmMessage::message, Data{__VA_ARGS__}) \
        ->Iterations(kRequests)                                                        \
        ->UseRealTime()
OZM_RANKING_BENCHMARK(TQLeagueClubList, {"League", 1}, {"Group", 1}, {"Daily", 7});
OZM_RANKING_BENCHMARK(TQLeaguePlayerRecordList, {"RecordType", 0});
OZM_RANKING_BENCHMARK(LeagueRankerList, {"RankerType", 1});
OZM_RANKING_BENCHMARK(LeaguePlayerRecordList, {"RecordType", 0});

}  // namespace
}  // namespace ozm::local
