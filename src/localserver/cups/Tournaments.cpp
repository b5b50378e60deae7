// The two knock-out tournaments: entries, what the clubs are told of the rounds, and the prizes.

#include <algorithm>

#include "foundation/rules/Constants.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/cups/Knockout.hpp"
#include "localserver/model/Mail.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using Phase = CupRules::TournamentPhase;
using Type = eOzmTournamentType;
using Info = eOzmMSGTournamentInfo;
using Slot = eOzmMSGTournamentMatchResult;

// A club plays with the strength that it entered with. The entry outlives the club, since the draw depends
// on it. Rank is 0 until the prize has been sent.
constexpr const char* kTables = R"(
    CREATE TABLE tournament_entry (
        ID INTEGER PRIMARY KEY,
        ClubID INT REFERENCES club ON DELETE SET NULL,
        Type INT NOT NULL,
        Edition INT NOT NULL,
        Strength INT NOT NULL,
        Rank INT NOT NULL DEFAULT 0,
        UNIQUE (Type, Edition, ClubID));
    CREATE INDEX tournament_entry_by_club ON tournament_entry (ClubID, Rank);
)";

// The type must be one of the two listed. The edition is the one that belongs to the time of the
// call, which during registration has no bracket to show yet.
Edition namedEdition(const Call& call) {
    return Edition::at(call.data.choice("TournamentType", Type::Tournament512, Type::Tournament1024),
                       call.now);
}

bool hasEntered(const Club& club, const Edition& edition) {
    return club.world().db.exists(
        "SELECT 1 FROM tournament_entry WHERE Type = ? AND Edition = ? AND ClubID = ?", edition.type,
        edition.number, club.id());
}

/// The three columns from `first` on: id, name and nation.
template <class Column>
void describe(Row<Column>& row, Column first, const Club& club) {
    // Relies on id, name and nation being neighbours in the column enum, in this order, wherever a
    // caller starts.
    row[first] = club.id();
    row[columnAfter(first, 1)] = club.name();
    row[columnAfter(first, 2)] = club.text(ClubColumn::Nation);
}

// Rounds are numbered downwards, with 2 for the final and 1 once it is decided, so a tie with a
// higher number than the current round is over. If the club's latest tie was in round 16 while
// round 8 is played, its rank is 16. While its tie is still being played, the rank stays unset.
void describeProgress(Row<Info>& row, const Club& club, const Knockout& knockout, int round) {
    const Knockout::Tie& tie = knockout.latestTie(club.id(), round);
    describe(row, Info::MatchClubID, club.world().club(tie.opponentOf(club.id())));
    // Who is third is known only after the final.
    if (tie.round > round) row[Info::Rank] = round == 1 ? knockout.finalRank(club.id()) : tie.round;
}

// Builds the row for one tournament at the current time. Both the tournament list and the home
// screen's summary come from here, so they agree.
Row<Info> infoOf(const Club& club, Type type) {
    World& world = club.world();
    const Edition edition = Edition::at(type, world.now);
    const bool isEntered = hasEntered(club, edition);
    Row<Info> row;
    row[Info::Type] = type;
    row[Info::Open] = edition.phase(world.now);
    row[Info::Join] = isEntered;
    // Neither the opponent nor the winner is sure to be described below, so the text columns start
    // out empty.
    for (const Info text :
         {Info::MatchClubName, Info::MatchClubNation, Info::WinnerClubName, Info::WinnerClubNation})
        row[text] = "";

    // While entries are taken, the bracket on show is that of the edition before, which is decided.
    if (edition.phase(world.now) == Phase::Registration) {
        // Round 1 stands for a decided tournament, as it does in bracket.
        row[Info::Round] = 1;
        return row;
    }
    // Built only after registration, since the draw depends on the entries and these can still
    // change until then.
    const Knockout knockout(world, edition);
    row[Info::Round] = edition.round(world.now);
    // Only a club with an entry has a tie to look up.
    if (isEntered) describeProgress(row, club, knockout, edition.round(world.now));
    if (edition.isDecided(world.now)) describe(row, Info::WinnerClubID, world.club(knockout.champion()));
    return row;
}

void info(Call& call) {
    call.reply.set(
        std::vector{infoOf(call.club, Type::Tournament512), infoOf(call.club, Type::Tournament1024)});
}

