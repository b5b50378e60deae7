// What other clubs see of a club, and what their reports do to its manner points.

#include "foundation/rules/Constants.hpp"
#include "localserver/chat/ClubNews.hpp"
#include "localserver/core/Call.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

// The clubs whose game has not fetched their changed record yet.
constexpr const char* kTables = R"(
    CREATE TABLE manner_news (ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE);
)";

constexpr int kFullManners = 100;
/// Less than a report costs, so that one club alone cannot silence another.
constexpr int kLostWhenReported = 5;
constexpr int kRecoveredPoints = 10;
constexpr int kRecoverySeconds = 30 * kMinute;

void profile(Call& call) {
    using enum eOzmMSGChatClubInfo;
    int id = call.data.integer("ChatClubID");
    // ID 0 means that the request gives a name instead. The check below then covers both ways.
    if (id == 0) {
        id = call.db.value("SELECT ID FROM club WHERE Name = ?",
                           call.data.text("ChatClubName", kMaxClubNameLength));
    }
    require(call.world.hasClub(id), Error::ChatClubInfo_IsNotExistWhisperClub);

    // Only the columns listed here are copied from the club's record, so a new club column stays
    // private until it is added.
    constexpr std::pair<eOzmMSGChatClubInfo, ClubColumn> kPublicColumns[] = {
        {Name, ClubColumn::Name},
        {ClubIntroduce, ClubColumn::ClubIntroduce},
        {Nation, ClubColumn::Nation},
        {Level, ClubColumn::Level},
        {Emblem, ClubColumn::TeamEmblem},
        {AssociationID, ClubColumn::AssociationID},
        {AssociationName, ClubColumn::AssociationName},
        {AssociationEmblem, ClubColumn::AssociationEmblem},
        {WorldRankingPoint, ClubColumn::WorldRankingPoint},
        {LumenLeagueLeagueID, ClubColumn::LumenLeagueLeagueID},
        {Tournament512WinCount, ClubColumn::Tournament512WinCount},
        {Tournament1024WinCount, ClubColumn::Tournament1024WinCount}};
    Club club = call.world.club(id);
    const auto info = club.info();
    Row<eOzmMSGChatClubInfo> row;
    row[ID] = id;
    for (const auto& [column, source] : kPublicColumns) row[column] = info[source];
    call.reply.set(call.world.features.filledIn(club, std::move(row)));
}

void recoverManners(Club& club) {
    World& world = club.world();
    // Points recover only when this runs, on a visit or before a loss, so it has to make up for
    // all the time since the cooldown ended. No row means that the club is full or still waiting.
    const auto due = world.db.first<int, Time>(
        "SELECT MannerPoint, MannerPointCool FROM club WHERE ID = ? AND MannerPoint < ? AND MannerPointCool "
        "<= ?",
        club.id(), kFullManners, world.now);
    if (!due) return;

    const auto [points, since] = *due;
    const Time overdue = world.now - since;
    // The end of the cooldown earns one step and each further 30 minutes another. With 55 points
    // and a cooldown that ended 4000 seconds ago, that is 1 + 2 steps, so 85 points. The sum is
    // 64-bit and is capped only when stored, so a long absence does no harm.
    const Time recovered = points + (1 + overdue / kRecoverySeconds) * kRecoveredPoints;
    club.set(ClubColumn::MannerPoint, std::min<Time>(recovered, kFullManners));
    // The part of a step already waited counts towards the next: in that example 400 of 1800
    // seconds, which leaves 1400. A full club needs no timer.
    if (recovered < kFullManners)
        club.startTimer(ClubColumn::MannerPointCool, kRecoverySeconds - overdue % kRecoverySeconds);
}

void loseManners(Club& club, int points) {
    // Points that are due have to be added first, or the loss would start from an outdated count
    // and the test for a full club could miss.
    recoverManners(club);
    const int before = club.get(ClubColumn::MannerPoint);
    // Only the first loss from full starts the timer. Later ones leave it running, so repeated
    // reports do not postpone the recovery.
    if (before == kFullManners) club.startTimer(ClubColumn::MannerPointCool, kRecoverySeconds);
    club.set(ClubColumn::MannerPoint, std::max(0, before - points));
    announceChangeTo(club);
}

void report(Call& call) {
    Club target = call.world.club(call.data.integer("NoMannerClubID"));
    require(target.id() != call.club.id());
    require(call.club.get(ClubColumn::MannerPoint) >= OzmGlobal::reportMannerPointMin);

    // The reporter pays exactly the minimum checked above, so its points cannot go below 0. At 0
    // it may not chat until it recovers.
    loseManners(call.club, OzmGlobal::reportMannerPointMin);
    loseManners(target, kLostWhenReported);
}

void announceChange(Club& club, Row<eOzmMSGChatInfo>& row) {
    // The flag stays up in every poll until fetchManners deletes the row, so a missed reply loses
    // nothing.
    row[eOzmMSGChatInfo::UpdateMannerPoint] =
        club.world().db.exists("SELECT 1 FROM manner_news WHERE ClubID = ?", club.id());
}

void fetchManners(Call& call) {
    call.db.run("DELETE FROM manner_news WHERE ClubID = ?", call.club.id());
    call.reply.set(call.club.info());
}

}  // namespace

void announceChangeTo(const Club& club) {
    // Several changes before the next fetch share one row, as a single fetch brings them all.
    club.world().db.run("INSERT OR IGNORE INTO manner_news VALUES (?)", club.id());
}

void installReputation(Features& features) {
    features.schema("reputation", {kTables});
    features.onVisit(recoverManners);
    features.fillIn<eOzmMSGChatInfo>(announceChange);

    features.query(eOzmMessage::ChatClubInfo, profile);
    features.query(eOzmMessage::UpdateMannerPoint, fetchManners);
    features.repeatableAction(eOzmMessage::NoMannerReport, report);
}

}  // namespace ozm::local
