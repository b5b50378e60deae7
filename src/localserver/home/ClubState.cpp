// The club as the client copies it: at log-in, and whenever something has changed.

#include <algorithm>

#include "localserver/account/Accounts.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/Logins.hpp"

namespace ozm::local {
namespace {

constexpr const char* kFirstTables = R"(
    CREATE TABLE attendance (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE,
        Day INT NOT NULL,
        DailyCount INT NOT NULL,
        Unannounced INT NOT NULL);
)";

/// The cells of the attendance calendar. The count also picks the cipher key, which has room for no more.
constexpr int kMostAttendanceDays = 31;

/// The calendar is as long as the daily table, so that every day of it pays.
int attendanceDays(const GameTables& tables) {
    const int days = static_cast<int>(tables.GetDailyList().size());
    return std::clamp(days, 1, kMostAttendanceDays);
}

/// The first log-in of a day moves the club on in the calendar and mails that day's reward.
void attend(Club& club) {
    World& world = club.world();
    const int today = Calendar::day(world.now);
    if (world.db.value("SELECT Day FROM attendance WHERE ClubID = ?", club.id()) >= today) return;

    // A count beyond a table that has since grown shorter starts over too.
    const int last = world.db.value("SELECT DailyCount FROM attendance WHERE ClubID = ?", club.id());
    const int count = last >= attendanceDays(world.tables) ? 1 : last + 1;
    world.db.run("REPLACE INTO attendance VALUES (?, ?, ?, 1)", club.id(), today, count);
    const sDataDaily& reward = world.tables.GetDaily(count);
    if (reward.iReward != 0) sendMail(club, {MailTitle::Attendance, reward.iReward, reward.iCount});
    club.did({Deed::Attended, 1, count});
}

/// Only a request with the login key proves that the reply which announced the reward has arrived.
void noteAnnounced(Club& club, const Deed& deed) {
    if (deed.kind != Deed::Arrived) return;
    club.world().db.run("UPDATE attendance SET Unannounced = 0 WHERE ClubID = ?", club.id());
}

/// Each price is the table's lowest; none is ever changed here.
Row<eOzmMSGPriceChangeInfo> prices(const GameTables& tables) {
    using namespace OzmGlobal;
    const int cheapestCamp = std::ranges::min(tables.m_mapTaining.rows(), {}, &sDataTraining::iPrice).iPrice;
    return {tables.GetSocial(1).iCommission,
            m_addSP[1],
            m_combineSP[1],
            cheapestCamp,
            m_cabinetUpgradeSP[1],
            m_cabinetSellSP[1],
            m_changeSkillGP,
            m_changeTrainingGP,
            m_tournamentSP[0]};
}

void myClubTotalData(PlainCall& call) {
    World& world = call.world;
    const int clubId = call.form.integer("ClubID");
    require(isOwnerAdmitted(call, clubId));

    Club club = world.club(clubId);
    world.features.visit(club);
    attend(club);
    const auto [count, rewardIsNew] =
        world.db.first<int, bool>("SELECT DailyCount, Unannounced FROM attendance WHERE ClubID = ?", clubId)
            .value();
    const bool showBanner = rewardIsNew;

    call.reply.set(Row<eOzmMSGDaily>{count, rewardIsNew, showBanner,
                                     Logins(world.db).open(clubId, count, call.address)});
    call.reply.set(club.info());
    call.reply.set(club.rowsOf(club.cards()));
    call.reply.set(prices(world.tables));
}

void myClubInfo(Call& call) {
    call.reply.set(call.club.info());
}

void myPlayerList(Call& call) {
    call.reply.set(call.club.rowsOf(call.club.cards()));
}

void myClubData(Call& call) {
    myClubInfo(call);
    myPlayerList(call);
}

void priceInfo(Call& call) {
    call.reply.set(prices(call.tables));
}

void inventoryItemList(Call& call) {
    const auto wanted = call.data.choice("InventoryItemID", eOzmInventory::All, eOzmInventory::ShuffleLock);
    Rows<eOzmMSGInventory> rows;
    for (int id = toInt(eOzmInventory::Socket); id <= toInt(eOzmInventory::ShuffleLock); ++id) {
        const int limit = call.tables.GetItem(id).G4;
        if (wanted == eOzmInventory::All || toInt(wanted) == id)
            rows.emplace_back(id, call.club.itemCount(id), limit);
    }
    require(!rows.empty());
    call.reply.set(rows);
}

void useRecoveryItem(Club& club, Points kind, ClubColumn items, GrantError whenFull) {
    require(club.get(items) > 0);
    require(club.points(kind) < club.maxPoints(kind), whenFull);

    club.increase(items, -1);
    club.refill(kind);
}

void usingMatchPoints(Call& call) {
    useRecoveryItem(call.club, Points::Match, ClubColumn::MatchPointCount, GrantError::AlreadyMatchPointMax);
}

void usingConditions(Call& call) {
    useRecoveryItem(call.club, Points::Condition, ClubColumn::ConditionPointCount,
                    GrantError::AlreadyCondtionPointMax);
}

}  // namespace

void installClubState(Features& features) {
    features.schema("attendance", {kFirstTables});
    features.onDeed(noteAnnounced);

    features.plain(eOzmMessage::MyClubTotalData, myClubTotalData);
    features.query(eOzmMessage::MyClubData, myClubData);
    features.query(eOzmMessage::MyClubInfo, myClubInfo);
    features.query(eOzmMessage::MyClubState, myClubInfo);
    features.query(eOzmMessage::MyPlayerList, myPlayerList);
    features.query(eOzmMessage::PriceInfo, priceInfo);
    features.query(eOzmMessage::InventoryItemList, inventoryItemList);
    features.action(eOzmMessage::UsingMatchPoints, usingMatchPoints);
    features.action(eOzmMessage::UsingConditions, usingConditions);
}

}  // namespace ozm::local
