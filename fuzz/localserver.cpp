// The game server's whole way from a posted form to its answer: the form, the login key, Base64, the
// cipher, the JSON of "Data", the handler, SQLite (in memory) and the reply.
//
// The input's first line is a script, such as "SellPlayerCard.php". The rest is either a form as a game
// posts it ("Message=...&LoginKey=KEY&ClubID=CLUB"), or a JSON text that is enciphered into the "Data" of a
// logged-in form, as the game does. In both, KEY, CLUB and OTHER stand for the login key of the player, its
// club id and the id of a second club. Every answer must be an envelope, and the server must log no error:
// bad input is refused, never a fault of its own.

#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "Sandbox.hpp"
#include "foundation/tables/BuildSettings.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/Dispatcher.hpp"
#include "localserver/core/Schema.hpp"
#include "localserver/core/Secrets.hpp"
#include "platform/base/Strings.hpp"
#include "protocol/columns/ClubColumns.hpp"

namespace ozm::local {

#define OZM_FEATURE(name) void install##name(Features& features);
#include "localserver/Features.inc"
#undef OZM_FEATURE

namespace {

using Json = nlohmann::json;

/// A Monday noon in March: no season is about to turn.
constexpr Time kNow = 1772452800;
/// The world is made anew now and then, so that what the requests pile up stays small.
constexpr int kRequestsPerWorld = 2000;
/// The server's clock moves on this much with each request, so that the one address that every request
/// comes from earns back a failed key and a log-in in between: a run of wrong keys never shuts out the
/// right one. A world's requests end within its first day.
constexpr Time kSecondsPerRequest = 6;

void installAll(Features& features) {
    features.schema("clock", {"CREATE TABLE clock (Skipped INT NOT NULL); INSERT INTO clock VALUES (0);"});
#define OZM_FEATURE(name) install##name(features);
#include "localserver/Features.inc"
#undef OZM_FEATURE
}

/// A server with two clubs, the first of them logged in.
struct Server {
    Server() : world(":memory:"), dispatcher(world, BuildSettings::shared().cipherIV) {
        installAll(world.features);
        upgrade(world.db, world.features.schemas());
        world.now = kNow;
        Transaction transaction(world.db, Durability::Crash);
        world.features.start(world);
        transaction.commit();
        const std::optional<int> beta = enter("Beta");
        const std::optional<int> alpha = enter(account);
        if (!beta || !alpha) std::abort();
        other = *beta;
        club = *alpha;
        if (!logIn()) std::abort();
    }

    /// After an input that logged the club in again or deleted it, the next one finds the player logged
    /// in, rather than every keyed request being refused until the world is made anew. False if the
    /// player cannot log in again.
    bool keepPlaying() {
        if (!world.hasClub(club)) {
            const std::optional<int> founded = enter(account = "Alpha " + std::to_string(++clubsDeleted));
            if (!founded) return false;
            club = *founded;
            return logIn();
        }
        const bool loggedIn = world.db.exists("SELECT 1 FROM login WHERE KeyFingerprint = ? AND NOT Replaced",
                                              fingerprint(loginKey));
        return loggedIn || logIn();
    }

    /// Logs in as the game does on starting: with the device's account, then for the club's key.
    bool logIn() {
        plain(eOzmMessage::GuestLogin, {{"Account", deviceOf(account)}, {"NetworkCountry", "gb"}});
        const Json daily = plain(eOzmMessage::MyClubTotalData, {{"ClubID", std::to_string(club)}})["Daily"];
        if (!daily.is_array()) return false;
        dailyCount = std::stoi(daily.at(toInt(eOzmMSGDaily::DailyCount)).get<std::string>());
        loginKey = daily.at(toInt(eOzmMSGDaily::LoginKey)).get<std::string>();
        return true;
    }

    Answer answer(const std::string& script, Form form) {
        world.now = now;
        now += kSecondsPerRequest;
        Answer answer = dispatcher.answer({script, std::move(form), "127.0.0.1"});
        if (answer.awaitsDelivery) dispatcher.delivered(*answer.awaitsDelivery);
        return answer;
    }

    Json plain(eOzmMessage message, Form form) {
        form.insert({{"OS", "1"}, {"Version", "100"}, {"Message", std::to_string(toInt(message))}});
        return Json::parse(answer(scriptName(message), std::move(form)).body);
    }

    static std::string deviceOf(const std::string& name) { return "device of " + name; }

    /// The new club's id, unless the server refused it.
    std::optional<int> enter(const std::string& name) {
        plain(eOzmMessage::GuestLogin, {{"Account", deviceOf(name)}, {"NetworkCountry", "gb"}});
        const Json created = plain(eOzmMessage::CreateClub,
                                   {{"Account", deviceOf(name)}, {"ClubName", name}, {"DeckSet", "1"}});
        const Json& row = created.value("CreateClub", Json());
        if (!row.is_array()) return std::nullopt;
        return std::stoi(row.at(toInt(eOzmMSGCreateClub::ClubID)).get<std::string>());
    }

    std::string filledIn(std::string text) const {
        text = replaceAll(text, "KEY", loginKey);
        text = replaceAll(text, "OTHER", std::to_string(other));
        return replaceAll(text, "CLUB", std::to_string(club));
    }

    Form formOf(const std::string& script, const std::string& rest) const {
        if (!rest.starts_with('{')) {
            httplib::Params params;
            httplib::detail::parse_query_text(filledIn(rest), params);
            return {params.begin(), params.end()};
        }
        const std::optional<eOzmMessage> message = messageOfScript(script);
        return {{"OS", "1"},
                {"Version", "100"},
                {"Message", std::to_string(message ? toInt(*message) : 0)},
                {"LoginKey", loginKey},
                {"ClubID", std::to_string(club)},
                {"Data", encipher(cipherKey(loginKey, dailyCount).value(), BuildSettings::shared().cipherIV,
                                  filledIn(rest))}};
    }

    World world;
    Dispatcher dispatcher;
    Time now = kNow;
    int clubsDeleted = 0;
    /// The player's club and its account's name.
    std::string account = "Alpha";
    int club = 0;
    int other = 0;
    int dailyCount = 0;
    std::string loginKey;
};

/// Whether the body is an envelope that the game can read.
bool isEnvelope(const std::string& body) {
    const Json reply = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    return reply.is_object() && reply.contains("Message") && reply.contains("ResultNumber") &&
           reply.contains("Param");
}

}  // namespace
}  // namespace ozm::local

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm;
    static bool faulted = false;
    static LogCapture errors{[](LogLevel level, const std::string& line) {
        if (level != LogLevel::Error) return;
        std::fprintf(stderr, "%s\n", line.c_str());
        faulted = true;
    }};
    static int requests = 0;
    static std::optional<local::Server> server;
    if (!server || ++requests % local::kRequestsPerWorld == 0) server.emplace();

    const std::optional<fuzz::Named> input = fuzz::Named::of(fuzz::textOf(data, size));
    if (!input) return -1;
    const local::Answer answer = server->answer(input->name, server->formOf(input->name, input->rest));
    if (faulted || !local::isEnvelope(answer.body)) std::abort();
    if (!server->keepPlaying()) server.emplace();
    return 0;
}
