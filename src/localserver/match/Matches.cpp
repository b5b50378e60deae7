// The chain of a live match: start, give-up or result, both experience steps, the rewards and the pick.
// A client that was cut off sends the chain again from the result on, so each step remembers its outcome.

#include "localserver/core/Call.hpp"
#include "localserver/match/Earnings.hpp"
#include "localserver/model/Unwatched.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

// ClubExp and PlayerExp are NULL until they have been given.
constexpr const char* kFirstTables = R"(
    CREATE TABLE live_match (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Type INT NOT NULL,
        OpponentID INT NOT NULL,
        MatchPoints INT NOT NULL,
        OpponentName TEXT NOT NULL,
        OpponentEmblem INT NOT NULL,
        OpponentLevel INT NOT NULL,
        Started INT NOT NULL,
        Stage INT NOT NULL DEFAULT 0,
        Goals INT NOT NULL DEFAULT 0,
        Conceded INT NOT NULL DEFAULT 0,
        ClubExp INT,
        PlayerExp INT);
    CREATE INDEX live_match_of_club ON live_match (ClubID);
    CREATE TABLE live_match_card (
        MatchID INT NOT NULL REFERENCES live_match ON DELETE CASCADE,
        CardID INT NOT NULL,
        PRIMARY KEY (MatchID, CardID)) WITHOUT ROWID;
    CREATE TABLE live_match_prize (
        MatchID INT NOT NULL REFERENCES live_match ON DELETE CASCADE,
        Slot INT NOT NULL,
        ItemID INT NOT NULL,
        Count INT NOT NULL,
        ExtraSP INT NOT NULL,
        Picked INT NOT NULL DEFAULT 0,
        PRIMARY KEY (MatchID, Slot)) WITHOUT ROWID;
)";

// Stored as a number in live_match.Stage. Playing must remain 0, the column's default, because
// recordStart does not write a stage.
enum class Stage { Playing, Reported, Forfeited };

constexpr int kMostGoals = 99;
// Item, item type, count and extra SP, which rowOf writes for each prize slot.
constexpr int kColumnsPerReward = 4;
/// How many of a club's matches are kept.
constexpr int kMatchesKept = 10;

// Adds what only this chain needs. Competitions and the earnings functions are handed the plain
// Match.
struct StoredMatch : Match {
    Stage stage = Stage::Playing;
    Time started = 0;
};

/// A match that was not started for this club is a bad request.
StoredMatch loadMatch(Club& club, int id) {
    const auto row =
        club.world().db.first<eOzmMatchType, int, int, std::string, int, int, Time, Stage, int, int>(
            "SELECT Type, OpponentID, MatchPoints, OpponentName, OpponentEmblem, OpponentLevel, Started, "
            "Stage, "
            "Goals, Conceded FROM live_match WHERE ID = ? AND ClubID = ?",
            id, club.id());
    require(row.has_value());

    StoredMatch match;
    match.id = id;
    MatchTerms& terms = match.terms;
    // The order must be that of the SELECT above, since several neighbours are plain integers and
    // a swap would still compile. Appearances are not stored, so they are empty in a loaded match.
    std::tie(match.type, match.opponentId, terms.matchPoints, terms.opponentName, terms.opponentEmblem,
             terms.opponentLevel, match.started, match.stage, match.goals, match.conceded) = *row;
    return match;
}

// The request repeats the match's type and opponent; both must agree with the stored row, or the
// request is refused before anything changes.
void requireNamedByRequest(const Call& call, const Match& match) {
    require(call.data.integer("MatchType") == toInt(match.type));
    require(call.data.integer("MatchClubID") == match.opponentId);
}

StoredMatch requestedMatch(Call& call) {
    const StoredMatch match = loadMatch(call.club, call.data.integer("MatchResultID"));
    requireNamedByRequest(call, match);
    return match;
}

// The gate for the steps after the result: experience, reward list and pick. A match still being
// played or forfeited does not pass.
StoredMatch reportedMatch(Call& call) {
    const StoredMatch match = requestedMatch(call);
    require(match.stage == Stage::Reported);
    return match;
}

// For a club without matches max(ID) is NULL, which is read here as 0. Real IDs start at 1, so 0
// cannot be mistaken for a match.
std::optional<StoredMatch> lastMatch(Club& club) {
    const int id = club.world().db.value("SELECT max(ID) FROM live_match WHERE ClubID = ?", club.id());
    return id == 0 ? std::nullopt : std::optional(loadMatch(club, id));
}

/// The squad of the kick-off, less the cards that the club has parted with since.
std::vector<Card> cardsOf(Club& club, const Match& match) {
    return club.cards(club.world().db.column(
        "SELECT CardID FROM live_match_card JOIN card ON card.ID = CardID WHERE MatchID = ?", match.id));
}

