/*
 * Plays friendlies from the kick-off to the reward, and checks above all that a result is neither
 * lost nor paid twice. A finished match is kept in a file of its club until the server has dealt
 * with it. The tests break that path at different points, by a restart, a missing table, a spoiled
 * reply, a change of club or a deleted match, and then let Home offer the result again. They watch
 * three things: the club's experience on the server, the stored file and the screen the player
 * ends up on. The remaining tests cover prizes, defeats, cameras, quick view and a club's new
 * looks.
 */
#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "foundation/OzmDataManager.hpp"
#include "foundation/files/OzmFile.hpp"
#include "harness/MatchJourney.hpp"
#include "live/AutoPlay.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "localserver/core/Call.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

/// Empties a record of the first reply to one message, as a server of another version might send it.
class DamagingLine : public HttpClient {
public:
    DamagingLine(CurlHttpClient& line, eOzmMessage message, std::string key)
        : m_line(line), m_message(std::to_string(toInt(message))), m_key(std::move(key)) {}

    // Passes each request on to the real line. Only the first one whose form carries the wanted
    // message number gets a changed reply, and the server has handled that one in full as well.
    HttpRequestPtr post(const std::string& url, const HttpForm& form) override {
        HttpRequestPtr real = m_line.post(url, form);
        const bool isTarget =
            std::ranges::find(form, HttpForm::value_type("Message", m_message)) != form.end();
        if (m_isSpent || !isTarget) return real;
        // The body can be changed only once it is complete, so this blocks. The line is polled
        // here because no frame runs in the meantime to do it.
        while (!real->isDone()) {
            m_line.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Works on a copy, so the finished request of the real line stays as it was.
        auto damaged = std::make_shared<HttpRequest>(*real);
        // The text may have something in front of the JSON, so parsing starts at the first brace.
        // The damaged body goes on without that part.
        nlohmann::json body = nlohmann::json::parse(damaged->body.substr(damaged->body.find('{')));
        body[m_key] = nlohmann::json::array();
        damaged->body = body.dump();
        m_isSpent = true;
        return damaged;
    }
    HttpRequestPtr get(const std::string& url, std::size_t maxBytes) override {
        return m_line.get(url, maxBytes);
    }

private:
    // Held by reference, so the real line has to outlive this one.
    CurlHttpClient& m_line;
    std::string m_message;
    std::string m_key;
    // Set after the one damaged reply, so that a later attempt to send the result gets through
    // whole.
    bool m_isSpent = false;
};

class LiveMatch : public MatchJourney {
protected:
    // Puts level and experience into one text to compare: level 2 with 50 gives 200050. A gain
    // shows even when a new level sets the experience back.
    std::string experience() {
        return server().sql("SELECT Level * 100000 + Exp FROM club WHERE NOT Computer");
    }
    const sGameState& state() { return OzmLiveManager::inst().liveRoot().m_State; }
    // The emblem's background sprite stands for its shape, so two emblems can be compared by that
    // sprite's name.
    std::string shapeOf(const Target& emblem) {
        return Part(find(emblem), "sprBG").as<Sprite>().spriteName();
    }
    // Asks for the stored match file of this club only; another club's file does not count.
    bool hasUnsentResult() { return OzmDataManager::inst().IsExistMatchFile(clubId()); }

