// Friendships, gifts and friendly matches. A friendship or a request is two rows, one as each club sees it.

#include "foundation/rules/Formulas.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/match/Opponents.hpp"
#include "localserver/model/Competition.hpp"
#include "localserver/model/Mail.hpp"
#include "localserver/model/Rewards.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

using State = eOzmFriendState;

// Keeps the ties between clubs in three tables and answers the requests that make, use and end
// them. A request goes from add to accept, which turns both rows into a friendship through
// befriend, or to part, which deletes both. Only a complete friendship opens gifts and friendlies.
// Those, like removals and rewarded invitations, draw on a daily budget kept by takeTurn, and
// every day limit compares stored day numbers with the world's clock. A friendly passes through
// admit before it is played and through settle after it.
constexpr int kMostWaitingRequests = 30;
constexpr int kListedStrangers = 12;
constexpr int kGiftTP = 10;
constexpr int kInvitationGP = 10;

/// What a club may do only so often in a day. The values are stored.
enum class Daily { Removal, FriendlyMatch, GiftReceived, RewardedInvitation };
// Indexed by the Daily value, so both lists must keep the same order: GiftReceived is 2 and finds
// the second 30, RewardedInvitation is 3 and finds 1.
constexpr std::array kDailyLimits{10, 30, 30, 1};

// The primary keys start with ClubID, so the extra index serves lookups by FriendID, such as the
// cascade when a club is deleted. friend_gift holds the last day a gift went from ClubID to
// FriendID. Being a table of its own, it outlives the end of a friendship, so making friends again
// does not allow a second gift that day.
constexpr const char* kTables = R"(
    CREATE TABLE friend (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        FriendID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        State INT NOT NULL,
        Since TEXT NOT NULL,
        MatchDay INT NOT NULL DEFAULT 0,
        Win INT NOT NULL DEFAULT 0, Draw INT NOT NULL DEFAULT 0, Lose INT NOT NULL DEFAULT 0,
        PRIMARY KEY (ClubID, FriendID));
    CREATE INDEX friend_of_club ON friend (FriendID);
    CREATE TABLE friend_gift (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        FriendID INT NOT NULL,
        Day INT NOT NULL,
        PRIMARY KEY (ClubID, FriendID));
    CREATE TABLE friend_daily (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Kind INT NOT NULL,
        Day INT NOT NULL,
        Count INT NOT NULL,
        PRIMARY KEY (ClubID, Kind));
)";

int today(const Club& club) {
    return Calendar::day(club.world().now);
}

// Only looks and uses nothing up. A row from an earlier day is not matched, so old counts need no
// clearing at midnight. With a limit of 10, a count of 9 still passes and 10 does not.
bool hasTurnLeft(const Club& club, Daily kind) {
    const int used =
        club.world().db.value("SELECT Count FROM friend_daily WHERE ClubID = ? AND Kind = ? AND Day >= ?",
                              club.id(), kind, today(club));
    return used < kDailyLimits[static_cast<int>(kind)];
}

/// Uses up one of the day's turns, if there is one.
bool takeTurn(const Club& club, Daily kind) {
    if (!hasTurnLeft(club, kind)) return false;
    // The first use inserts a count of 1. Later uses add to it on the same day or restart it at 1
    // on a new one: a row of day 7 with count 10 becomes day 8 with count 1. The max keeps the
    // stored day from moving backwards if the clock does.
    club.world().db.run(
        "INSERT INTO friend_daily VALUES (?1, ?2, ?3, 1) ON CONFLICT DO UPDATE "
        "SET Count = iif(Day < ?3, 1, Count + 1), Day = max(Day, ?3)",
        club.id(), kind, today(club));
    return true;
}

// This is the tie as this club sees it, so swapping the two clubs turns Request into Receive. add
// relies on a missing row reading as State::None.
State stateOf(const Club& club, int otherId) {
    return static_cast<State>(club.world().db.value(
        "SELECT State FROM friend WHERE ClubID = ? AND FriendID = ?", club.id(), otherId));
}

int countOf(const Club& club, State state) {
    return club.world().db.value("SELECT count(*) FROM friend WHERE ClubID = ? AND State = ?", club.id(),
                                 state);
}

