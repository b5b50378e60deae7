// A player who taps, drags and types at random, over a bad line. For a long run:
//   OZM_RANDOM_ACTIONS=100000 OZM_RANDOM_SEED=7 build/test-journeys --gtest_filter='RandomPlayer.*'
// The same seed plays the same game again, and OZM_LOG=1 prints every action of it.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/Constants.hpp"
#include "harness/BadLine.hpp"
#include "harness/ClubJourney.hpp"
#include "harness/Sight.hpp"
#include "live/OzmLiveManager.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/model/Rewards.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"
#include "platform/scene/Input.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

constexpr int kShortRun = 600;
constexpr int kActionsPerOuting = 150;
constexpr int kMostActionsToGetHome = 1500;
constexpr int kOutingsPerGift = 20;
constexpr int kOutingsPerReport = 10;
constexpr int kLongestBreak = 8 * 60 * 60;
constexpr double kSecondsToLogIn = 5;
constexpr int kClubLevel = 60;
constexpr float kHurriedSpeed = 18;
constexpr int kDragFrames = 4;
/// Every mission of these first arcade stages is done, which opens automatic matches.
constexpr int kArcadeStagesDone = 3;
constexpr int kAllArcadeMissions = (1 << ArcadeRules::kMissionsPerStage) - 1;
/// The first challenge area of the group that a club of kClubLevel plays in.
constexpr int kChallengeArea = 31;

struct Gift {
    int itemId;
    int count;
};
constexpr Gift kGifts[] = {
    {local::kItemSP, 5'000'000},
    {local::kItemGP, 20'000},
    {local::kItemTP, 5000},
    {local::kItemHP, 5000},
    {local::kItemMatchPointRecovery, 5},
    {local::kItemConditionRecovery, 5},
    // The inventory, and what events collect.
    {101, 10},
    {102, 3},
    {103, 10},
    {104, 10},
    {201, 200},
    {202, 200},
    // Players, EXP cards, jokers, heroes and equipment.
    {1000, 10},
    {1003, 8},
    {1112, 2},
    {1212, 2},
    {1313, 2},
    {2001, 8},
    {2112, 3},
    {2213, 3},
};

constexpr Key kKeys[] = {Key::Escape, Key::Escape, Key::Escape,    Key::Enter, Key::Backspace, Key::Delete,
                         Key::Left,   Key::End,    Key::SelectAll, Key::Cut,   Key::Paste,     Key::F9};
constexpr const char* kTexts[] = {
    "Rovers",   "a",           "7",
    "-1",       "99999999999", " ",
    "{0} %s",   "[ff0000]",    "'\"\\,;|",
    "축구 ⚽ é", "/w ",         "A text that is a good deal longer than most of the fields can hold"};

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? parseInt(text).value() : otherwise;
}

std::vector<eCtrl> shownPopups() {
    std::vector<eCtrl> popups;
    for (int id = toInt(eCtrl::PopupMsg); id < toInt(eCtrl::Num); ++id) {
        if (OzmCtrlManager::isShown(static_cast<eCtrl>(id))) popups.push_back(static_cast<eCtrl>(id));
    }
    return popups;
}

class RandomPlayer : public ClubJourney {
protected:
    RandomPlayer() {
        options.game.seed = m_seed;
        m_random.reseed(m_seed);
        setenv("STARVANE_SEED", std::to_string(m_seed).c_str(), 1);
    }

    void prepareClub() override {
        server().skip(m_skipped);
        server().setLevel(clubId(), kClubLevel);
        server().edit(clubId(), [](local::Club& club) {
            club.gainExp(club.world().tables.GetClubLevel(kClubLevel + 1).iEXP - 1);
        });
        giveGifts(clubId());
        server().edit(clubId(), [](local::Club& club) {
            completeArcadeStages(club);
            enterChallenge(club);
        });
    }

    static void completeArcadeStages(local::Club& club) {
        for (int stage = 0; stage < kArcadeStagesDone; ++stage) {
            club.world().db.run("INSERT INTO arcade_stage VALUES (?, 0, ?, 2, ?, ?)", club.id(),
                                ArcadeRules::stageId(0, stage), kAllArcadeMissions, kAllArcadeMissions);
        }
    }

