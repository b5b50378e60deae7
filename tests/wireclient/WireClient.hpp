#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "localserver/core/Fields.hpp"
#include "localserver/core/Refusal.hpp"
#include "localserver/core/Row.hpp"
#include "protocol/eOzmMessage.hpp"

namespace ozm::local {

/// The fields of a request, in order.
using Data = std::vector<std::pair<std::string, Value>>;

/// A reply. It compares with its result code: `EXPECT_EQ(reply, kOk)`, `EXPECT_EQ(reply, Error::...)`.
struct Received {
    eOzmMessage message{};
    int code = 0;
    int param = 0;
    std::map<std::string, std::vector<std::vector<Value>>, std::less<>> records;

    /// Throws when the reply lacks the record, or a row is not full.
    template <class Column>
    Rows<Column> rows() const {
        Rows<Column> result;
        for (const auto& cells : record(recordForm<Column>.key))
            result.push_back(Row<Column>::fromCells(cells));
        return result;
    }

    /// A column of a single record, or of a list's first row.
    template <class Column>
    int integer(Column column) const {
        return rows<Column>().at(0)[column].integer();
    }

    template <class Column>
    std::string text(Column column) const {
        return rows<Column>().at(0)[column].text();
    }

    bool operator==(int resultCode) const { return code == resultCode; }
    bool operator==(Error error) const { return errorOf(message, code) == error; }
    bool operator==(GrantError error) const { return code == static_cast<int>(error); }

private:
    const std::vector<std::vector<Value>>& record(std::string_view key) const;
};

inline constexpr int kOk = 0;

std::ostream& operator<<(std::ostream& out, const Received& reply);

/// A player who speaks the protocol over HTTP, with no game around it.
class WireClient {
public:
    /// From `sourceAddress`, such as 127.0.0.2, unless it is empty: the server tells addresses apart.
    explicit WireClient(int serverPort, std::string sourceAddress = "")
        : port(serverPort), source(std::move(sourceAddress)) {}

    /// Logs in as a guest, and founds a club of that name if the account has none.
    void enter(const std::string& clubName, int deck = 1);
    /// Asks for the club's data, and keeps the login key that comes with it.
    Received fetchClub();

    /// Sends a message and then, like the game, refreshes the club: so sending it twice does it twice.
    Received call(eOzmMessage message, const Data& data = {});
    /// Sends a message and nothing else: twice running, it looks like a re-send.
    Received send(eOzmMessage message, const Data& data = {});
    /// Sends a message that has no login key.
    Received plain(eOzmMessage message, const Data& fields);

    /// The text of a Data field: a JSON object, or nothing for no fields.
    static std::string json(const Data& data);
    /// The form of a logged-in message with this text, unless it is empty, as its Data.
    Form form(eOzmMessage message, const std::string& json) const;
    /// Throws when no envelope comes back with HTTP 200.
    Received post(const std::string& script, const Form& form) const;
    std::string postForText(const std::string& script, const Form& form) const;
    /// The bytes of that request on the wire.
    std::string request(const std::string& script, const Form& form) const;

    std::string host = "127.0.0.1";
    int port;
    std::string source;
    int clubId = 0;
    std::string loginKey;
    int dailyCount = 0;
};

}  // namespace ozm::local