// Computer-run clubs are never full. For players the limit depends on the level, and waiting
// requests do not count towards it.
bool hasRoomForFriend(const Club& club) {
    return club.isComputer() || countOf(club, State::Complete) < OzmGlobal::GetFriendMaxCount(club.level());
}

// Writes one side only, so callers call it once for each club. REPLACE drops the old row first:
// the columns not named here, MatchDay and the match tally, fall back to 0, and the row gets a new
// rowid, which listInStates sorts by.
void setState(const Club& club, const Club& other, State state) {
    World& world = club.world();
    world.db.run("INSERT OR REPLACE INTO friend (ClubID, FriendID, State, Since) VALUES (?, ?, ?, ?)",
                 club.id(), other.id(), state, Calendar::dateAndTimeText(world.now));
}

void befriend(Club one, Club other) {
    setState(one, other, State::Complete);
    setState(other, one, State::Complete);
    for (Club club : {one, other}) {
        if (!club.isComputer()) club.did({Deed::FriendMade});
    }
}

/// Ends a friendship or a request, which must be in that state.
void part(Call& call, std::string_view key, State state, Error otherwise) {
    const int other = call.data.integer(key);
    require(stateOf(call.club, other) == state, otherwise);
    // Both rows go in one statement, since a row left on one side would still show a tie that the
    // other club no longer has. The match tally goes with them.
    call.db.run("DELETE FROM friend WHERE (ClubID = ?1 AND FriendID = ?2) OR (ClubID = ?2 AND FriendID = ?1)",
                call.club.id(), other);
}

void list(Call& call, const std::vector<int>& clubs) {
    // Sent as the waiting time for whatever is used up today. Two hours before the day ends it is
    // 7200.
    const int untilTomorrow = secondsUntil(Calendar::startOfDay(today(call.club) + 1), call.now);
    Rows<eOzmMSGFriend> rows;
    for (const int id : clubs) {
        // One query per club keeps the order of the given ids. The joins are LEFT so that
        // strangers, who have neither a friend nor a gift row, are listed too. For a friend, a
        // MatchDay before today gives 1 and no wait, while a match played today gives 0 and the
        // time until tomorrow; the gift columns work the same way.
        rows.push_back(
            call.db
                .rows<eOzmMSGFriend>(
                    "SELECT c.ID, c.Name, c.Nation, c.Level, c.ClubIntroduce, c.WorldRankingPoint, f.State, "
                    "ifnull(f.Since, ''),"
                    "  c.TeamEmblem, ?5, f.MatchDay < ?3, iif(f.MatchDay < ?3, 0, ?4), ifnull(g.Day, 0) < ?3,"
                    "  iif(g.Day >= ?3, ?4, 0), f.Win, f.Draw, f.Lose "
                    "FROM club c LEFT JOIN friend f ON f.ClubID = ?1 AND f.FriendID = c.ID "
                    "LEFT JOIN friend_gift g ON g.ClubID = ?1 AND g.FriendID = c.ID WHERE c.ID = ?2",
                    call.club.id(), id, today(call.club), untilTomorrow,
                    call.world.club(id).secondsSinceSeen())
                .at(0));
    }
    call.reply.set(std::move(rows));
}

/// The game has no list of sent requests, so those follow the ones received: they are withdrawn there.
void listInStates(Call& call, State first, State second) {
    list(call,
         call.db.column(
             "SELECT FriendID FROM friend WHERE ClubID = ? AND State IN (?, ?) ORDER BY State DESC, rowid",
             call.club.id(), first, second));
}

void search(Call& call) {
    const std::string name = call.data.text("SearchClubName", kMaxClubNameLength);
    require(!name.empty(), Error::FriendSearch_ClubNameBlank);
    // instr looks for plain text anywhere in the name, so % and _ are no wildcards. Shorter names
    // come first because the searched text makes up more of them.
    list(call, call.db.column("SELECT ID FROM club WHERE ID != ? AND instr(lower(Name), lower(?)) ORDER BY "
                              "Computer, length(Name) LIMIT ?",
                              call.club.id(), name, kListedStrangers));
}

