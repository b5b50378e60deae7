/*
 * Checks what a reply sets off in the client: popups and toasts, the steps registered in
 * ReplyRows, follow-up requests, and what happens when the text is damaged or cannot be read. The
 * fixture is already logged in as club 7 with 100 GP and keeps posts in memory. A test sends a
 * request, then finishes the latest post with answer() or answerText(), which also step the client
 * once, so the effects can be checked on the next line.
 */
#include "foundation/OzmDataManager.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/ScriptedServer.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;
using namespace testing;

using Replies = ScriptedServer;

TEST_F(Replies, ALogInBringsTheClubAndMayRecommendAnUpdate) {
    EXPECT_EQ(OzmPanelManager::GetCurPanel(), eOzmPanel::Home);
    EXPECT_EQ(club().GetGP(), 100);
    EXPECT_TRUE(club().IsDailyReward());
    // Asking consumes the flag, so the second call returns false and the order of these two checks
    // matters.
    EXPECT_FALSE(club().IsDailyReward());
    EXPECT_FALSE(OzmCtrlManager::IsActivePopup());

    // The 3 travels as the reply's Param. The fixture's own log-in sent 0 there, which is why no
    // popup was open a moment ago.
    logIn(7, 3);
    EXPECT_TRUE(shows(OzmDataManager::GetPopupMessage("updateRecommend")));
    EXPECT_EQ(OzmDataManager::inst().Build_UpdateVersion, 3);
}

TEST_F(Replies, FollowUpsGoOutOnlyAfterASuccess) {
    server().RequestAssociationLeave();
    answer(AssociationLeave, -1);
    server().RequestAssociationLeave();
    answer(AssociationLeave, 1);
    // Neither a negative nor a positive code brought on the follow-up, as only the two leave
    // requests were posted.
    EXPECT_THAT(takePosted(), ElementsAre("AssociationLeave", "AssociationLeave"));
    EXPECT_FALSE(showsOverlay());

    server().RequestAssociationLeave();
    answer(AssociationLeave);
    EXPECT_TRUE(shows(OzmDataManager::GetClientMessage("leaveSuccess")));
    // Requests go out one at a time, so AssociationInfo is posted only once MyClubInfo has its
    // reply.
    answer(MyClubInfo, 0, clubInfo(7, 5));
    EXPECT_THAT(takePosted(), ElementsAre("AssociationLeave", "MyClubInfo", "AssociationInfo"));
    EXPECT_EQ(club().GetGP(), 5);
}

TEST_F(Replies, ARowRunsItsStepsInOrderAndReachesHiddenControlsOnlyOnRequest) {
    std::string trace;
    ReplyRows& replies = server().replies();
    replies.onSuccess(MemoList)
        .toShown([&](OzmCtrlLoading&) { trace += "shown "; })
        .to([&](OzmCtrlLoading&, const Reply& reply) {
            trace += "param" + std::to_string(reply.param()) + " ";
        });
    // This row takes positive codes only. A negative one goes to onServerFault().
    replies.onFailure(MemoList).run([&] { trace += "failure "; });
    replies.onAnyResult(MemoList).run([&] { trace += "any "; });

    for (const int code : {0, 1, -1}) {
        server().RequestMemoList();
        answer(MemoList, code, "", 4);
    }
    // Code 0 gives "any param4": the any-result row runs first although it was added last, and
    // toShown() is skipped while the loading control is hidden. Code 1 gives "any failure", and
    // code -1 adds nothing.
    EXPECT_EQ(trace, "any param4 any failure ");
}

TEST_F(Replies, ARefusalIsAToastUnlessTheRowTakesIt) {
    const std::string text =
        OzmDataManager::GetServerErrorMessage(eOzmServerErrorMessage::MatchStart_IsNotEnoughMatchPoint);
    // A match start is held back until three seconds after the previous one, counted here from the
    // start of the fixture.
    run(3.1f);
    server().RequestMatchStart(eOzmMatchType::Arcade, 1);
    answer(MatchStart, 1);
    EXPECT_TRUE(shows(text));

    // Long enough for the next match start to be let through and for the first toast to vanish,
    // without which the last check would find the old text.
    run(5);
    server().replies().onFailure(MatchStart).toast("save");
    server().RequestMatchStart(eOzmMatchType::Arcade, 1);
    answer(MatchStart, 1);
    EXPECT_FALSE(shows(text));
}

TEST_F(Replies, EveryNoticeOpensItsBox) {
    for (const eOzmMessage notice :
         {ServerCheck, VersionUpdate, AccountBlock, AbnormalConnect, AbnormalMessage, DuplicateLogin}) {
        server().RequestReviewAlarm();
        answer(notice);
        EXPECT_TRUE(OzmCtrlManager::IsActivePopup());
        // A notice is not the reply to the pending request, so the overlay stays. The run that
        // follows leaves time for that request to be posted again, giving the next notice a post
        // to answer.
        EXPECT_TRUE(showsOverlay());
        run(6.1f);
    }
    EXPECT_TRUE(shows(OzmDataManager::GetPopupMessage("duplicate")));
}

TEST_F(Replies, ADamagedOneChangesNothingButFailsAsTheServersFault) {
    std::vector<int> faults;
    server().replies().onServerFault(MyClubData).run([&](const Reply& reply) {
        faults.push_back(reply.code());
    });
    // The bodies lack the player list, hold a card row that is too short, and lack the club
    // record. The first two carry 5 GP, so a half-applied reply would show in the GP check below.
    for (const std::string& records :
         {clubInfo(7, 5), clubInfo(7, 5) + R"(,"PlayerList":[[1,2]])", fullSquad()}) {
        server().RequestMyClubData();
        answer(MyClubData, 0, records);
        EXPECT_THAT(log.takeErrors(), SizeIs(1));
    }
    EXPECT_THAT(faults, AllOf(SizeIs(3), Each(Lt(0))));
    server().RequestMyClubInfo();
    // The same club record is accepted elsewhere when answer() sends it; this body differs in
    // having no Param.
    answerText(R"({"Message":6000000,"ResultNumber":0,)" + clubInfo(7, 5) + "}");
    EXPECT_THAT(log.takeErrors(), SizeIs(1));

    EXPECT_EQ(club().GetGP(), 100);
    EXPECT_EQ(club().m_cMyPlayerList.size(), 18);
    EXPECT_TRUE(server().IsValidRequest());
}

TEST_F(Replies, AnUnreadableOneIsNotLoggedAndBlocksNothing) {
    server().RequestMyClubState();
    server().RequestBuySP(1);
    server().RequestMyClubTotalData(7);
    // Each round answers the request then outstanding with a log-in reply cut off right after the
    // key. MyClubState and BuySP are given up and let the next one out, while MyClubTotalData is
    // posted a second time.
    for (int i = 0; i < 3; ++i) answerText(R"({"Message":4000000,"Daily":[3,1,0,")" + std::string(kLoginKey));
    run(6.1f);
    EXPECT_THAT(takePosted(), ElementsAre("MyClubState", "BuySP", "MyClubTotalData", "MyClubTotalData"));
    EXPECT_THAT(log.takeErrors(), AllOf(SizeIs(3), Each(Not(HasSubstr(std::string(kLoginKey))))));
}

}  // namespace
}  // namespace ozm
