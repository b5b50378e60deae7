/*
 * Checks what the client posts and when: the form fields and enciphered parameters of a request,
 * the queue that lets one request out at a time, and the timing of repeats. Time passes only
 * through run() and step(), so the waits are exact to a frame. A post stays outstanding until the
 * test answers it, and takePosted() returns just the names added since its last call, so each
 * check covers the stretch since the one before.
 */
#include <array>
#include <numeric>

#include "foundation/OzmDataManager.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/ScriptedServer.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;
using namespace testing;

using Requests = ScriptedServer;

TEST_F(Requests, CarryTheLoginAndOnlyThenTheirData) {
    server().RequestMyClubInfo();
    // The list is exact: a request without parameters has no field after ClubID.
    EXPECT_THAT(lastPost().form,
                ElementsAre(Pair("OS", "1"), Pair("Version", std::to_string(OzmWebServer::GetVersionCode())),
                            Pair("Message", "6000000"), Pair("LoginKey", kLoginKey), Pair("ClubID", "7")));
    // Until this is answered, the guest log-in would wait in the queue.
    answer(MyClubInfo, 0, clubInfo(7, 0));

    server().m_device.deviceID = "phone";
    server().RequestGuestLogin("guest");
    // The first three are OS, Version and Message. A log-in has no LoginKey yet and sends its
    // values as plain fields.
    EXPECT_THAT(lastPost().form,
                ElementsAre(_, _, _, Pair("Account", "guest"), Pair("Special", ""), Pair("DeviceID", "phone"),
                            Pair("PhoneNumber", _), Pair("NetworkCountry", _), Pair("GCM", "0"),
                            Pair("GCMID", ""), Pair("GCMRegister", _)));
}

TEST_F(Requests, WriteTheirParametersInOrder) {
    const auto sent = [&](eOzmMessage message) {
        EXPECT_EQ(lastPost().script, scriptName(message));
        // Read before answering, because the answer steps the client, which may post something
        // newer.
        const std::string data = lastData();
        // The failure frees the queue for the next request without bringing any records to apply.
        answer(message, kDatabaseFailure);
        return data;
    };

    server().RequestAddup(5, std::array{8, 9});
    EXPECT_EQ(sent(Addup), R"({"TargetPlayerID":5,"AddupCount":2,"AddupPlayerID0":8,"AddupPlayerID1":9})");

    // The quote is escaped, and the stray byte, which is not valid UTF-8, becomes the replacement
    // character.
    server().RequestChangePlayerName(5, "\"Ü\xff");
    EXPECT_EQ(sent(ChangePlayerName), "{\"PlayerID\":5,\"ChangePlayerName\":\"\\\"Ü\uFFFD\"}");

    server().RequestMatchResult(eOzmMatchType::AMatch, 3, 2, 1, std::array{ScorerRecord{11, 2, 0}});
    EXPECT_EQ(sent(MatchResult),
              R"({"MatchResultID":-1,"MatchType":5,"MatchClubID":3,"HomeScore":2,"AwayScore":1,)"
              R"("RecordCount":1,"RecordPlayerID0":11,"RecordGoal0":2,"RecordAssist0":0})");

    std::array<int, 18> numbers{};
    // Each value equals its index, so a swapped position shows. The last nine are 9 to 17, hence
    // captain 9, targeter 10 and right corner kicker 17.
    std::iota(numbers.begin(), numbers.end(), 0);
    server().RequestSaveSquad(numbers, numbers, 3, 4, std::span(numbers).last<9>());
    EXPECT_THAT(
        sent(SaveSquad),
        AllOf(StartsWith(R"({"SquadCount":18,"PlayerID0":0,)"),
              HasSubstr(R"("PlayerID17":17,"PlayerFormation0":0,)"),
              HasSubstr(
                  R"(17,"TeamInstuctionAttack":3,"TeamInstuctionDefense":4,"CaptainID":9,"TargeterID":10,)"),
              EndsWith(R"("CornerKickerRightID":17})")));
}

TEST_F(Requests, GoOneAtATimeInOrderAndRepeatsAreDropped) {
    server().RequestChatList(0, 1);
    // A chat request raises no overlay by itself, but it does once others have to wait behind it.
    EXPECT_FALSE(showsOverlay());
    server().RequestReviewAlarm();
    server().RequestDeleteMemo(1);
    // Dropped although its argument differs. Tutorial missions are told apart by their id: of
    // 5012, 5013 and 5012 only the last is a repeat.
    server().RequestDeleteMemo(2);
    for (const int mission : {5012, 5013, 5012}) server().RequestMissionTutorialClear(mission);
    EXPECT_THAT(takePosted(), ElementsAre("ChatList"));

    for (const eOzmMessage message : {ChatList, ReviewAlarm, DeleteMemo}) {
        EXPECT_TRUE(showsOverlay());
        answer(message);
    }
    // The mission requests now outstanding do not raise the overlay.
    EXPECT_FALSE(showsOverlay());
    answer(MissionTutorialClear);
    EXPECT_EQ(lastData(), R"({"MissionTutorialClearID":5013})");
    answer(MissionTutorialClear);
    EXPECT_THAT(takePosted(),
                ElementsAre("ReviewAlarm", "DeleteMemo", "MissionTutorialClear", "MissionTutorialClear"));
    EXPECT_TRUE(server().IsValidRequest());
}

