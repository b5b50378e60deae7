// What the home screen asks: alarms, the review prompt, and the summaries that the competitions fill in.

#include "localserver/core/Call.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

// One row for each club that has claimed the review reward. The row's existence is the whole
// record, and it goes when its club is deleted.
constexpr const char* kFirstTables = R"(
    CREATE TABLE review (ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE);
)";

constexpr int kReviewLevel = 10;
constexpr int kReviewRewardGP = 50;

void myClubAlarm(Call& call) {
    call.reply.set(call.club.alarms());
}

void updateMyClubAlarm(Call& call) {
    call.club.clear(call.data.choice("UpdateAlarmType", Alarm::Tutorial, Alarm::Review));
}

// Raised on reaching exactly level 10, not on every level from 10 upwards, so an alarm that has
// been cleared does not come back at level 11.
void askForReview(Club& club, const Deed& deed) {
    if (deed.kind == Deed::LevelReached && deed.subject == kReviewLevel) club.raise(Alarm::Review);
}

// Both refusals come before the first write. The table is checked first because a successful claim
// also clears the alarm: with the checks swapped, a second claim would be refused as not in the
// receive state instead of as already rewarded.
void reviewAlarm(Call& call) {
    require(!call.db.exists("SELECT 1 FROM review WHERE ClubID = ?", call.club.id()),
            Error::ReviewAlarm_AlreadyReceiveReward);
    require(call.club.alarms()[Alarm::Review].as<bool>(), Error::ReviewAlarm_IsNotReceiveState);

    call.db.run("INSERT INTO review VALUES (?)", call.club.id());
    call.club.clear(Alarm::Review);
    // The GP goes out as mail, so this reply carries no balance and the player collects it from
    // the mailbox.
    sendMail(call.club, {MailTitle::Review, kItemGP, kReviewRewardGP});
}

/// The summary of a club that takes no part this season, unless the competition says otherwise.
template <class Column>
Row<Column> seasonSummary(Call& call) {
    // Year and round come from one season number taken at the time of the call, so they cannot
    // disagree with each other.
    const int season = Calendar::season(call.now);
    Row<Column> row;
    row[Column::Year] = Calendar::yearOf(season);
    row[Column::Round] = Calendar::roundOf(season);
    // Only a column set that has a Point member gets this line. For the others the branch is
    // discarded at compile time, which lets one template serve all three summaries.
    if constexpr (requires { Column::Point; })
        row[Column::Point] = call.club.get(ClubColumn::WorldRankingPoint);
    return call.world.features.filledIn(call.club, std::move(row));
}

// The type is all that differs between the two calls in homeInfo, so it has to be in the row
// before the features see it. The empty names stand for a tournament without a winner.
Row<eOzmMSGHomeTournamentInfo> tournamentSummary(Call& call, eOzmTournamentType type) {
    using Column = eOzmMSGHomeTournamentInfo;
    Row<Column> row;
    row[Column::Type] = type;
    row[Column::WinnerClubName] = "";
    row[Column::WinnerClubNation] = "";
    return call.world.features.filledIn(call.club, std::move(row));
}

void homeInfo(Call& call) {
    call.reply.set(seasonSummary<eOzmMSGHomeLumenLeagueInfo>(call));
    call.reply.set(seasonSummary<eOzmMSGHomeWorldRankingInfo>(call));
    call.reply.set(seasonSummary<eOzmMSGHomeChallengeInfo>(call));
    // Both tournaments go into one vector and are set together, as two rows of the same table.
    call.reply.set(std::vector{tournamentSummary(call, eOzmTournamentType::Tournament512),
                               tournamentSummary(call, eOzmTournamentType::Tournament1024)});
}

void eventMatchCool(Call& call) {
    call.reply.set(call.world.features.filledIn(call.club, Row<eOzmMSGEventMatchCool>()));
}

// The row is filled in for the club named by the request, not for the caller, so the features
// receive target here.
void lastSeasonRankInfo(Call& call) {
    Club target = call.world.club(call.data.integer("TargetClubID"));
    Row<eOzmMSGLastSeasonRankInfo> row;
    row[eOzmMSGLastSeasonRankInfo::ClubID] = target.id();
    call.reply.set(call.world.features.filledIn(target, std::move(row)));
}

}  // namespace

void installHome(Features& features) {
    features.schema("review", {kFirstTables});
    // No message leads to askForReview. It runs on reported deeds, and reviewAlarm later depends
    // on the alarm that it raised.
    features.onDeed(askForReview);

    features.query(eOzmMessage::MyClubAlarm, myClubAlarm);
    features.query(eOzmMessage::UpdateMyClubAlarm, updateMyClubAlarm);
    features.action(eOzmMessage::ReviewAlarm, reviewAlarm);
    features.query(eOzmMessage::HomeInfo, homeInfo);
    features.query(eOzmMessage::EventMatchCool, eventMatchCool);
    features.query(eOzmMessage::LastSeasonRankInfo, lastSeasonRankInfo);
}

}  // namespace ozm::local
