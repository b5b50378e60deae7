/*
 * Puts an in-memory list in the place of HTTP beneath a whole client, so that tests play the
 * server. Each post is stored with an unfinished request that the client holds as well;
 * answerText() fills in the latest one and steps the client, which then finds its reply. The other
 * helpers build reply text on top of that or read back what was posted.
 */
#include "server/ScriptedServer.hpp"

#include <fmt/format.h>

#include "foundation/tables/BuildSettings.hpp"
#include "platform/base/Enum.hpp"

namespace ozm {
namespace {

// Builds a record as a JSON array in column order, with 0 for each column not named. All columns
// are written because a row that is too short is refused.
template <class Column>
std::string row(std::initializer_list<std::pair<Column, int>> values) {
    std::vector<int> columns(columnCount<Column>);
    for (const auto& [column, value] : values) columns[toInt(column)] = value;
    return fmt::format("[{}]", fmt::join(columns, ","));
}

}  // namespace

class ScriptedServer::Http : public HttpClient {
public:
    // Keeps only the script name after the last slash. The request is shared with the client, so
    // filling it in later delivers the answer.
    HttpRequestPtr post(const std::string& url, const HttpForm& form) override {
        posts.push_back({url.substr(url.rfind('/') + 1), form, std::make_shared<HttpRequest>()});
        return posts.back().request;
    }
    // Downloads stay unfinished, as nothing keeps hold of the request to complete it.
    HttpRequestPtr get(const std::string&, std::size_t) override { return std::make_shared<HttpRequest>(); }

    std::vector<Post> posts;
};

ScriptedServer::ScriptedServer() : ScriptedServer(std::make_shared<Http>()) {
    logIn(7);
    // Forgets the posts of the log-in, so a test sees only its own.
    takePosted();
}

// The base class needs the transport before m_http exists, so it is created outside and handed to
// both.
ScriptedServer::ScriptedServer(std::shared_ptr<Http> http) : Client(http), m_http(http) {}

ScriptedServer::~ScriptedServer() {
    // A test that expects errors has to take them from the log itself; those left over fail it.
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

void ScriptedServer::answerText(std::string body, HttpResult result) {
    lastPost().request->body = std::move(body);
    lastPost().request->result = result;
    step();
}

void ScriptedServer::answer(eOzmMessage message, int code, const std::string& records, int param) {
    answerText(fmt::format(R"({{"Message":{},"ResultNumber":{},"Param":{}{}{}}})", toInt(message), code,
                           param, records.empty() ? "" : ",", records));
}

// Setting the club comes first, as the answer needs a post to land on. The daily count and key
// sent here are the ones lastData() later deciphers with.
void ScriptedServer::logIn(int clubID, int newVersion) {
    club().SetMyClubID(clubID);
    const std::string daily = fmt::format(R"("Daily":[{},1,0,"{}"])", kDailyCount, kLoginKey);
    const std::string prices = R"("PriceInfo":)" + row<eOzmMSGPriceChangeInfo>({});
    answer(eOzmMessage::MyClubTotalData, 0, join({daily, clubInfo(clubID, 100), fullSquad(), prices}, ","),
           newVersion);
}

std::vector<std::string> ScriptedServer::takePosted() {
    std::vector<std::string> names;
    // Only the mark moves on; the posts are kept, so lastPost() still works after everything has
    // been taken.
    for (; m_taken < m_http->posts.size(); ++m_taken) {
        names.push_back(messageName(messageOfScript(m_http->posts[m_taken].script).value()));
    }
    return names;
}

// Needs at least one post. The reference does not outlast the next one, which may move the list.
const ScriptedServer::Post& ScriptedServer::lastPost() const {
    return m_http->posts.back();
}

std::string ScriptedServer::lastData() const {
    const CipherKey key = cipherKey(kLoginKey, kDailyCount).value();
    // The enciphered data is the last form field, so this works only for a request that has
    // parameters.
    return decipher(key, BuildSettings::shared().cipherIV, lastPost().form.back().second).value();
}

std::string ScriptedServer::clubInfo(int clubID, int gp) {
    return R"("ClubInfo":)" +
           row<eOzmMSGClubInfo>({{eOzmMSGClubInfo::ID, clubID}, {eOzmMSGClubInfo::GP, gp}});
}

std::string ScriptedServer::fullSquad() {
    std::vector<std::string> cards;
    for (int slot = 0; slot < 18; ++slot) {
        // The cards have ids 100 to 117 in formation slots 0 to 17.
        cards.push_back(
            row<eOzmMSGPlayer>({{eOzmMSGPlayer::ID, 100 + slot}, {eOzmMSGPlayer::Formation, slot}}));
    }
    return R"("PlayerList":[)" + join(cards, ",") + "]";
}

}  // namespace ozm