TEST_F(Requests, ArePostedAgainThreeSecondsAfterAFailure) {
    server().RequestBuySP(1);
    const HttpForm form = lastPost().form;
    // A successful transfer with an empty body counts as a failure too.
    for (const HttpResult result :
         {HttpResult::ConnectionError, HttpResult::ProtocolError, HttpResult::Success}) {
        takePosted();
        answerText("", result);
        EXPECT_TRUE(shows(OzmDataManager::GetClientMessage(0)));
        run(2.9f);
        EXPECT_THAT(takePosted(), IsEmpty());
        run(0.2f);
        EXPECT_THAT(takePosted(), ElementsAre("BuySP"));
        // The repeat is the same to the last field, enciphered data included.
        EXPECT_EQ(lastPost().form, form);
    }
}

TEST_F(Requests, OnlyTheUnansweredOneIsSentAgainAfterSixSeconds) {
    server().RequestReviewAlarm();
    server().RequestDeleteMemo(1);
    server().RequestBuySP(1);
    run(5);
    EXPECT_TRUE(shows(OzmDataManager::GetString("loading", 2)));
    answer(ReviewAlarm);
    // The wait starts anew with each post: the five seconds spent on ReviewAlarm do not count
    // against DeleteMemo, which is repeated only after six of its own.
    run(5.9f);
    EXPECT_THAT(takePosted(), ElementsAre("ReviewAlarm", "DeleteMemo"));
    run(0.2f);
    EXPECT_THAT(takePosted(), ElementsAre("DeleteMemo"));

    answer(DeleteMemo);
    // BuySP is not repeated while the server stays silent, unlike after a failed transfer. It
    // stays outstanding and keeps the overlay up.
    run(20);
    EXPECT_THAT(takePosted(), ElementsAre("BuySP"));
    EXPECT_TRUE(showsOverlay());
}

TEST_F(Requests, AreSentAgainLessOftenTheLongerTheServerIsSilent) {
    constexpr float kFrame = 0.1f;
    server().RequestReviewAlarm();
    takePosted();
    std::vector<float> resent;
    for (float time = kFrame; time < 110; time += kFrame) {
        run(kFrame);
        if (!takePosted().empty()) resent.push_back(time);
    }
    const auto near = [](float time) { return FloatNear(time, 0.15f); };
    // The gaps are 6, 12, 24, 30 and 30 seconds: they double up to a ceiling of 30. The tolerance
    // allows for a frame of 0.1 seconds.
    EXPECT_THAT(resent, ElementsAre(near(6), near(18), near(42), near(72), near(102)));
    EXPECT_TRUE(showsOverlay());
}

TEST_F(Requests, AnUnansweredChatLineIsGivenUpOnceItHoldsUpTheGame) {
    server().RequestSendChat(1, eOzmChatType::Normal, "me", "", 0, "", "hello");
    // Alone in the queue, the chat line may wait ten seconds without being repeated or dropped.
    // Only the request queued behind it brings that to an end.
    run(10);
    server().RequestReviewAlarm();
    run(6.1f);
    EXPECT_THAT(takePosted(), ElementsAre("SendChat", "ReviewAlarm"));
}

TEST_F(Requests, MatchStartsKeepThreeSecondsApart) {
    // A refused try does not restart the wait: 2.0 and 1.1 seconds add up to 3.1 and let the
    // second try through. After that post the count begins again with 2.9 and 0.2.
    for (const auto& [pause, posts] : {std::pair{2.0f, 0}, {1.1f, 1}, {2.9f, 0}, {0.2f, 1}}) {
        run(pause);
        server().RequestMatchStart(eOzmMatchType::Arcade, 1);
        EXPECT_THAT(takePosted(), SizeIs(posts)) << pause;
        if (posts > 0) answer(MatchStart, kDatabaseFailure);
    }
}

TEST_F(Requests, TheForcedOverlayLeavesARequestsOverlayAlone) {
    OzmCtrlLoading& overlay = OzmCtrlManager::GetCtrl<OzmCtrlLoading>();
    overlay.LoadingOpenForce();
    run(10);
    EXPECT_TRUE(showsOverlay());
    overlay.LoadingCloseForce();
    // The overlay follows on the next step, not at the call itself.
    step();
    EXPECT_FALSE(showsOverlay());

    server().RequestReviewAlarm();
    overlay.LoadingOpenForce();
    // Closing the forced overlay takes back only what was forced; the pending request still holds
    // it up.
    overlay.LoadingCloseForce();
    run(1);
    EXPECT_TRUE(showsOverlay());
}

}  // namespace
}  // namespace ozm
