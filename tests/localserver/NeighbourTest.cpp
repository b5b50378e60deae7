// What a hostile neighbour on the network can do to the server: hold nobody up, and learn nothing.

#include <thread>

#include "localserver/ServerTest.hpp"
#include "localserver/core/HttpServer.hpp"
#include "wireclient/RawConnection.hpp"

namespace ozm::local {
namespace {

using namespace std::chrono_literals;
using enum eOzmMessage;

/// Far longer than a request takes, and far shorter than the stalls that the server must cut.
constexpr auto kPromptly = 1s;
// The extra second is leeway for a cut that the server makes right at its deadline.
constexpr auto kCutBy = HttpServer::kRequestDeadline + 1s;

// On Linux the whole 127 block is loopback, so each number gives a separate source address on the
// same machine.
std::string neighbour(int number) {
    return "127.0.1." + std::to_string(number);
}

struct NeighbourTest : ServerTest {
    RawConnection connect(const std::string& source) {
        return RawConnection("127.0.0.1", server.port(), source);
    }

    /// A request of the player's whose body stops after `sent` bytes.
    std::string stalledAfter(std::size_t sent) {
        return player.request(scriptName(MyClubInfo), player.form(MyClubInfo, "")).substr(0, sent);
    }

    /// How long the player waits for an answer now.
    std::chrono::duration<double> answerTime() {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(player.send(MyClubInfo), kOk);
        return std::chrono::steady_clock::now() - start;
    }
};

TEST_F(NeighbourTest, StalledRequestsHoldUpNobodyAndAreCut) {
    // Finds the length of the head, with the blank line that ends it. The 1000 bytes must reach
    // past that blank line, or the search finds nothing.
    const std::size_t headOnly = stalledAfter(1000).find("\r\n\r\n") + 4;
    std::vector<RawConnection> stalled;
    for (int i = 0; i < 12; ++i) {
        stalled.push_back(connect(neighbour(i + 1)));
        // Even turns stop 10 bytes into the body, odd ones halfway through the head. Each
        // connection has its own address, so the limit per address plays no part here.
        stalled.back().send(stalledAfter(i % 2 == 0 ? headOnly + 10 : headOnly / 2));
    }
    RawConnection trickling = connect(neighbour(20));
    // At 100 ms a byte, 400 bytes take 40 seconds. The connection is never idle for long, so only
    // a deadline on the whole request can cut it. The thread is declared after the connection that
    // it uses, so it is stopped and joined before that connection goes away.
    std::jthread trickle([&, request = stalledAfter(400)](std::stop_token stop) {
        for (char byte : request) {
            if (stop.stop_requested() || !trickling.send({&byte, 1})) return;
            std::this_thread::sleep_for(100ms);
        }
    });

    // Measured while the stalled connections are still open, since afterwards it would prove
    // nothing.
    EXPECT_LT(answerTime(), kPromptly);
    for (RawConnection& connection : stalled) EXPECT_TRUE(connection.isClosedWithin(kCutBy));
    EXPECT_TRUE(trickling.isClosedWithin(kCutBy)) << "a byte at a time is no excuse";
}

TEST_F(NeighbourTest, OneAddressHoldsOnlyAFewConnections) {
    std::vector<RawConnection> held;
    for (int i = 0; i < HttpServer::kConnectionsPerAddress; ++i) held.push_back(connect(neighbour(1)));
    RawConnection refused = connect(neighbour(1));
    // The address has used up its allowance, so the newcomer is the one closed. The check after it
    // makes sure that no older connection was closed to make room.
    EXPECT_TRUE(refused.isClosedWithin(kPromptly));
    EXPECT_FALSE(held.back().isClosedWithin(100ms));
    EXPECT_LT(answerTime(), kPromptly);
}

TEST_F(NeighbourTest, DroppedAndBrokenRequestsLeaveTheServerServing) {
    const std::string whole = player.request(scriptName(MyClubInfo), player.form(MyClubInfo, ""));
    // A head that never ends, a body announced but not sent, a chunked body, a negative length,
    // bytes that are not HTTP, and a whole request with more behind it.
    const std::string broken[] = {
        "GET / HTTP/1.1\r\nHost: x\r\n" + std::string(20'000, 'x'),
        "POST /TQRX/MyClubInfo.php HTTP/1.1\r\nContent-Length: 99999\r\n\r\n",
        "POST /TQRX/MyClubInfo.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        "POST /TQRX/MyClubInfo.php HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
        "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n",
        whole + "and more",
    };
    for (const std::string& request : broken) {
        RawConnection connection = connect(neighbour(1));
        connection.send(request);
        const std::optional<std::string> answer = connection.receiveAll(kCutBy);
        ASSERT_TRUE(answer) << request.substr(0, 30);
        // An empty answer or an error will do. Only a 200 that also reports ResultNumber 0 would
        // mean that the request was carried out.
        EXPECT_FALSE(answer->starts_with("HTTP/1.1 200") &&
                     answer->find("\"ResultNumber\":0") != std::string::npos)
            << request.substr(0, 30);
    }
    for (int i = 0; i < 20; ++i) {
        RawConnection connection = connect(neighbour(2));
        connection.send(whole);
        // Dropped right after sending, so the server may find nobody there when it answers.
        connection.drop();
    }
    EXPECT_LT(answerTime(), kPromptly);
}

TEST_F(NeighbourTest, AClientThatWaitsToSendItsBodyIsToldToGoOn) {
    const std::string whole = player.request(scriptName(MyClubInfo), player.form(MyClubInfo, ""));
    const std::size_t head = whole.find("\r\n\r\n");
    // The source is left empty rather than a neighbour's, because a player's form is refused when
    // it comes from another address.
    RawConnection connection = connect("");
    // Cuts the head before its blank line, adds one header and ends it anew. The body starts 4
    // bytes after the cut, behind the old blank line.
    connection.send(whole.substr(0, head) + "\r\nExpect: 100-continue\r\n\r\n");
    // Gives the server time to send its interim answer. With the body already there, HTTP would
    // let it leave that answer out.
    std::this_thread::sleep_for(200ms);
    connection.send(whole.substr(head + 4));
    const std::optional<std::string> answer = connection.receiveAll(kCutBy);
    ASSERT_TRUE(answer);
    EXPECT_THAT(*answer, testing::StartsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK"));
    EXPECT_THAT(*answer, testing::HasSubstr("\"ResultNumber\":0"));
}

TEST_F(NeighbourTest, LogInsArePacedPerAddress) {
    int accepted = 0;
    for (int i = 0; i < 60; ++i) {
        WireClient guest(server.port(), neighbour(1));
        accepted += guest.plain(GuestLogin,
                                {{"Account", "guess " + std::to_string(i)}, {"NetworkCountry", "gb"}}) == kOk;
    }
    EXPECT_LT(accepted, 60);
    EXPECT_GE(accepted, 20) << "a household logs in more than once";
    // One address that has used up its log-ins must not cost another address its own.
    WireClient elsewhere(server.port(), neighbour(2));
    EXPECT_EQ(elsewhere.plain(GuestLogin, {{"Account", "a friend"}, {"NetworkCountry", "gb"}}), kOk);
}

TEST_F(NeighbourTest, AnAddressThatGuessesKeysLosesEvenItsOwn) {
    WireClient guesser(server.port(), neighbour(1));
    guesser.enter("Guessers");
    // The copy keeps the club and the address and differs only in its key.
    WireClient guess = guesser;
    guess.loginKey = std::string(64, 'k');
    for (int i = 0; i < 40; ++i) guess.send(MyClubInfo);
    // The right key is refused as well, so from this address a lucky guess would look like a wrong
    // one.
    EXPECT_EQ(guesser.send(MyClubInfo).message, AbnormalConnect);
    EXPECT_EQ(player.send(MyClubInfo), kOk) << "from another address";
}

TEST_F(NeighbourTest, AFormOverheardAndSentFromElsewhereIsRefused) {
    const Data reward{{"Type", 1}};
    const Form overheard = player.form(AdvertisementReward, R"({"Type":1})");
    // The copy holds the player's key too, so the source address is all that sets it apart.
    WireClient eavesdropper = player;
    eavesdropper.source = neighbour(1);
    const int gems = info(ClubColumn::GP);
    for (const eOzmMessage message : {MyClubInfo, AdvertisementReward}) {
        // These forms are made afresh with the player's key. The one after the loop was made
        // earlier and is sent on as it was.
        EXPECT_EQ(eavesdropper.post(scriptName(message), player.form(message, "")).message, AbnormalConnect);
    }
    EXPECT_EQ(eavesdropper.post(scriptName(AdvertisementReward), overheard).message, AbnormalConnect);
    // A refusal in the reply is not enough: the reward must not have been paid either.
    EXPECT_EQ(info(ClubColumn::GP), gems);
}

TEST_F(NeighbourTest, OnlyTheAddressOfTheLogInGetsTheKey) {
    WireClient other(server.port(), neighbour(1));
    other.clubId = player.clubId;
    EXPECT_EQ(other.plain(MyClubTotalData, {{"ClubID", player.clubId}}), kBadRequest);

    WireClient traveller(server.port(), neighbour(2));
    traveller.enter("Travellers");
    WireClient stranger(server.port(), neighbour(3));
    stranger.clubId = traveller.clubId;
    const Received reply = stranger.plain(MyClubTotalData, {{"ClubID", traveller.clubId}});
    EXPECT_EQ(reply, kBadRequest);
    // The refusal must not carry the club's records along with it.
    EXPECT_EQ(reply.records.count("Daily"), 0u);
}

TEST_F(NeighbourTest, NoSecretReachesTheLog) {
    std::string logged;
    // The capture has to stand before the first request, and the string it writes to is declared
    // before it so as to outlive it.
    const LogCapture everything([&](LogLevel, const std::string& line) { logged += line + "\n"; });
    const std::string password = "Swordfish42";
    const std::string device = "5f2c9e1a0b7d4e36a8c1f0e2d3b4a596";

    WireClient account(server.port(), neighbour(1));
    account.plain(NewAccount, {{"Account", "keeper"}, {"Password", password}, {"NetworkCountry", "gb"}});
    // The wrong password contains the right one, so a log line that quoted the refused attempt
    // would be found by the search below.
    account.plain(Login, {{"Account", "keeper"}, {"Password", password + "x"}});
    account.plain(Login, {{"Account", "nobody"}, {"Password", password}});
    WireClient guest(server.port(), neighbour(2));
    guest.plain(GuestLogin, {{"Account", device}, {"NetworkCountry", "gb"}});
    guest.plain(CreateClub, {{"Account", device}, {"ClubName", "x"}, {"DeckSet", 99}});
    // The first is not Base64 at all. The second is well formed, so it gets past that step and
    // fails later.
    for (const char* data : {"not base64!", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Form form = player.form(MyClubInfo, "");
        form["Data"] = data;
        player.post(scriptName(UsingMatchPoints), form);
    }
    player.send(UsingMatchPoints);
    WireClient wrongClub = player;
    wrongClub.clubId += 1;
    wrongClub.send(MyClubInfo);

    // The piece from the middle of the key also catches a line that shows the key without its
    // ends.
    for (const std::string& secret : {password, device, player.loginKey, player.loginKey.substr(1, 32)}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace ozm::local