/// Players first, then computer-run clubs of about the same level.
void recommend(Call& call) {
    constexpr int kLevelBand = 5;
    constexpr int kShuffleModulus = 1009;
    // Clubs with any tie, even a waiting request, are left out. The integer division makes bands:
    // level differences of 0 to 4 give 0, and 5 to 9 give 1. Within a band the random factor
    // shuffles the clubs: factor 2 puts club 3 before club 600 (6 against 191), factor 500 puts it
    // after (491 against 327). The modulus is prime and the factor is never 0, so ids less than
    // 1009 apart cannot tie.
    list(call, call.db.column("SELECT ID FROM club WHERE ID != ?1 AND ID NOT IN (SELECT FriendID FROM friend "
                              "WHERE ClubID = ?1) "
                              "ORDER BY Computer, abs(Level - ?2) / ?3, ID * ?4 % ?5 LIMIT ?6",
                              call.club.id(), call.club.level(), kLevelBand,
                              call.dice.between(1, kShuffleModulus - 1), kShuffleModulus, kListedStrangers));
}

void add(Call& call) {
    Club other = call.world.club(call.data.integer("AddClubID"));
    // None rules out a friendship and a request in either direction. A club that has already been
    // asked by the other must accept instead.
    require(other.id() != call.club.id() && stateOf(call.club, other.id()) == State::None,
            Error::FriendAdd_StateCannotSendRequest);
    require(countOf(other, State::Receive) < kMostWaitingRequests,
            Error::FriendAdd_OpponentClubReceiveListFull);
    require(hasRoomForFriend(call.club), Error::FriendAdd_FriendListFull);

    // A computer-run club has nobody to answer a request, so the friendship is complete at once
    // and no alarm is raised.
    if (other.isComputer()) return befriend(call.club, other);
    setState(call.club, other, State::Request);
    setState(other, call.club, State::Receive);
    other.raise(Alarm::Friend);
}

void accept(Call& call) {
    const int id = call.data.integer("AcceptClubID");
    require(stateOf(call.club, id) == State::Receive, Error::FriendAccept_IsNotReceiveState);
    // Room is checked again, and for both clubs, because either may have filled its list since the
    // request was sent.
    require(hasRoomForFriend(call.club), Error::FriendAccept_FriendListFull);
    require(hasRoomForFriend(call.world.club(id)), Error::FriendAccept_OpponentClubFriendListFull);
    befriend(call.club, call.world.club(id));
}

void removeFriend(Call& call) {
    part(call, "DeleteClubID", State::Complete, Error::FriendDelete_OpponentClubIsNotFriendState);
    require(takeTurn(call.club, Daily::Removal), Error::FriendDelete_DeleteDayMaxOver);
}

bool deliverGift(const Club& giver, Club receiver) {
    // The limit is the receiver's, counted over all givers. When it is reached no mail is sent and
    // the caller learns it from the result.
    if (!takeTurn(receiver, Daily::GiftReceived)) return false;
    sendMail(receiver, {.title = MailTitle::FriendGift,
                        .itemId = kItemTP,
                        .count = kGiftTP,
                        .senderId = giver.id(),
                        .senderName = giver.name()});
    return true;
}

void sendGift(Call& call) {
    const Club other = call.world.club(call.data.integer("TrophyClubID"));
    require(stateOf(call.club, other.id()) == State::Complete);
    // Changes one row for the first gift to this friend today and none for a repeat, because the
    // WHERE then blocks the update.
    const int isFirstToday = call.db.run(
        "INSERT INTO friend_gift VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET Day = ?3 WHERE Day < ?3",
        call.club.id(), other.id(), today(call.club));
    // The order matters: a repeated gift stops at isFirstToday and does not use up one of the
    // receiver's turns.
    require(isFirstToday && deliverGift(call.club, other), Error::FriendTrophy_TrophyReceiveDayMaxOver);

    // A computer-run friend returns the gift at once. The result is ignored on purpose of the
    // sender's own success: if this club has had its 30 gifts today, it merely gets none back.
    if (other.isComputer()) deliverGift(other, call.club);
    call.club.increase(ClubColumn::AchieveTP);
    call.club.did({Deed::TrophySent});
}

void requireFriendly(const Club& club, int opponentId) {
    require(stateOf(club, opponentId) == State::Complete, Error::FriendMatch_IsNotFriend);
    require(hasTurnLeft(club, Daily::FriendlyMatch), Error::FriendMatch_FriendlyMatchDayMaxOver);
}