// Checks time, earlier entries and free places before anything is paid. The order of the checks
// decides which error a club sees when several apply.
void join(Call& call) {
    constexpr int kMatchPoints = toInt(eOzmMatchPointDecrement::Tournament);
    const Edition edition = namedEdition(call);
    Club& club = call.club;
    require(edition.phase(call.now) == Phase::Registration, Error::TournamentJoin_IsNotTournamentMatchTime);
    require(!hasEntered(club, edition), Error::TournamentJoin_AlreadyTournamentJoin);
    // An entry of the other type blocks this one as long as its Rank is 0, whatever its edition.
    // awardPrizes lifts the block by storing the final rank.
    require(!call.db.exists("SELECT 1 FROM tournament_entry WHERE ClubID = ? AND Rank = 0 AND Type != ?",
                            club.id(), edition.type),
            Error::TournamentJoin_AlreadyAnotherTournamentJoin);
    // The count does not include this club yet, so the last free place can still be taken.
    require(call.db.value("SELECT count(*) FROM tournament_entry WHERE Type = ? AND Edition = ?",
                          edition.type, edition.number) < edition.clubs(),
            Error::TournamentJoin_JoinPlayerFull);
    club.pay(Currency::SP, OzmGlobal::m_tournamentSP[toInt(edition.type)],
             Error::TournamentJoin_IsNotEnoughSP);
    require(club.points(Points::Match) >= kMatchPoints, Error::TournamentJoin_IsNotEnoughMatchPoint);

    club.spend(Points::Match, kMatchPoints);
    // Strength is fixed here, so later changes to the team do not alter the draw. Rank is left at
    // its default of 0, which marks the entry as unsettled.
    call.db.run("INSERT INTO tournament_entry (ClubID, Type, Edition, Strength) VALUES (?, ?, ?, ?)",
                club.id(), edition.type, edition.number, club.strength());
    // The missions count this deed under their "tournamentEntry" tally.
    club.did({Deed::TournamentEntered});
    call.reply.set(club.info());
}

// Fills five neighbouring columns: id, name, nation, emblem and score. The home and the away block
// must both be laid out like this.
void describeSide(Row<Slot>& row, Slot first, const Club& club, const Value& score) {
    describe(row, first, club);
    row[columnAfter(first, 3)] = club.get(ClubColumn::TeamEmblem);
    row[columnAfter(first, 4)] = score;
}

/// The ties from the last sixteen to the round being played, which has no scores yet; then the champion.
void bracket(Call& call) {
    Edition edition = namedEdition(call);
    // During registration the new edition has no draw, so the one before is shown instead. The
    // round below must then be read from that edition too.
    if (edition.phase(call.now) == Phase::Registration) edition = edition.previous();
    const Knockout knockout(call.world, edition);
    const int round = edition.round(call.now);

    Rows<Slot> slots;
    // The returned reference points into the growing list, so it must not be used after the next
    // call, which may move the rows.
    const auto addSlot = [&](int slotRound) -> Row<Slot>& {
        Row<Slot>& row = slots.emplace_back();
        // The row is already in the list when its size is read, so the IDs start at 1.
        row[Slot::ID] = static_cast<int>(slots.size());
        row[Slot::Round] = slotRound;
        // The champion's slot has round 1, which is not played, so it shows the end of the final,
        // round 2.
        row[Slot::MatchTime] = Calendar::dateAndTimeText(edition.endOfRound(std::max(slotRound, 2))) + ":00";
        return row;
    };
    for (const Knockout::Tie& tie : knockout.ties()) {
        // In round 8 the ties of rounds 16 and 8 pass, and those of 4 and 2 are held back. Before
        // the last sixteen no tie passes both tests and the list is empty.
        if (tie.round > CupRules::kBracketClubs || tie.round < round) continue;
        // The knockout already holds goals for the round in play. The dash keeps them hidden until
        // the round is over.
        const auto shown = [&](int goals) { return tie.round > round ? Value(goals) : Value("-"); };
        Row<Slot>& row = addSlot(tie.round);
        describeSide(row, Slot::HomeClubID, call.world.club(tie.home), shown(tie.score.goals));
        describeSide(row, Slot::AwayClubID, call.world.club(tie.away), shown(tie.score.conceded));
    }
    // The champion fills just the home side of a slot of its own, with 0 in the score column.
    if (round == 1) describeSide(addSlot(1), Slot::HomeClubID, call.world.club(knockout.champion()), 0);
    call.reply.set(std::move(slots));
}

