#pragma once

// A newcomer's first days, an hour a day, played through the protocol against the game's own server, with
// every match played by the engine on the sides that the game builds.

#include <optional>
#include <set>
#include <vector>

#include "foundation/files/SavedMatch.hpp"
#include "foundation/tables/Records.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "localserver/LocalServer.hpp"
#include "server/records/ClubRecords.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {

struct GameTables;

/// A club with the cards of its squad, in slot order, as a match takes them.
struct Side {
    LiveSide live() const { return {club, cards}; }

    CClubInfo club;
    std::vector<CPlayer> cards;
};

/// How a run of matches went for the user's side.
struct Tally {
    void add(const sSavedMatch& match);
    Tally& operator+=(const Tally& other);
    /// Goals for and against, and draws: "2.1:0.8, 14% drawn".
    std::string scoreline() const;

    double winShare() const { return percent(wins); }
    double drawShare() const { return percent(draws); }
    /// Of the matches in which the opponent scored at all.
    double scoredShare() const { return percent(opponentScored); }
    double meanWinMargin() const { return wins == 0 ? 0 : static_cast<double>(winMargins) / wins; }
    double meanGoals() const { return matches == 0 ? 0 : static_cast<double>(goals) / matches; }
    double meanConceded() const { return matches == 0 ? 0 : static_cast<double>(conceded) / matches; }

    int matches = 0;
    int wins = 0;
    int draws = 0;
    int opponentScored = 0;
    int goals = 0;
    int conceded = 0;
    int winMargins = 0;

private:
    double percent(int count) const { return matches == 0 ? 0 : 100.0 * count / matches; }
};

/// The club and its squad as the game would see them, from the replies that list them to that player.
Side clubSide(local::WireClient& player);

/// The arcade side of a stage, built as the game builds it.
Side arcadeSide(int stageId);
/// The same in a program that has its scene already, from its tables.
Side arcadeSide(const GameTables& tables, int stageId);
/// The side of a stage row that need not be in the game's table.
Side arcadeSide(const sDataArcade& stage);
/// Plays `matches` matches of the club against the stages `firstStage` on of a tab, which take turns. Each
/// match takes the next seed.
Tally playStages(const Side& own, int tab, int firstStage, int stages, int matches, int& seed);

/// What the days so far have shown. Days are counted from 1.
struct CareerFigures {
    /// SP spent, of the SP that the club had at its founding and has earned since.
    int spSpent = 0;
    int spHad = 0;
    /// Of spSpent, what went on scout packs.
    int spOnScoutPacks = 0;
    int daysOutOfMatchPoints = 0;
    std::optional<int> firstGradeDay;
    /// The grade EXP fed to grade-ups by the end of each day, to show how near the first grade-up came.
    std::vector<int> gradeExpByDay;
    /// Of that, what the cards of the free packs that adverts pay for gave.
    std::vector<int> advertGradeExpByDay;
    std::optional<int> leagueDay;
    std::optional<int> rankingDay;
    std::optional<int> challengeDay;
    /// The first day that ended with enough TP for the cheapest good sold for TP, and the same of honour
    /// points.
    std::optional<int> trophyGoodDay;
    std::optional<int> honourGoodDay;
    /// What GP bought each day, and the grades of the cards that came of it: "Defender Pack x3 (B, B, A)".
    std::vector<std::vector<std::string>> gpBoughtByDay;
    Tally matches;
    /// Of those, the league's.
    Tally league;
    /// The requests that the server refused, and their days. A newcomer's screens offer only what can be had,
    /// so the week asks for nothing else.
    std::vector<std::string> refused;
};

/// The average level and grade of the starters.
struct CardsOfTheEleven {
    double level = 0;
    double grade = 0;
};

class Career {
public:
    /// A club founded with that starter deck, on a server of its own whose clock moves only when it is told.
    /// The sides are built in one scene for the whole program.
    explicit Career(int deck = 1);
    ~Career();

    /// Logs in, takes what waits, plays for an hour, spends, and sleeps until the next day.
    void playDay();
    /// The club and its squad as the game would see them now.
    Side side();
    int level();
    int strength();
    CardsOfTheEleven eleven();
    int gp();
    const CareerFigures& figures() const { return m_figures; }

private:
    enum class Outcome { Played, OutOfPoints, Refused };

    void takeWhatWaits();
    void watchAdvert();
    bool drinkUp();
    void develop();
    void buyPacks();
    bool buyPacks(int good, int count);
    void upgradeFacilities();
    void raiseGrade();
    void fieldTheBest();
    Outcome playSomething();
    Outcome playLeague();
    Outcome playRanking();
    Outcome playArcade();
    bool hasMatchPoints(int cost);
    Outcome play(eOzmMatchType type, int opponentId, const Side& opponent);
    void claimArcadeMissions(int stageId, const sSavedMatch& match);
    /// Sends a request as the game does, with the club's state after it, and notes a refusal.
    local::Received ask(eOzmMessage message, const local::Data& data = {});
    bool spend(eOzmMessage message, const local::Data& data);
    int sp();
    void noteWhatTheRestBuys();

    LocalServer m_server;
    local::WireClient m_player;
    CareerFigures m_figures;
    int m_day = 0;
    int m_arcadeStage = 0;
    int m_drankOnDay = 0;
    int m_rankingToday = 0;
    bool m_ranOutToday = false;
    /// The card whose grade the club raises.
    int m_gradeTarget = 0;
    int m_seed = 0;
    int m_gradeExpFed = 0;
    int m_advertGradeExpFed = 0;
    /// The cards that came from the free packs.
    std::set<int> m_advertCards;
};

}  // namespace ozm

namespace ozm {

/// A row of the balance table: a figure, and the range that it should keep to.
struct Figure {
    std::string name;
    double value = 0;
    double low = 0;
    double high = 0;
    /// How the matches behind the figure went, if they did.
    std::string detail;
};

/// The week's own rows.
std::vector<Figure> weekFigures(const CareerFigures& week);

/// The clubs whose matches on the ladder the table reports.
struct Contenders {
    /// Each starter deck as the club is founded with it.
    std::vector<Side> undeveloped;
    /// After a week's career.
    Side developed;
};

/// The ladder's rows, each from that many matches.
std::vector<Figure> ladderFigures(const Contenders& clubs, int matchesARow);

/// How the clubs fare against one of the teams that an arcade stage can bring: the starter decks taking
/// turns, and the week's club, each in as many matches as asked.
struct TeamTrial {
    int grade = 0;
    Tally decks;
    Tally developed;
};
TeamTrial tryTeam(const Contenders& clubs, const sDataArcade& stage, int decksMatches, int weekMatches,
                  int& seed);

/// A national team at a stage, built as the game builds it, or no cards when the nation has no coach.
Side nationalSide(int nation, int stage);
/// How the clubs fare against a national team at a stage, as against a team of the arcade.
TeamTrial tryNation(const Contenders& clubs, int nation, int stage, int decksMatches, int weekMatches,
                    int& seed);

}  // namespace ozm