Row<eOzmMSGMatchResult> rowOf(Club& club, const StoredMatch& match) {
    using enum eOzmMSGMatchResult;
    Row<eOzmMSGMatchResult> row;
    row[ID] = match.id;
    row[HomeClubID] = club.id();
    row[HomeClubName] = club.name();
    row[HomeClubEmblem] = club.get(ClubColumn::TeamEmblem);
    row[HomeScore] = match.goals;
    row[AwayClubID] = match.opponentId;
    row[AwayClubName] = match.terms.opponentName;
    row[AwayClubEmblem] = match.terms.opponentEmblem;
    row[AwayScore] = match.conceded;
    row[MatchTime] = Calendar::dateAndTimeText(match.started) + ":00";

    World& world = club.world();
    // Slot 2 starts 8 columns after slot 0, because each slot takes four. A match without stored
    // prizes leaves these columns untouched.
    for (const auto& [slot, itemId, count, extra] : world.db.all<int, int, int, int>(
             "SELECT Slot, ItemID, Count, ExtraSP FROM live_match_prize WHERE MatchID = ?", match.id)) {
        const int offset = slot * kColumnsPerReward;
        row[columnAfter(RewardItem0, offset)] = itemId;
        row[columnAfter(RewardItemType0, offset)] = world.tables.GetItem(itemId).iType;
        row[columnAfter(RewardItemCount0, offset)] = count;
        row[columnAfter(RewardItemParam0, offset)] = extra;
    }
    return row;
}

// Slots are numbered from 0 in the order drawn. The extra SP is worked out and stored now, so a
// bonus that starts or ends before the pick does not change it.
void layOutPrizes(Club& club, const Match& match) {
    for (int slot = 0; const Prize& prize : drawPrizes(club, match)) {
        club.world().db.run("INSERT INTO live_match_prize VALUES (?, ?, ?, ?, ?, 0)", match.id, slot++,
                            prize.itemId, prize.count, extraSP(club, prize));
    }
}

void reportDeeds(Club& club, const Match& match) {
    const int type = toInt(match.type);
    club.did({Deed::MatchPlayed, 1, type});
    club.did({Deed::GoalsScored, match.goals, type});
    if (match.won()) club.did({Deed::MatchWon, 1, type});
    // Does not depend on winning: a goalless draw counts too.
    if (match.conceded == 0) club.did({Deed::CleanSheetKept, 1, type});
}

// The one way out of the Playing stage. Each caller checks for that stage first, so a match is
// settled, given prizes and reported as deeds at most once. Prizes are laid out here so that later
// steps, and repeats of them, read the same offer.
void finish(Club& club, const Match& match) {
    World& world = club.world();
    world.db.run("UPDATE live_match SET Stage = ?, Goals = ?, Conceded = ? WHERE ID = ?",
                 match.forfeited ? Stage::Forfeited : Stage::Reported, match.goals, match.conceded, match.id);
    world.features.competition(match.type).settle(club, match);
    if (match.won()) layOutPrizes(club, match);
    // A forfeited match is still settled with its competition, but it advances nothing that counts
    // deeds.
    if (!match.forfeited) reportDeeds(club, match);
}

// Works on its own copy, so the caller's match keeps its old stage and score. The goals stay as
// they were loaded.
void forfeit(Club& club, Match match) {
    match.forfeited = true;
    match.conceded = kForfeit.conceded;
    finish(club, match);
}

int giveClubExp(Club& club, const Match& match) {
    Database& db = club.world().db;
    const int exp = clubExpOf(club, match);
    // The update doubles as the test for a first request: it changes a row only while ClubExp is
    // NULL, and only then is the club paid. If 120 was stored and a repeat now computes 150
    // because of a new bonus, no row changes, nothing is paid and the answer is still 120.
    if (db.run("UPDATE live_match SET ClubExp = ? WHERE ID = ? AND ClubExp IS NULL", exp, match.id) > 0) {
        club.gainExp(exp);
    }
    return db.value("SELECT ClubExp FROM live_match WHERE ID = ?", match.id);
}

int givePlayerExp(Club& club, const Match& match) {
    Database& db = club.world().db;
    const int exp = playerExpOf(club, match);
    if (db.run("UPDATE live_match SET PlayerExp = ? WHERE ID = ? AND PlayerExp IS NULL", exp, match.id) > 0) {
        // Every card of the kick-off squad that still exists gets the full amount, not a share of
        // it. The same NULL test as for the club keeps a repeat from training them again.
        for (Card& card : cardsOf(club, match)) club.train(card, exp);
    }
    return db.value("SELECT PlayerExp FROM live_match WHERE ID = ?", match.id);
}