    /// With a win this season, the season's end has a result to show.
    static void enterChallenge(local::Club& club) {
        club.world().db.run(
            "INSERT INTO challenge_entry (ClubID, Season, AreaID, Wins, Streak, BestStreak) VALUES (?, ?, ?, "
            "1, 1, 1)",
            club.id(), local::Calendar::season(club.world().now), kChallengeArea);
    }

    void giveGifts(int club) {
        for (const Gift& gift : kGifts) {
            try {
                server().give(club, gift.itemId, gift.count);
            } catch (const local::Refusal&) {
                note(fmt::format("no room for item {}", gift.itemId));
            }
        }
    }

    /// Chance seldom gets through these steps, and much lies behind them.
    void foundAssociation() {
        open(eOzmPanel::Assosiation);
        tap("btnFound");
        fill("inpClubName", "Night Owls");
        tap("btnCheck");
        tap("btnApply");
        waitFor("btnAttendance");
        // A second member, so that the leader has someone to hand a role to.
        tap("btnInvite");
        fill("inpClubName",
             server().sql("SELECT Name FROM club WHERE Computer AND AssociationID = 0 AND Level >= " +
                          std::to_string(OzmGlobal::associationJoinLevel) + " LIMIT 1"));
        tap("btnApply");
    }

    void spoilLine() {
        m_line = std::make_shared<BadLine>(game().stage().http(), m_seed + m_actions);
        scene().provide<HttpClient>(m_line);
    }

    void act() {
        const int roll = below(100);
        if (scene().input().focus() && oneIn(2)) {
            typeSomething();
        } else if (roll < 80) {
            press(somewhereToTap());
        } else if (roll < 90) {
            dragSomething();
        } else if (roll < 94) {
            turnWheelSomewhere();
        } else {
            pressKey(anyOf(kKeys));
        }
        finishAction();
    }

    /// By the back key, and by whatever else there is to tap where that does not help.
    bool findsWayHome() {
        for (int tries = 0; tries < kMostActionsToGetHome && !HasFailure(); ++tries) {
            if (isAtHome()) return true;
            if (OzmCtrlManager::isShown(eCtrl::PopupCheckMacro) && oneIn(2)) {
                answerNumberCheck();
            } else if (oneIn(3)) {
                act();
            } else {
                pressKey(Key::Escape);
                finishAction();
            }
        }
        return HasFailure();
    }

    void takeBreak() {
        const int seconds = below(kLongestBreak);
        skip(seconds);
        m_skipped += seconds;
    }

    /// Flushed at once, so that a run that is cut off still tells how far it got.
    void printProgress() const {
        fmt::print("seed {}: {} actions, {} restarts, {} screens, {} popups\n", m_seed, m_actions, m_restarts,
                   m_screens.size(), m_popups.size());
        std::fflush(stdout);
    }

    void printSummary() const {
        printProgress();
        std::vector<std::string_view> missed;
        for (int id = toInt(eCtrl::PopupMsg); id < toInt(eCtrl::Num); ++id) {
            const auto popup = static_cast<eCtrl>(id);
            if (!m_popups.contains(popup)) missed.push_back(nameOf(popup));
        }
        fmt::print("never opened: {}\n", fmt::join(missed, " "));
        std::fflush(stdout);
    }

    int m_actions = 0;

private:
    /// With nothing left in the way of its buttons.
    bool isAtHome() { return isOn(eOzmPanel::Home) && shownPopups().empty() && canTap("btnMusic"); }

    int below(int limit) { return m_random.range(0, limit); }
    bool oneIn(int cases) { return below(cases) == 0; }
    template <class Range>
    std::ranges::range_value_t<Range> anyOf(const Range& range) {
        return range[below(static_cast<int>(std::size(range)))];
    }

