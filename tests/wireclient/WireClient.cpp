/*
 * Turns messages into HTTP form posts, each over a connection of its own, and the JSON that comes
 * back into a Received. Messages go out in two ways: plain puts its fields openly in the form,
 * while send adds the login key and club and enciphers its data. The second way depends on clubId,
 * loginKey and dailyCount, so enter has to come first; fetchClub renews the key and the count.
 */
#include "wireclient/WireClient.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "foundation/tables/BuildSettings.hpp"
#include "protocol/columns/ClubColumns.hpp"
#include "wireclient/RawConnection.hpp"

namespace ozm::local {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kAnsweredOk = "HTTP/1.1 200 ";
constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::chrono::seconds kPatience{60};

Form baseForm(eOzmMessage message) {
    return {{"OS", "1"}, {"Version", "100"}, {"Message", std::to_string(static_cast<int>(message))}};
}

// Each cell must be a JSON string; a bare number makes get throw.
std::vector<Value> cellsOf(const Json& row) {
    std::vector<Value> cells;
    cells.reserve(row.size());
    for (const Json& cell : row) cells.emplace_back(cell.get<std::string>());
    return cells;
}

// Message, ResultNumber and Param must be present, or at() throws. Every array beside them becomes
// a record, always as a list of rows: ["7","x"] gives one row of two cells, and
// [["7","x"],["8","y"]] gives two rows.
Received parseReply(const std::string& body) {
    const Json json = Json::parse(body);
    Received reply{static_cast<eOzmMessage>(json.at("Message").get<int>()),
                   json.at("ResultNumber").get<int>(), json.at("Param").get<int>()};
    for (const auto& [key, record] : json.items()) {
        if (!record.is_array()) continue;
        // Creates the entry even for an empty array, so that record() can tell a list without rows
        // from a record that was not sent.
        auto& rows = reply.records[key];
        if (!record.empty() && !record[0].is_array()) {
            rows.push_back(cellsOf(record));
        } else {
            for (const Json& row : record) rows.push_back(cellsOf(row));
        }
    }
    return reply;
}

}  // namespace

const std::vector<std::vector<Value>>& Received::record(std::string_view key) const {
    const auto found = records.find(key);
    if (found != records.end()) return found->second;
    throw std::runtime_error(messageName(message) + " with code " + std::to_string(code) + " has no " +
                             std::string(key));
}

// Lets a failed expectation print the message's name and code.
std::ostream& operator<<(std::ostream& out, const Received& reply) {
    return out << messageName(reply.message) << " with code " << reply.code;
}

// The account follows from the club's name alone, so entering again with the same name logs in to
// the same account. A ClubID of 0 means that it has no club yet; the deck counts only when one is
// founded.
void WireClient::enter(const std::string& clubName, int deck) {
    const std::string account = "device of " + clubName;
    clubId = plain(eOzmMessage::GuestLogin, {{"Account", account}, {"NetworkCountry", "gb"}})
                 .integer(eOzmMSGLogin::ClubID);
    if (clubId == 0) {
        clubId =
            plain(eOzmMessage::CreateClub, {{"Account", account}, {"ClubName", clubName}, {"DeckSet", deck}})
                .integer(eOzmMSGCreateClub::ClubID);
    }
    fetchClub();
}

// Goes through plain, since it is this reply that brings the login key. Key and daily count are
// kept together because the cipher key is made from both.
Received WireClient::fetchClub() {
    const Received reply = plain(eOzmMessage::MyClubTotalData, {{"ClubID", clubId}});
    loginKey = reply.text(eOzmMSGDaily::LoginKey);
    dailyCount = reply.integer(eOzmMSGDaily::DailyCount);
    return reply;
}

Received WireClient::call(eOzmMessage message, const Data& data) {
    const Received reply = send(message, data);
    // The reply to this refresh is dropped, so a refusal of it goes unnoticed.
    send(eOzmMessage::MyClubState);
    return reply;
}

Received WireClient::send(eOzmMessage message, const Data& data) {
    return post(scriptName(message), form(message, json(data)));
}

std::string WireClient::json(const Data& data) {
    if (data.empty()) return "";
    Json object;
    for (const auto& [key, value] : data) {
        // Keeps each value's own type, where plain would turn it into text. A key given twice
        // keeps its first place and takes the last value.
        std::visit([&field = object[key]](const auto& content) { field = content; }, value.content());
    }
    return object.dump();
}

Received WireClient::plain(eOzmMessage message, const Data& fields) {
    Form form = baseForm(message);
    // A field named like one of the base form's, such as Version, replaces it.
    for (const auto& [key, value] : fields) form[key] = value.text();
    return post(scriptName(message), form);
}

// The text is enciphered as it stands, without a check that it is JSON, so a test can also send
// malformed data.
Form WireClient::form(eOzmMessage message, const std::string& json) const {
    Form form = baseForm(message);
    form["LoginKey"] = loginKey;
    form["ClubID"] = std::to_string(clubId);
    if (!json.empty()) {
        form["Data"] =
            encipher(cipherKey(loginKey, dailyCount).value(), BuildSettings::shared().cipherIV, json);
    }
    return form;
}

Received WireClient::post(const std::string& script, const Form& form) const {
    return parseReply(postForText(script, form));
}

std::string WireClient::postForText(const std::string& script, const Form& form) const {
    RawConnection connection(host, port, source);
    connection.send(request(script, form));
    // Reads until the server closes the connection; one that is still open after kPatience counts
    // as no answer.
    const std::optional<std::string> answer = connection.receiveAll(kPatience);
    const std::size_t head = answer ? answer->find(kEndOfHead) : std::string::npos;
    // A missing answer also leaves head at npos, so the test of head must come first: it keeps an
    // empty optional from being dereferenced.
    if (head == std::string::npos || !answer->starts_with(kAnsweredOk))
        throw std::runtime_error("no answer to " + script);
    return answer->substr(head + kEndOfHead.size());
}

std::string WireClient::request(const std::string& script, const Form& form) const {
    // Escapes the names and values, so an & or = inside them cannot split a field. Content-Length
    // has to count this escaped body, not the raw fields.
    const std::string body = httplib::detail::params_to_query_str(httplib::Params(form.begin(), form.end()));
    return fmt::format(
        "POST /TQRX/{} HTTP/1.1\r\nHost: {}:{}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        script, host, port, body.size(), body);
}

}  // namespace ozm::local