    /// The result popup says that the result was not sent, and its confirmation leads back to the friends.
    void confirmUnsent() {
        waitFor("noteUnsent");
        EXPECT_THAT(takeErrors(), testing::SizeIs(1));
        tap("btnConfirm");
        waitUntil([&] { return isOn(eOzmPanel::Friend); });
    }
    /// Home offers the stored result again, and this time it goes through to the reward.
    void resendFromHome() {
        open(eOzmPanel::Home);
        tap("OK");
        leaveResult();
        takeReward();
    }
};

TEST_F(LiveMatch, AWinLeadsThroughTheResultToTwoRewards) {
    const std::string before = experience();
    arrangeFriendly();
    shot(eOzmPanel::LivePrevious);
    startMatch(Outcome::Win);
    wait(14);
    shot(eOzmPanel::Live);
    // The match is set to be won, so a goal has to come, but not at a known time.
    hurryUntil([&] { return state().ePlayMode == ePlayState::Goal; });
    wait(1);
    shot("live-goal");

    runToFinalWhistle();
    waitFor("btnScorer");
    shot(eCtrl::PopupLiveResult);
    tap("btnScorer");
    shot(eCtrl::PopupScorer);
    // Escape does not close the scorers: the popup's own button is still there to be tapped.
    key(Key::Escape);
    tap("OzmCtrlPopupScorer/btnClose");
    tap("btnNext");
    wait(3);
    shot("live-experience");
    tap("btnPrev");
    leaveResult();
    EXPECT_NE(experience(), before);
    // The file is gone as soon as the result has been accepted, before any prize is picked.
    EXPECT_FALSE(hasUnsentResult());

    // The first pick is part of the win and btnOneMore allows a second. After that it is no longer
    // offered, so the third slot stays closed.
    tap("btnPick0");
    tap("btnOneMore");
    tap("btnPick2");
    waitFor("btnExit");
    EXPECT_FALSE(shows("btnOneMore"));
    shot(eOzmPanel::LiveReward);
    tap("btnExit");
    waitFor("1W 0D 0L");
    EXPECT_TRUE(shows("Rematch"));
}

TEST_F(LiveMatch, EveryKindOfPrizeShowsWhatWasWon) {
    // The first two slots of each match are picked, the second for GP.
    const std::array<std::array<int, 3>, 3> prizes{{{1010, 2000, 1}, {1110, 102, 2}, {1, 3, 5}}};
    give(2, 100);
    for (const auto& [first, second, third] : prizes) {
        arrangeFriendly();
        startMatch(Outcome::Win);
        runToFinalWhistle();
        // The prizes are rewritten in the server's table, so this has to wait until the result has
        // been dealt with and be done before leaveResult goes on to the reward.
        waitForReplies();
        server().sql(
            fmt::format("UPDATE live_match_prize SET ItemID = CASE Slot WHEN 0 THEN {} WHEN 1 THEN {} "
                        "ELSE {} END, Count = 1",
                        first, second, third));
        leaveResult();
        for (const int slot : {0, 1}) {
            // The second slot can be picked only after asking for one more.
            if (slot == 1) tap("btnOneMore");
            tap(fmt::format("btnPick{}", slot));
            const std::string face = fmt::format("reward{}", slot);
            waitFor(face + "/face");
            EXPECT_THAT(textOf(face), testing::Not(testing::IsEmpty())) << face;
            EXPECT_THAT(require<Sprite>(find(face + "/sprIcon")).spriteName(),
                        testing::Not(testing::IsEmpty()))
                << face;

            // A player card and a piece of equipment each open a popup over the reward, which has
            // to be skipped before the next tap can reach the slots. The other prizes only turn
            // over.
            const int kind = slot == 0 ? first : second;
            if (kind == 1010) {
                waitFor("OzmCtrlPopupCardGet/lblSkip");
                EXPECT_THAT(textOf("OzmCtrlPopupCardGet"), testing::HasSubstr(textOf(face + "/lblName")));
                shot("live-reward-card");
                tap("lblSkip");
            } else if (kind == 2000) {
                waitFor("OzmCtrlPopupEquipGet/lblSkip");
                shot("live-reward-equipment");
                tap("lblSkip");
            }
        }
        waitFor("btnExit");
        shot(fmt::format("live-reward-{}", first));
        tap("btnExit");
        waitForReplies();
    }
}

TEST_F(LiveMatch, ALossAndGivingUpBothReturnWithoutAReward) {
    arrangeFriendly();
    playMatch(Outcome::Loss);
    waitFor("0W 0D 1L");

    arrangeFriendly();
    startMatch(Outcome::Win);
    // The match was set to be won, but leaving it counts as a defeat: the record goes from one
    // loss to two.
    key(Key::Escape);
    tap("OK");
    waitFor("0W 0D 2L");
    EXPECT_FALSE(OzmLiveManager::inst().m_bEnableMatch);
}

TEST_F(LiveMatch, CamerasQuickViewAndOptionsAreThePlayersToChoose) {
    const sOptions& options = OzmDataManager::inst().options;
    arrangeFriendly();
    startMatch(Outcome::Win);
    wait(10);
    const eLiveCamMode first = options.m_curCameraType;
    for (int camera = 0; camera < toInt(eLiveCamMode::Num); ++camera) {
        tap("btnCamera");
        wait(2);
        // Tapping goes through the cameras in a circle. The first one may come back only with the
        // last of Num taps, so none before it may show the first again.
        EXPECT_EQ(options.m_curCameraType == first, camera == toInt(eLiveCamMode::Num) - 1);
        shot("live-camera" + std::to_string(toInt(options.m_curCameraType)));
    }

    tap("btnQuickView");
    EXPECT_EQ(OzmLiveManager::inst().m_fGameSpeed, 1) << "it needs the quick view pass";
    tap("btnOption");
    shot(eCtrl::PopupLiveOption);
    tap("btnApply");
    // Ends this match, because the pass granted below is tried in a new one.
    tap("btnGiveup");
    tap("OK");

    editClub([](local::Club& club) {
        // The pass needs both the item and a running timer.
        club.set(local::ClubColumn::QuickViewItem, 1);
        club.startTimer(local::ClubColumn::QuickViewCool, local::kHour);
    });
    arrangeFriendly();
    startMatch(Outcome::Win);
    tap("btnQuickView");
    EXPECT_EQ(OzmLiveManager::inst().m_fGameSpeed, 2);
}

TEST_F(LiveMatch, AResultSurvivesAKillAndIsPaidOnce) {
    const std::string before = experience();
    arrangeFriendly();
    startMatch(Outcome::Win);
    runToFinalWhistle();
    // The new login takes the place of the kill, with the result still stored. OK accepts Home's
    // offer to send it, and btnNext shows that it went through.
    const auto killAndResend = [&] {
        logInAgain();
        tap("OK");
        waitFor("btnNext");
    };

    killAndResend();
    const std::string paid = experience();
    EXPECT_NE(paid, before);
    // No reward has been taken yet, so the result is still stored and is sent once more. The
    // server has to answer it again without paying the experience a second time.
    killAndResend();
    EXPECT_EQ(experience(), paid);

    tap("btnConfirm");
    // Whether the win brings a new level depends on the experience, so the popup is closed only if
    // it is there.
    if (OzmCtrl* levelUp = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupLevelup))
        levelUp->receive("OnClickExit");
    takeReward();
    EXPECT_TRUE(isOn(eOzmPanel::Home));
    EXPECT_FALSE(hasUnsentResult());
}