    void note(const std::string& action) { Utils::Log("Player", fmt::format("{}: {}", m_actions, action)); }

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (isOn(eOzmPanel::Live)) OzmLiveManager::inst().m_fGameSpeed = kHurriedSpeed;
            waitFrames(1);
            m_line->advance();
        }
    }

    /// Mostly a short pause, often none, so that taps also land in the middle of animations and requests.
    void finishAction() {
        run(oneIn(3) ? 0 : below(OzmCtrlManager::isShown(eCtrl::Loading) ? 120 : 30));
        game().stage().drawList();
        ++m_actions;
        m_screens.insert(OzmPanelManager::GetCurPanel());
        for (const eCtrl popup : shownPopups()) m_popups.insert(popup);
        for (const std::string& error : takeErrors()) ADD_FAILURE() << "An error was logged:" << error;

        if (scene().isQuitRequested()) startAgain();
    }

    /// A player who has logged out, or has deleted the club, gets a new one that is just as rich.
    void startAgain() {
        ++m_restarts;
        restart();
        wait(kSecondsToLogIn);
        if (!isOn(eOzmPanel::Home)) beginAfresh();
        spoilLine();
    }

    /// That popup is there to stop a player who does not read.
    void answerNumberCheck() {
        const std::string popup = "OzmCtrlPopupCheckMacro/";
        if (shows(popup + "lblNumber")) {
            for (const char digit : textOf(popup + "lblNumber")) {
                if (const auto key = Sight(scene()).aimAt(popup + "key" + digit)) press(key->point);
            }
        }
        finishAction();
    }

    Vec2 anywhere() {
        const Vec2 pixel{below(options.size.width), below(options.size.height)};
        return screenPointOf(pixel, options.size);
    }

    /// Of a few controls, the one whose name was tapped least, so that a long list does not take all taps.
    Vec2 somewhereToTap() {
        const std::vector<Aim> controls = Sight(scene()).controls();
        if (controls.empty() || oneIn(20)) return anywhere();
        const auto taps = [this](const Aim& aim) -> int& {
            std::string kind = aim.receiver->path();
            std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
            return m_taps[kind];
        };
        const Aim aim = std::ranges::min({anyOf(controls), anyOf(controls), anyOf(controls)}, {}, taps);
        ++taps(aim);
        return aim.point;
    }

    void moveTo(Vec2 point, const char* action) {
        const SceneObject* under = Sight(scene()).hit(point);
        note(fmt::format("{} {}", action, under ? under->path() : "nothing"));
        scene().input().post(PointerMoved{point});
    }

    void setButton(bool isDown) {
        scene().input().post(PointerButton{isDown});
        run(1);
    }

    void press(Vec2 point) {
        moveTo(point, "tap");
        for (int taps = oneIn(10) ? 2 : 1; taps > 0; --taps) {
            setButton(true);
            if (oneIn(30)) run(below(90));
            setButton(false);
        }
    }

    void dragSomething() {
        const Vec2 from = somewhereToTap();
        const Vec2 to = oneIn(2) ? somewhereToTap() : anywhere();
        moveTo(from, "drag");
        setButton(true);
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            moveTo(from + (to - from) * (static_cast<float>(frame) / kDragFrames), "  over");
            run(1);
        }
        if (oneIn(10)) pressKey(Key::Escape);
        setButton(false);
    }

    void turnWheelSomewhere() {
        moveTo(somewhereToTap(), "wheel over");
        scene().input().post(WheelTurned{static_cast<float>(below(13) - 8)});
        run(1);
    }

    void pressKey(Key key) {
        note(fmt::format("key {}", toInt(key)));
        for (const bool isDown : {true, false}) {
            scene().input().post(KeyEvent{key, isDown});
            run(1);
        }
    }

    void typeSomething() {
        if (oneIn(2)) pressKey(Key::SelectAll);
        const std::string text = oneIn(2) ? anyOf(kTexts) : fmt::format("Athletic {}", below(100));
        note("type " + text);
        scene().input().post(TextTyped{text});
        run(1);
        if (oneIn(3)) pressKey(Key::Enter);
    }

    const std::uint32_t m_seed = setting("OZM_RANDOM_SEED", 1);
    Random m_random;
    std::shared_ptr<BadLine> m_line;
    std::map<std::string, int> m_taps;
    std::set<eOzmPanel> m_screens;
    std::set<eCtrl> m_popups;
    int m_restarts = 0;
    std::int64_t m_skipped = 0;
};

TEST_F(RandomPlayer, BreaksNothingAndAlwaysGetsHome) {
    foundAssociation();
    spoilLine();
    const int actions = setting("OZM_RANDOM_ACTIONS", kShortRun);
    for (int outing = 1; m_actions < actions && !HasFailure(); ++outing) {
        for (int action = 0; action < kActionsPerOuting && !HasFailure(); ++action) act();
        EXPECT_TRUE(findsWayHome()) << "This screen cannot be left.";
        takeBreak();
        if (outing % kOutingsPerGift == 0) giveGifts(OzmClubManager::inst().GetMyClubID());
        if (outing % kOutingsPerReport == 0) printProgress();
    }
    printSummary();
}

}  // namespace
}  // namespace ozm