// Checks what admit will check, but takes no turn, so looking at the opponent costs nothing.
void presentFriend(Call& call) {
    const int id = call.data.integer("MatchClubID");
    requireFriendly(call.club, id);
    presentOpponent(call, call.world.club(id));
}

MatchTerms admit(Club& club, int opponentId) {
    using enum eOzmMatchPointDecrement;
    requireFriendly(club, opponentId);
    // The result can be ignored because requireFriendly has just made sure that a turn is left.
    takeTurn(club, Daily::FriendlyMatch);
    // Marks only this club's row, so the friend's own first match of the day stays open. The first
    // match against a friend changes one row and gets the Friendlies terms; a second one that day
    // changes none and counts as a rematch.
    const int isFirstToday = club.world().db.run(
        "UPDATE friend SET MatchDay = ?1 WHERE ClubID = ?2 AND FriendID = ?3 AND MatchDay < ?1", today(club),
        club.id(), opponentId);
    return termsAgainst(club.world().club(opponentId), isFirstToday ? Friendlies : Friendlies_Rematch,
                        eOzmMatchConditionDecrement::Friendlies);
}

void settle(Club& club, const Match& match) {
    // A comparison in SQL yields 1 or 0, so exactly one of the three tallies grows. After a 3:1
    // the club records a margin of 2, a win, and the friend records -2, a loss. If the friendship
    // has ended meanwhile, no row matches and nothing is recorded.
    const auto record = [&](int id, int otherId, int margin) {
        club.world().db.run(
            "UPDATE friend SET Win = Win + (?1 > 0), Draw = Draw + (?1 = 0), Lose = Lose + (?1 < 0) WHERE "
            "ClubID = ?2 AND FriendID = ?3",
            margin, id, otherId);
    };
    record(club.id(), match.opponentId, match.goals - match.conceded);
    record(match.opponentId, club.id(), match.conceded - match.goals);
    // A forfeited match still enters both tallies but earns no progress here.
    if (!match.forfeited) club.increase(ClubColumn::AchieveFriendly);
}

/// Nobody can tell whether an invitation was really sent, so only one a day is rewarded. Param 0 says so.
void invitationSent(Call& call) {
    const bool isRewarded = takeTurn(call.club, Daily::RewardedInvitation);
    if (isRewarded)
        sendMail(call.club, {.title = MailTitle::Invitation, .itemId = kItemGP, .count = kInvitationGP});
    // Counted for every invitation, rewarded or not.
    call.club.increase(ClubColumn::FriendInvite);
    call.reply.set(call.club.info());
    call.reply.setParam(isRewarded ? 0 : 1);
}

}  // namespace

void installFriends(Features& features) {
    using enum eOzmMessage;
    features.schema("friends", {kTables});
    features.query(FriendList, [](Call& call) { listInStates(call, State::Complete, State::Complete); });
    // Receive and Request are both asked for here, whereas the other two lists pass one state
    // twice to fill both places of the same query.
    features.query(FriendReceiveList, [](Call& call) { listInStates(call, State::Receive, State::Request); });
    features.query(FriendRequestList, [](Call& call) { listInStates(call, State::Request, State::Request); });
    features.query(FriendSearch, search);
    features.query(FriendRecommend, recommend);
    features.action(FriendAdd, add);
    features.action(FriendAccept, accept);
    // Cancel and reject delete the same pair of rows. They differ in the state the caller must
    // hold: Request for the sender, Receive for the addressee.
    features.action(FriendCancel, [](Call& call) {
        part(call, "CancelClubID", State::Request, Error::FriendCancel_IsNotRequestState);
    });
    features.action(FriendReject, [](Call& call) {
        part(call, "RejectClubID", State::Receive, Error::FriendReject_IsNotReceiveState);
    });
    features.action(FriendDelete, removeFriend);
    features.action(FriendTrophy, sendGift);
    features.query(FriendMatch, presentFriend);
    features.repeatableAction(FriendInvitation, invitationSent);
    features.competition(eOzmMatchType::Friendly, {admit, settle});
}

}  // namespace ozm::local