TEST_F(LiveMatch, AServerFaultInTheResultChainKeepsTheResultForHome) {
    const std::string before = experience();
    arrangeFriendly();
    startMatch(Outcome::Win);
    // Switched on so that the fault can be seen to switch it off: matches must not go on by
    // themselves while a result is unsent.
    AutoPlay::SetAutoEnable(true);
    // Without its prize table the server fails while it handles the result. As the check further
    // down shows, no experience is paid then either.
    server().sql("ALTER TABLE live_match_prize RENAME TO mislaid");
    runToFinalWhistle();
    waitFor("noteUnsent");
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(AutoPlay::IsAutoEnable());
    shot("live-result-unsent");
    tap("btnConfirm");
    waitUntil([&] { return isOn(eOzmPanel::Friend); });
    EXPECT_EQ(experience(), before);

    server().sql("ALTER TABLE mislaid RENAME TO live_match_prize");
    resendFromHome();
    EXPECT_NE(experience(), before);
    EXPECT_FALSE(hasUnsentResult());
}

TEST_F(LiveMatch, AReplyThatLacksItsRecordKeepsTheResultForHome) {
    const std::pair<eOzmMessage, std::string> damages[] = {
        {eOzmMessage::MatchResultClubExp, "MatchExp"},
        {eOzmMessage::MatchResultRewardList, "MatchResultList"}};
    for (const auto& [message, record] : damages) {
        SCOPED_TRACE(record);
        const std::string before = experience();
        arrangeFriendly();
        startMatch(Outcome::Win);
        // Put in place only once the match runs. Each round wraps the real line anew, since the
        // previous round's DamagingLine is spent.
        scene().provide<HttpClient>(std::make_shared<DamagingLine>(game().stage().http(), message, record));
        runToFinalWhistle();
        confirmUnsent();
        EXPECT_TRUE(hasUnsentResult());
        const std::string paid = experience();
        // Unlike with a fault on the server, the experience has been paid here and only the reply
        // was spoiled. Sending the result again must therefore leave it unchanged.
        EXPECT_NE(paid, before);

        resendFromHome();
        EXPECT_EQ(experience(), paid);
        EXPECT_FALSE(hasUnsentResult());
    }
}