// Adds up the 0 and 1 marks. A match without prizes has no rows to sum, which counts as no picks.
int picksMade(Database& db, const Match& match) {
    return db.value("SELECT sum(Picked) FROM live_match_prize WHERE MatchID = ?", match.id);
}

/// Marks a prize as picked, and yields it with its extra SP.
std::tuple<int, int, int> takePrize(Database& db, const Match& match, int slot) {
    // Testing and marking are one statement, so a prize cannot be taken twice. A slot that has no
    // row changes nothing either and gets the same refusal.
    const int taken =
        db.run("UPDATE live_match_prize SET Picked = 1 WHERE MatchID = ? AND Slot = ? AND NOT Picked",
               match.id, slot);
    require(taken > 0, Error::MatchReward_AlreadyRewardMax);
    return db
        .first<int, int, int>(
            "SELECT ItemID, Count, ExtraSP FROM live_match_prize WHERE MatchID = ? AND Slot = ?", match.id,
            slot)
        .value();
}

/// A new match ends the last one's chain. What the club had earned and not collected still reaches it.
void windUp(Club& club, const StoredMatch& match) {
    // forfeit changes a copy, so match.stage is still Playing on the next line and the function
    // ends there: a match abandoned in play earns no experience here.
    if (match.stage == Stage::Playing) forfeit(club, match);
    if (match.stage != Stage::Reported) return;

    // Either step may have been done already by the client; both pay only the first time, so they
    // can be called regardless.
    giveClubExp(club, match);
    givePlayerExp(club, match);
    // Only a club that has picked nothing gets the prize of slot 0. A second pick costs GP, so it
    // is not made on the club's behalf. Count and extra can be added together because extra is 0
    // for any prize but SP.
    if (match.won() && picksMade(club.world().db, match) == 0) {
        const auto [itemId, count, extra] = takePrize(club.world().db, match, 0);
        sendMail(club, {MailTitle::Match, itemId, count + extra});
    }
}

int recordStart(Call& call, eOzmMatchType type, int opponentId, const MatchTerms& terms) {
    const int clubId = call.club.id();
    const int id = call.db.insert(
        "INSERT INTO live_match (ClubID, Type, OpponentID, MatchPoints, OpponentName, OpponentEmblem, "
        "OpponentLevel, Started) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        clubId, type, opponentId, terms.matchPoints, terms.opponentName, terms.opponentEmblem,
        terms.opponentLevel, call.now);
    // Remembers who was in the squad at kick-off. Player experience and the check of the reported
    // scorers rely on this list, whatever the club does with its squad during the match.
    for (const Card& card : call.club.squad())
        call.db.run("INSERT INTO live_match_card VALUES (?, ?)", id, card.id);
    // Skips the ten newest matches and deletes the rest; LIMIT -1 means no limit. With eleven
    // stored, the oldest goes, and its cards and prizes follow through ON DELETE CASCADE.
    call.db.run(
        "DELETE FROM live_match WHERE ID IN "
        "(SELECT ID FROM live_match WHERE ClubID = ? ORDER BY ID DESC LIMIT -1 OFFSET ?)",
        clubId, kMatchesKept);
    return id;
}

void matchStart(Call& call) {
    const auto type = call.data.choice("MatchType", eOzmMatchType::Arcade, eOzmMatchType::Challenge);
    const int opponentId = call.data.integer("MatchClubID");
    // Comes before admit and the check of points, so that the new match is judged on a club whose
    // previous match is already settled and paid out.
    if (const auto last = lastMatch(call.club)) windUp(call.club, *last);
    const MatchTerms terms = call.world.features.competition(type).admit(call.club, opponentId);
    // Only match points can refuse the start here; condition points are spent below without a
    // check in this function.
    require(call.club.points(Points::Match) >= terms.matchPoints, Error::MatchStart_IsNotEnoughMatchPoint);

    call.club.spend(Points::Match, terms.matchPoints);
    call.club.spend(Points::Condition, terms.conditionPoints);
    const int id = recordStart(call, type, opponentId, terms);
    call.reply.set(call.club.info());
    // Read back from the database so that the reply shows the row as it was stored, including its
    // new ID.
    call.reply.set(rowOf(call.club, loadMatch(call.club, id)));
}

void matchGiveup(Call& call) {
    const auto match = lastMatch(call.club);
    // A forfeited match is let through, so a repeated give-up gets the same kind of answer without
    // being settled again. A match with a reported result can no longer be given up.
    require(match && match->stage != Stage::Reported);
    requireNamedByRequest(call, *match);

    if (match->stage == Stage::Playing) forfeit(call.club, *match);
    call.reply.set(call.club.info());
    call.reply.set(call.club.rowsOf(call.club.cards()));
}

