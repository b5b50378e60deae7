/*
 * Plays the home screen: its menu, competition summaries, side lists, badges, review request,
 * state bar and developer keys. Some tests only act and read as a player would. Others hand
 * made-up server records straight to the panel, its side lists or OzmClubManager, so that exact
 * figures can be expected on the screen. Where the server's own data matters, the club is edited
 * there, and the test then waits or logs in again until the game has caught up.
 */
#include "app/home/OzmPanelHome.hpp"
#include "foundation/OzmDataManager.hpp"
#include "foundation/OzmGlobal.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Home : public ClubJourney {
protected:
    static OzmPanelHome& home() { return OzmPanelManager::GetPanel<OzmPanelHome>(); }
    static OzmClubManager& club() { return OzmClubManager::inst(); }

    // Turns the numbers into the text fields that a record is built from. Fields are matched by
    // position alone, so the order of the numbers has to follow the record's own columns.
    template <class Record>
    static Record record(const std::vector<int>& numbers) {
        std::vector<std::string> texts;
        for (const int number : numbers) texts.push_back(std::to_string(number));
        return Record(texts);
    }

    // The winner's name is filled in even for a tournament that is still running, so that a test
    // can tell whether the panel hides it there.
    static CHomeTournamentInfo tournament(int open, int join, int round, int rank) {
        auto info = record<CHomeTournamentInfo>({0, open, join, round, rank});
        info.set(eOzmMSGHomeTournamentInfo::WinnerClubName, "Eastmere Athletic");
        return info;
    }

    // The same off value goes into the league, ranking and challenge records, so one call opens or
    // closes all three; the tournaments carry their own state.
    void showSummaries(int off, std::vector<CHomeTournamentInfo> tournaments) {
        home().SetMatchInfo(record<CHomeLumenLeagueInfo>({2026, 9, off, 3, 1, 4, 5, 2, 1, 10, 0}),
                            record<CHomeWorldRankingInfo>({2026, 9, off, 1, 1200, 318, 3, 0, 0, 3, 0}),
                            record<CHomeChallengeInfo>({2026, 9, off, 1, 5, 240, 3, 7, 0, 200}),
                            CHomeTournamentInfoList(std::move(tournaments)));
        waitFrames(1);
    }
};

TEST_F(Home, EveryMenuEntryLeadsToItsScreenAndBack) {
    using enum eOzmPanel;
    EXPECT_THAT(textOf("level"), testing::AllOf(HasSubstr("Harbour Rovers"), HasSubstr("Lv.1")));
    EXPECT_EQ(count("showcase/lblName"), 3);
    shot("home-new-club");

    const std::pair<const char*, eOzmPanel> entries[] = {{"btnClub", ClubManage},
                                                         {"btnSquad", Squad},
                                                         {"btnPlayers", Player},
                                                         {"btnMatch", Match},
                                                         {"btnShop", Shop},
                                                         {"btnMission", Mission},
                                                         {"btnMail", Mail},
                                                         {"btnFriend", Friend},
                                                         {"btnCabinet", Cabinet},
                                                         {"btnOption", Option},
                                                         {"btnAssociation", Assosiation}};
    // Each round ends with the back button, because the next entry can be tapped only from Home.
    for (const auto& [button, screen] : entries) {
        tap(button);
        EXPECT_TRUE(isOn(screen)) << button;
        tap("btnBack");
    }

    // The same tap is made twice: the new club at level 1 gets a message, and at level 5 the
    // ranking opens.
    tap("ranking/btnShotcut");
    waitFor("This opens at club level 5.");
    setLevel(5);
    tap("ranking/btnShotcut");
    EXPECT_TRUE(isOn(MatchWorldRaking));
}

