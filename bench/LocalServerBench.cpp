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
}
BENCHMARK(ServerFirstStart)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ozm::local