/// Each must be of the match's squad, and come once.
std::vector<Match::Appearance> readAppearances(Call& call, const Match& match) {
    // A request without RecordCount counts as one that names nobody.
    const int count =
        call.data.has("RecordCount") ? call.data.integer("RecordCount", 0, OzmGlobal::iSquadPlayer) : 0;
    std::vector<int> squad = call.db.column("SELECT CardID FROM live_match_card WHERE MatchID = ?", match.id);
    std::vector<Match::Appearance> appearances;
    for (int index = 0; index < count; ++index) {
        const std::string number = std::to_string(index);
        const Match::Appearance appearance{call.data.integer("RecordPlayerID" + number),
                                           call.data.integer("RecordGoal" + number, 0, kMostGoals),
                                           call.data.integer("RecordAssist" + number, 0, kMostGoals)};
        // Each card named is struck off the list, and erase tells how many it removed. With a
        // squad of 4, 5 and 6, the first 5 removes one; a second 5, or a 9, removes none and is
        // refused.
        require(std::erase(squad, appearance.cardId) == 1);
        // A card that has left the game since kick-off is a valid entry, but there is no card left
        // to credit, so it is skipped.
        if (call.db.exists("SELECT 1 FROM card WHERE ID = ?", appearance.cardId))
            appearances.push_back(appearance);
    }
    return appearances;
}

void matchResult(Call& call) {
    StoredMatch match = requestedMatch(call);
    require(match.stage != Stage::Forfeited);

    // Scores and appearances are read only the first time. A repeat with other scores changes
    // nothing and is answered from the stored match.
    if (match.stage == Stage::Playing) {
        match.goals = call.data.integer("HomeScore", 0, kMostGoals);
        match.conceded = call.data.integer("AwayScore", 0, kMostGoals);
        // Must precede finish, which hands the appearances to the competition. It also refuses a
        // bad list before the match has been changed.
        match.appearances = readAppearances(call, match);
        finish(call.club, match);
    }
    call.reply.set(rowOf(call.club, match));
}

void matchResultClubExp(Call& call) {
    // The experience is given before the club's record is set on the next line, so that record
    // already includes it.
    call.reply.set(Row<eOzmMSGMatchExp>{giveClubExp(call.club, reportedMatch(call)), 0});
    call.reply.set(call.club.info());
}

void matchResultPlayerExp(Call& call) {
    const StoredMatch match = reportedMatch(call);
    call.reply.set(Row<eOzmMSGMatchExp>{0, givePlayerExp(call.club, match)});
    call.reply.set(call.club.rowsOf(cardsOf(call.club, match)));
}

void matchResultRewardList(Call& call) {
    call.reply.set(rowOf(call.club, reportedMatch(call)));
}

// The first pick is free and a further one costs kSecondPickGP, up to kMatchRewardPicks in all.
// The count of picks is read before takePrize marks another, or the first pick would be charged
// too.
void matchReward(Call& call) {
    const StoredMatch match = reportedMatch(call);
    const int slot = call.data.integer("SelectNum", 0, kMatchRewards - 1);
    require(match.won(), Error::MatchReward_LoseMatch);
    const int picks = picksMade(call.db, match);
    require(picks < kMatchRewardPicks, Error::MatchReward_AlreadyRewardMax);

    const auto [itemId, count, extra] = takePrize(call.db, match, slot);
    if (picks > 0) call.club.pay(Currency::GP, kSecondPickGP, Error::MatchReward_IsNotEnoughGP);
    Granted granted = grant(call.club, {itemId, count});
    // The extra was stored apart from the prize's count, so it is credited separately, and the
    // item row is given the figure for display.
    call.club.earn(Currency::SP, extra);
    if (extra > 0) granted.items.back()[eOzmMSGReceiveItem::Param] = extra;
    call.reply.set(granted.items);
    call.reply.set(call.club.info());
}

}  // namespace

void installMatches(Features& features) {
    features.schema("matches", {kFirstTables});

    // A second run of matchStart would wind up the match that the first one began and spend points
    // again. The experience steps, by contrast, recognise a repeat from the stored row.
    features.repeatableAction(eOzmMessage::MatchStart, matchStart);
    features.action(eOzmMessage::MatchGiveup, matchGiveup);
    features.action(eOzmMessage::MatchResult, matchResult);
    features.action(eOzmMessage::MatchResultClubExp, matchResultClubExp);
    features.action(eOzmMessage::MatchResultPlayerExp, matchResultPlayerExp);
    features.query(eOzmMessage::MatchResultRewardList, matchResultRewardList);
    features.action(eOzmMessage::MatchReward, matchReward);
}

}  // namespace ozm::local
