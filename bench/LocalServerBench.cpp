#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

#include "localserver/LocalServer.hpp"
#include "localserver/core/Call.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm::local {
namespace {

constexpr eOzmMessage kWrite = eOzmMessage::AuctionInfo;  // The game never sends it.

/// A server on a real file, so that every write waits for the disk.
struct ServerOnDisk {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ozm-bench-" + std::to_string(getpid()));
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;

    LocalServer server{{.dataFolder = folder.path, .extraFeatures = [](Features& features) {
                            features.action(kWrite, [](Call& call) { call.club.earn(Currency::SP, 1); });
                        }}};
};

void ServerWith50Clients(benchmark::State& state) {
    constexpr int kClients = 50;
    constexpr int kRequestsEach = 100;
    ServerOnDisk disk;
    std::vector<WireClient> clients(kClients, WireClient(disk.server.port()));
    for (int i = 0; i < kClients; ++i) clients[i].enter("Club " + std::to_string(i));

    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (WireClient& client : clients) {
            threads.emplace_back([&client] {
                for (int i = 0; i < kRequestsEach; ++i)
                    client.send(i % 10 == 0 ? kWrite : eOzmMessage::MyClubInfo);
            });
        }
    }
    state.SetItemsProcessed(state.iterations() * kClients * kRequestsEach);
    state.SetLabel("target: 1,000 requests a second");
}
BENCHMARK(ServerWith50Clients)->UseRealTime()->Unit(benchmark::kMillisecond);

void ServerMyClubDataWith200Cards(benchmark::State& state) {
    ServerOnDisk disk;
    WireClient client(disk.server.port());
    client.enter("Collectors");
    disk.server.edit(client.clubId, [](Club& club) {
        for (int id = static_cast<int>(club.cards().size()); id < 200; ++id) {
            club.add(newCard(club.world().tables, club.world().dice, OzmGlobal::makeLicense(4, id)));
        }
    });

    const Form form = client.form(eOzmMessage::MyClubData, "");
    for (auto _ : state) client.postForText("MyClubData.php", form);
    state.SetLabel("target: 5 ms together with the game's parsing");
}
BENCHMARK(ServerMyClubDataWith200Cards)->UseRealTime()->Unit(benchmark::kMillisecond);

void ServerCupRanking(benchmark::State& state, eOzmMessage message, const Data& data) {
    ServerOnDisk disk;
    WireClient client(disk.server.port());
    client.enter("Onlookers");
    for (auto _ : state) client.send(message, data);
    state.SetLabel("target: 20 ms");
}
BENCHMARK_CAPTURE(ServerCupRanking, nations, eOzmMessage::ATeamInfo, {})->UseRealTime();
BENCHMARK_CAPTURE(ServerCupRanking, map, eOzmMessage::InfinityInfo, {})->UseRealTime();
BENCHMARK_CAPTURE(ServerCupRanking, overall, eOzmMessage::InfinityRankerList,
                  {{"RangeID", 0}, {"RankType", 1}})
    ->UseRealTime();
BENCHMARK_CAPTURE(ServerCupRanking, bracket, eOzmMessage::TournamentMatchResultList, {{"TournamentType", 1}})
    ->UseRealTime();

void ServerFirstStart(benchmark::State& state) {
    for (auto _ : state) ServerOnDisk();
    state.SetLabel("target: 2 s");
}
BENCHMARK(ServerFirstStart)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    for (auto _ : state) {
        disk.server.skip(30 * kDay);
        client.send(eOzmMessage::HomeInfo);
    }
    state.SetLabel("target: 1 s");
}
BENCHMARK(SeasonsCatchUpAfter30Days)->UseRealTime()->Iterations(14)->Unit(benchmark::kMillisecond);

void SeasonRanking(benchmark::State& state, eOzmMessage message, const Data& data) {
    ServerOnDisk disk;
    WireClient client = competitor(disk.server);
    for (auto _ : state) {
        if (client.send(message, data) != kOk) state.SkipWithError("refused");
    }
    state.SetLabel("target: 20 ms");
}
#define OZM_RANKING_BENCHMARK(message, ...)                                            \
    BENCHMARK_CAPTURE(SeasonRanking, message, eOzmMessage::message, Data{__VA_ARGS__}) \
        ->UseRealTime()                                                                \
        ->Unit(benchmark::kMillisecond)
OZM_RANKING_BENCHMARK(TQLeagueClubList, {"League", 1}, {"Group", 1}, {"Daily", 7});
OZM_RANKING_BENCHMARK(TQLeaguePlayerRecordList, {"RecordType", 0});
OZM_RANKING_BENCHMARK(LeagueRankerList, {"RankerType", 1});
OZM_RANKING_BENCHMARK(LeaguePlayerRecordList, {"RecordType", 0});

}  // namespace
}  // namespace ozm::local