TEST_F(LiveMatch, AnUnsentResultWaitsForItsOwnClub) {
    const auto logOut = [&] {
        open(eOzmPanel::Option);
        tap("Log out");
        tap("OK");
        tap("btnSelect");
    };
    const auto arriveOnHome = [&] {
        waitUntil([&] { return isOn(eOzmPanel::Home); });
        waitForReplies();
    };
    // The club is tied to an account first, because a guest could neither log out nor come back to
    // it later.
    open(eOzmPanel::Option);
    tap("Link to Google");
    tap("OK");
    waitFor("local profile");
    tap("OK");
    arriveOnHome();
    dismissPopups();

    const std::string before = experience();
    arrangeFriendly();
    startMatch(Outcome::Win);
    server().sql("ALTER TABLE live_match_prize RENAME TO mislaid");
    runToFinalWhistle();
    confirmUnsent();
    // Mended before the change of club, so that from here on only the owner decides whether the
    // result is offered.
    server().sql("ALTER TABLE mislaid RENAME TO live_match_prize");

    logOut();
    tap("Play as guest");
    fill("inpClubName", "Second City");
    for (const char* button : {"Check", "Next", "Next", "No, thanks", "Start without it"}) tap(button);
    arriveOnHome();
    // The first club's result is still stored, but the second club must not be asked to send it.
    EXPECT_FALSE(shows("has not been sent"));
    dismissPopups();

    // A guest cannot log out; as the Google account's player, the first club comes back.
    OzmFile::Write("Login.inl", "10,,");
    restart();
    tap("OK");
    arriveOnHome();
    waitFor("has not been sent");
    tap("OK");
    leaveResult();
    takeReward();
    EXPECT_NE(experience(), before);
    EXPECT_FALSE(hasUnsentResult());
}

TEST_F(LiveMatch, AResultThatIsRefusedAgainIsDropped) {
    arrangeFriendly();
    startMatch(Outcome::Win);
    // The server no longer knows the match, so it turns the result down now and again when Home
    // resends it.
    server().sql("DELETE FROM live_match");
    runToFinalWhistle();
    waitFor("noteUnsent");
    tap("btnConfirm");

    open(eOzmPanel::Home);
    tap("OK");
    waitFor("noteRefused");
    // One refusal keeps the result for another try and the second drops it; otherwise Home would
    // offer it at every visit.
    EXPECT_FALSE(hasUnsentResult());
    tap("btnConfirm");
    waitUntilGone("noteRefused");
    EXPECT_TRUE(isOn(eOzmPanel::Home));
}

TEST_F(LiveMatch, ANewNameEmblemAndKitAppearInTheNextMatch) {
    setLevel(45);
    editClub([](local::Club& club) { club.set(local::ClubColumn::ChangeClubName, 1); });
    open(eOzmPanel::ClubManage);
    tap("btnChangeClubName");
    fill("inpClubName", "Northgate United");
    tap("btnCheck");
    tap("btnApply");
    // The names of the shapes are not known here, so the test compares before and after, and later
    // expects the same new shape before and during the match.
    const std::string oldShape = shapeOf("myEmblem");
    tap("btnEmblemEdit");
    tap("list1/21");
    tap("btnApply");
    const std::string newShape = shapeOf("myEmblem");
    EXPECT_NE(newShape, oldShape);
    tap("btnUniformEdit");
    tap("list1/809");
    tap("btnApply");

    arrangeFriendly();
    EXPECT_TRUE(shows("Northgate United"));
    EXPECT_EQ(shapeOf("emblem0"), newShape);
    startMatch(Outcome::Win);
    EXPECT_EQ(textOf("lblName0"), "Northgate United");
    EXPECT_EQ(shapeOf("emblem0"), newShape);
    // 809 is the kit tapped in the list above; it has to arrive as the outfield set of the
    // player's own side.
    EXPECT_EQ(OzmLiveManager::inst().m_iUniformSets[OzmLiveManager::OwnOutfield], 809);
    wait(3);
    shot("live-new-looks");
}

}  // namespace
}  // namespace ozm