/// The table's last line of a tournament is also for every rank below it.
void mailPrize(Club& club, Type type, int rank) {
    const sDataTournament* prize = nullptr;
    for (const sDataTournament& line : club.world().tables.m_listTour) {
        // Moves on while the line held is for a better rank than the club's, so the lines of a
        // type must be sorted from the best rank down. With lines for ranks 1, 2, 4 and 8, rank 3
        // stops at 4, and rank 20 ends at 8.
        if (line.iType == toInt(type) && (!prize || prize->iRank < rank)) prize = &line;
    }
    if (!prize) return;

    // A reward text other than "GP" is paid as TP.
    const int item = prize->szKeyRewardItem == "GP" ? kItemGP : kItemTP;
    sendMail(club, {MailTitle::Tournament, item, std::stoi(prize->szKeyRewardCount)});
    // The SP text must be a number even where no SP is given, because std::stoi throws on other
    // text. An amount of 0 sends no mail.
    if (const int sp = std::stoi(prize->szKeyRewardSP); sp > 0)
        sendMail(club, {MailTitle::Tournament, kItemSP, sp});
}

// Runs when a club visits and settles its entries that still have Rank 0, which may belong to
// several past editions.
void awardPrizes(Club& club) {
    World& world = club.world();
    for (const auto& [entry, type, number] : world.db.all<int, int, int>(
             "SELECT ID, Type, Edition FROM tournament_entry WHERE ClubID = ? AND Rank = 0", club.id())) {
        const Edition edition{static_cast<Type>(type), number};
        // An entry in a running tournament keeps Rank 0 and is looked at again on a later visit.
        if (!edition.isDecided(world.now)) continue;

        const int rank = Knockout(world, edition).finalRank(club.id());
        // A stored rank takes the entry out of the query above, so its prize is not mailed again
        // on the next visit.
        world.db.run("UPDATE tournament_entry SET Rank = ? WHERE ID = ?", rank, entry);
        mailPrize(club, edition.type, rank);
        if (rank != 1) continue;
        // The win counters are neighbouring columns in the order of the types, so the type serves
        // as the offset.
        club.increase(columnAfter(ClubColumn::Tournament512WinCount, type));
        club.did({Deed::TournamentWon});
    }
}

void summarize(Club& club, Row<eOzmMSGHomeTournamentInfo>& row) {
    const Row<Info> whole = infoOf(club, static_cast<Type>(row[eOzmMSGHomeTournamentInfo::Type].integer()));
    // The values go in by position and must follow the column order of eOzmMSGHomeTournamentInfo.
    // The type has been read from the row before this replaces it.
    row = {whole[Info::Type],           whole[Info::Open],
           whole[Info::Join],           whole[Info::Round],
           whole[Info::Rank],           whole[Info::WinnerClubID],
           whole[Info::WinnerClubName], whole[Info::WinnerClubNation]};
}

// Takes the newest settled entry of each type. An entry still being played has Rank 0 and is
// passed over, so the earlier result stays on show meanwhile.
void reportLastRanks(Club& club, Row<eOzmMSGLastSeasonRankInfo>& row) {
    for (const Type type : {Type::Tournament512, Type::Tournament1024}) {
        row[columnAfter(eOzmMSGLastSeasonRankInfo::Tournament512Rank, toInt(type))] = club.world().db.value(
            "SELECT Rank FROM tournament_entry WHERE ClubID = ? AND Type = ? AND Rank > 0 ORDER BY ID DESC "
            "LIMIT 1",
            club.id(), type);
    }
}

}  // namespace

void installTournaments(Features& features) {
    using enum eOzmMessage;
    features.schema("tournament", {kTables});
    // Prizes have no timer of their own. Settling them on a visit also frees the club to enter the
    // other tournament.
    features.onVisit(awardPrizes);
    features.query(TournamentInfo, info);
    features.action(TournamentJoin, join);
    features.query(TournamentMatchResultList, bracket);
    features.fillIn<eOzmMSGHomeTournamentInfo>(summarize);
    features.fillIn<eOzmMSGLastSeasonRankInfo>(reportLastRanks);
}

}  // namespace ozm::local
