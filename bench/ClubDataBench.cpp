// The largest everyday reply, from the game's post to its records.

#include <benchmark/benchmark.h>

#include "common/Readings.hpp"
#include "common/Targets.hpp"
#include "localserver/LocalServer.hpp"
#include "localserver/core/Call.hpp"
#include "platform/device/HttpClient.hpp"
#include "server/Reply.hpp"
#include "server/records/ClubRecords.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

constexpr int kCards = 200;
constexpr int kRequests = 200;

void MyClubDataWith200CardsAnsweredAndParsed(benchmark::State& state) {
    LocalServer server({});
    local::WireClient player(server.port());
    player.enter("Collectors");
    server.edit(player.clubId, [](local::Club& club) {
        // This is a copy, so cards.back() stays the same card while the club's own list grows. The
        // club must already hold a card.
        const std::vector<local::Card> cards = club.cards();
        for (auto count = cards.size(); count < kCards; ++count) club.add(cards.back());
    });
    const local::Form fields = player.form(eOzmMessage::MyClubData, "");
    const HttpForm form(fields.begin(), fields.end());

    CurlHttpClient http;
    // The clock runs around the whole loop, so the sum is divided by the iterations below. The
    // form is built beforehand and costs nothing here.
    const double spent = bench::timed(CLOCK_MONOTONIC, [&] {
        for (auto _ : state) {
            const HttpRequestPtr request =
                http.post(server.baseUrl() + scriptName(eOzmMessage::MyClubData), form);
            // The body is read after this wait for the posted request, since post() hands back a
            // request still to be finished.
            http.finishAll(std::chrono::seconds(10));
            const Reply reply = Reply::parse(request->body).value();
            benchmark::DoNotOptimize(reply.read<CClubInfo>());
            // A short reply would be quicker to parse and flatter the figure, so it marks the case
            // as failed.
            if (reply.read<CPlayerList>().size() != kCards) state.SkipWithError("cards are missing");
        }
    });
    // No figure is given for a failed case; the reporter in Main.cpp lists it with its message
    // instead.
    if (state.error_occurred()) return;
    bench::targets().heading("the game's post and its records");
    bench::targets().atMost("MyClubData.php with 200 cards, answered and parsed, ms",
                            spent / state.iterations(), 5);
}
BENCHMARK(MyClubDataWith200CardsAnsweredAndParsed)->Iterations(kRequests);

}  // namespace
}  // namespace ozm