TEST_F(Home, SummariesShowTheStandingAndLockCompetitionsBetweenSeasons) {
    // The first tournament is open and joined with 16 clubs left, so it shows its round; the
    // second is all zeros and shows its winner instead.
    showSummaries(0, {tournament(2, 1, 16, 0), tournament(0, 0, 0, 0)});
    EXPECT_THAT(textOf("league"), HasSubstr("0/8 (5W 2D 1L)"));
    EXPECT_THAT(textOf("ranking"), testing::AllOf(HasSubstr("1,200P (▲200P)"), HasSubstr("12/15")));
    EXPECT_THAT(textOf("challenge"), HasSubstr("▲5/▼240"));
    EXPECT_EQ(textOf("lblState1"), "Round of 16");
    EXPECT_EQ(textOf("lblWinner2"), "Winner Eastmere Athletic");
    EXPECT_FALSE(shows("lblWinner1"));
    EXPECT_FALSE(club().IsLumenLeagueLock() || club().IsLumenLeagueNotYet());

    // The records are given to the panel, but the locks are read from OzmClubManager: an off value
    // of 1 has to reach both.
    showSummaries(1, {tournament(3, 0, 0, 0), tournament(0, 0, 0, 0)});
    EXPECT_TRUE(club().IsLumenLeagueLock() && club().IsWorldRankingLock() && club().IsChallengeLock());
    EXPECT_FALSE(canTap("league/btnShotcut"));
    shot("home-between-seasons");

    // The tournament has gone on to its round of 2, but the club's rank of 32 decides the text.
    // With one tournament in the list, the second place falls back to "-".
    showSummaries(0, {tournament(2, 1, 2, 32)});
    EXPECT_EQ(textOf("lblState1"), "Out in the last 32");
    EXPECT_EQ(textOf("lblState2"), "-");
}

TEST_F(Home, SideListsCountDownAndNoticesCanBeDismissed) {
    setLevel(9);
    editClub([](local::Club& mine) { mine.startTimer(local::ClubColumn::SubscriptionCool, 20); });
    open(eOzmPanel::Option);
    open(eOzmPanel::Home);
    showSummaries(0, {tournament(2, 1, 16, 0), tournament(0, 0, 0, 0)});
    home().UpdateEventMatchCool(record<CEventMatchCool>({600, 0}));

    OzmCtrlHomeListItem& lists = home().sideLists();
    // Buff 1 has 20 s left and runs out during this test; buff 4 has 9000 s and outlasts it.
    lists.SetEventBuffInfo(
        CBuffEventInfoList({record<CBuffEventInfo>({1, 20}), record<CBuffEventInfo>({4, 9000})}));
    club().SetEventInfo_Collect(CEventList({record<CEvent>({201, 1, 200000}), record<CEvent>({202, 2, 0})}));
    lists.SetEventCollectInfo();
    // These 3 s separate the bingo reply from the earlier lists. Of its 45 s, 44.5 remain after
    // the next half second, shown as 44s; counted from the earlier lists it would be 41s.
    wait(3);
    club().SetEventInfo_Bingo(record<CBingoInfo>({1, 45}));
    lists.SetEventBingoInfo();
    wait(0.5);
    EXPECT_EQ(textOf("longList/0"), "Bingo | 44s") << "it counts from its own reply";
    EXPECT_TRUE(shows("usingItem3") && shows("longList/201"));
    scrollTo("longList/202/lblItemDesc");
    EXPECT_EQ(textOf("longList/202/lblItemDesc"), "Ended") << "its ranking reward waits to be claimed";
    shot(eOzmPanel::Home);

    tap("buffs/4");
    // 9000 s are 2h 30m, and more than 3 s of them have passed, so the minutes already read 29.
    EXPECT_THAT(textOf("buffBubble"), HasSubstr("2h 29m"));
    // Long enough for the 20 s subscription and buff 1, and for the bingo's 45 s. The first two
    // disappear, while the bingo row stays and says that it has ended.
    wait(45);
    EXPECT_FALSE(shows("usingItem3") || shows("buffs/1"));
    EXPECT_EQ(textOf("longList/0"), "Bingo | Ended");

    lists.AddNotices("newEmblem", 0);
    EXPECT_EQ(count("newEmblem"), 1);
    tap("newEmblem/btnDismiss");
    EXPECT_FALSE(shows("newEmblem"));
}

TEST_F(Home, BadgesFollowTheAlarmsWhileThePlayerStays) {
    EXPECT_FALSE(shows("btnFriend/sprNewAlarm"));
    // No screen is opened and no login follows, so the badge can come only from what the game asks
    // the server by itself.
    server().edit(clubId(), [](local::Club& mine) { mine.raise(local::Alarm::Friend); });
    waitFor("btnFriend/sprNewAlarm", 16);
}

TEST_F(Home, TheReviewIsAskedForUntilItIsAnswered) {
    editClub([](local::Club& mine) { mine.raise(local::Alarm::Review); });
    logInAgain();
    waitFor("Enjoying Ozm Football?");
    // Cancel counts as an answer too: the next login asks nothing, and the alarm has to be raised
    // again for the second half.
    tap("Cancel");
    logInAgain();
    EXPECT_FALSE(OzmCtrlManager::IsActivePopup());

    editClub([](local::Club& mine) { mine.raise(local::Alarm::Review); });
    logInAgain();
    tap("OK");
    EXPECT_EQ(openedAddresses().size(), 1u);
    // The two answers, Cancel and OK, leave one row between them.
    EXPECT_EQ(server().sql("SELECT count(*) FROM review"), "1");
}

