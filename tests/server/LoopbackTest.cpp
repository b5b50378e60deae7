// The client against the local server, over real HTTP.

#include <gmock/gmock.h>

#include <filesystem>

#include "harness/LogRecord.hpp"
#include "localserver/LocalServer.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Random.hpp"
#include "server/Client.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

using namespace std::chrono_literals;

/// Every post reaches the server, but once `faulty` is set most answers come back late, damaged or never.
class Line : public HttpClient {
public:
    enum Fault { Lost, Late, Cut, Garbled, Emptied, Broken, None };

    HttpRequestPtr post(const std::string& url, const HttpForm& form) override {
        const HttpRequestPtr real = m_http.post(url, form);
        // The exchange with the server is completed before any fault is applied, so the server has
        // acted on the request even when the client never hears of it. That is what makes repeated
        // posts a risk.
        EXPECT_TRUE(m_http.finishAll(30s));
        // The client gets a copy, so damage can be done to it without touching the finished
        // original.
        const auto answer = std::make_shared<HttpRequest>(*real);
        const auto fault = faulty ? static_cast<Fault>(m_random.range(0, None + 2)) : None;
        switch (fault) {
            // This answer stays in progress for good, and only the client's own timeout can get it
            // moving again.
            case Lost: answer->result = HttpResult::InProgress; break;
            case Late: delay(answer); break;
            case Cut:
                // At least one character stays and at least one goes, so the body is neither empty
                // nor whole. This needs a body of two characters or more.
                answer->body.resize(m_random.range(1, static_cast<int>(answer->body.size()) - 1));
                break;
            // Without its colons the text is no longer JSON, and the byte put in their place is
            // not valid UTF-8 either.
            case Garbled: std::ranges::replace(answer->body, ':', '\xff'); break;
            case Emptied: answer->body.clear(); break;
            case Broken: answer->result = HttpResult::ConnectionError; break;
            default: break;
        }
        return answer;
    }
    HttpRequestPtr get(const std::string& url, std::size_t maxBytes) override {
        return m_http.get(url, maxBytes);
    }

    // Called once a frame. The client already holds the same request object, so setting its result
    // is all it takes to deliver the answer; the exchange empties m_late so that this happens
    // once.
    void step() {
        if (m_late && --m_framesLate <= 0) std::exchange(m_late, {})->result = HttpResult::Success;
    }

    bool faulty = false;

private:
    // Holds one answer at a time: a later one takes the place of an earlier one still waiting,
    // which then stays in progress like a lost one.
    void delay(const std::shared_ptr<HttpRequest>& answer) {
        answer->result = HttpResult::InProgress;
        m_late = answer;
        m_framesLate = m_random.range(1, 600);
    }

    CurlHttpClient m_http;
    // The fixed seed gives the same series of draws on every run.
    Random m_random{1};
    std::shared_ptr<HttpRequest> m_late;
    int m_framesLate = 0;
};

// Runs a client and a local server that can both be torn down and started again within one test.
// The data folder and the line outlive such a restart, so whatever the new pair knows about a club
// was read back from the folder.
class Loopback : public testing::Test {
protected:
    /// No feature uses this message, so the test's server pays out its parameter in TP.
    static constexpr eOzmMessage kPayOut = eOzmMessage::FriendlyMatchTeamInfo;

    ~Loopback() override {
        // The server is shut down before the folder that holds its data is removed.
        localServer.reset();
        std::filesystem::remove_all(m_folder);
    }

    void startBothSides() {
        // The client goes first, so it is not left running against a server that is gone.
        client.reset();
        localServer.reset();
        localServer.emplace(LocalServer::Options{
            .dataFolder = m_folder, .extraFeatures = [](local::Features& features) {
                features.action(kPayOut, [](local::Call& call) {
                    call.club.earn(local::Currency::TP, call.data.integer("FriendlyClubID"));
                });
            }});
        client.emplace(line).server().useServer(localServer->baseUrl());
    }

    // Steps frames until no request is outstanding. The limit turns a hang into a failure, but the
    // assertion leaves only this helper and the calling test carries on.
    void settle() {
        for (int frame = 0; !client->server().IsValidRequest(); ++frame) {
            ASSERT_LT(frame, 100'000);
            // The line moves before the client, so an answer that falls due is seen in the same
            // frame.
            line->step();
            client->step();
        }
    }

    void logInAsGuest() {
        // The same id on each log-in means the same guest, which is how the club is found again
        // after a restart.
        client->server().RequestGuestLogin("0f8fad5b-d9cb-469f-a165-70867728950e");
        settle();
        // The reply only leaves the guest's account and club id in the club manager. They have to
        // be put to use here, the account first, and the second settle() waits for the requests
        // this sets off.
        client->server().SetAccount(client->club().m_szGuestAccount);
        client->club().SetMyClubID(client->club().m_iGuestClubID);
        settle();
    }

    void foundClub() {
        startBothSides();
        logInAsGuest();
        // Holds only for a guest without a club, so this helper needs a data folder in which none
        // has been founded yet.
        EXPECT_EQ(OzmPanelManager::GetCurPanel(), eOzmPanel::CreateClub);
        client->server().RequestCreateClub("Harbour Town", 1);
        settle();
    }

    LogRecord log;
    // Shared with the client, and kept here as well so that a test can step it and switch its
    // faults on across restarts.
    std::shared_ptr<Line> line = std::make_shared<Line>();
    std::optional<LocalServer> localServer;
    std::optional<Client> client;

private:
    // The process id keeps test processes running side by side out of each other's data.
    const std::filesystem::path m_folder = testing::TempDir() + "ozm-loopback-" + std::to_string(getpid());
};

TEST_F(Loopback, AGuestGetsTheClubBackAfterBothSidesRestart) {
    foundClub();
    const int clubID = client->club().GetMyClubID();
    const int tp = client->club().GetTP();
    // Paid after the founding, so the total checked below also proves that later changes reached
    // the folder.
    client->server().RequestFriendlyMatchTeamInfo(25);
    settle();

    startBothSides();
    logInAsGuest();
    EXPECT_EQ(OzmPanelManager::GetCurPanel(), eOzmPanel::Home);
    EXPECT_EQ(client->club().GetMyClubID(), clubID);
    EXPECT_EQ(client->club().GetClubName(), "Harbour Town");
    EXPECT_EQ(client->club().GetSquadPlayerList().size(), 18u);
    EXPECT_EQ(client->club().GetTP(), tp + 25);
    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
}

TEST_F(Loopback, OverAFaultyLineEveryRequestIsAnsweredAndAppliedOnce) {
    foundClub();
    const int tp = client->club().GetTP();
    int answers = 0;
    client->server()
        .replies()
        .onSuccess(kPayOut)
        .run([&] { ++answers; })
        .followUp(&OzmWebServer::RequestMyClubData);

    // Set only now, as the club has to be founded over a line without faults.
    line->faulty = true;
    for (int sent = 1; sent <= 30; ++sent) {
        client->server().RequestMyClubAlarm();
        client->server().RequestFriendlyMatchTeamInfo(1);
        settle();
        ASSERT_EQ(answers, sent);
        // Exactly one TP per round: a post repeated after its answer was lost must not be paid a
        // second time.
        ASSERT_EQ(client->club().GetTP(), tp + sent);
        ASSERT_FALSE(client->showsOverlay());
    }
    EXPECT_THAT(log.takeErrors(), testing::Each(testing::HasSubstr("unreadable reply")));
}

}  // namespace
}  // namespace ozm