TEST_F(Home, TheBarRollsToNewAmountsAndItsClockBringsAPointBack) {
    // Worked out before the grant, since afterwards GetSP() may already include the 250,000.
    const std::string richer = OzmGlobal::MakeNumFormat(club().GetSP() + 250'000);
    give(1, 250'000);
    // Right after the grant the label must not show the final amount yet; it rolls there over the
    // following frames.
    EXPECT_NE(textOf("SP/lblValue"), richer);
    waitUntil([&] { return textOf("SP/lblValue") == richer; });

    const int full = club().GetClubMatchPoint();
    // With full match points nothing is coming back, so there is no countdown to show.
    EXPECT_FALSE(shows("MP/lblCool"));
    editClub([](local::Club& mine) {
        mine.spend(local::Points::Match, 3);
        mine.spend(local::Points::Condition, 65);
    });
    wait(2);
    EXPECT_EQ(textOf("MP/lblValue"), std::to_string(full - 3));
    EXPECT_THAT(textOf("MP/lblCool"), testing::MatchesRegex("[0-9]+:[0-9][0-9]"));
    tap("CP");
    EXPECT_EQ(textOf("lblCPBouns"), "Ability -5%");
    shot(eCtrl::StateBar);
    key(Key::Escape);

    // The remaining time is asked for, as part of it has already run, and 2 s are added as a
    // margin. One point returns in that time: full - 3 becomes full - 2.
    wait(club().GetClubMatchPointCool() + 2);
    EXPECT_EQ(textOf("MP/lblValue"), std::to_string(full - 2));
}

TEST_F(Home, TheFunctionKeysAreOnlyForDevelopers) {
    const eDataString language = OzmDataManager::GetCurrentLang();
    key(Key::F4);
    EXPECT_EQ(OzmDataManager::GetCurrentLang(), language);
    EXPECT_FALSE(shows("QA SERVER"));
    tap("btnChat");
    EXPECT_FALSE(shows("btnNotice")) << "the operator's buttons";
    tap("OzmCtrlPopupChatting/btnClose");

    // The option is set on the harness and takes effect with the login that follows.
    options.game.isDeveloper = true;
    logInAgain();
    EXPECT_FALSE(shows("developMode/lblCondition")) << "the debug mode is off at every start";
    key(Key::F4);
    EXPECT_NE(OzmDataManager::GetCurrentLang(), language);
    // Starts at 1 because F4 has been pressed once already. Num presses in all go round every
    // language and end at the first one again.
    for (int i = 1; i < toInt(eDataString::Num); ++i) key(Key::F4);
    EXPECT_EQ(OzmDataManager::GetCurrentLang(), language);

    key(Key::F3);
    key(Key::F5);
    waitFor("Reload String!!");
    // F6 is a switch: this press shows the overlay and the next one hides it.
    key(Key::F6);
    EXPECT_EQ(textOf("developMode/lblCondition"), std::to_string(club().GetClubConditionPoint()));
    shot("developer-overlay");
    key(Key::F6);
    EXPECT_FALSE(shows("developMode/lblCondition"));

    tap("btnChat");
    EXPECT_TRUE(shows("btnNotice"));
    key(Key::F12);
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupChatting))
        << "F12 is the back key, even in a text field";
    open(eOzmPanel::Option);
    key(Key::F12);
    waitUntil([this] { return isOn(eOzmPanel::Home); });
}

TEST_F(Home, ADeveloperReportsAMadeUpMatchWithoutPlayingIt) {
    options.game.isDeveloper = true;
    logInAgain();
    wait(3);  // a match may start only 3 s after the last
    const int matchPoints = club().GetClubMatchPoint();
    key(Key::F9);
    waitForReplies();
    EXPECT_TRUE(isOn(eOzmPanel::Home)) << "the match is not played";
    EXPECT_LT(club().GetClubMatchPoint(), matchPoints) << "but it has begun";

    // F10 and F11 take the match that F9 began on to its reward. The replies to each key are
    // awaited before the next is pressed, because each step builds on the one before.
    key(Key::F10);
    waitForReplies();
    key(Key::F11);
    waitUntil([this] { return isOn(eOzmPanel::LiveReward); });
    shot("developer-reward");
}

}  // namespace
}  // namespace ozm
