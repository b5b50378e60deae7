// What members pay in, and what it buys: buildings, their buffs, and the shop's goods.

#include "foundation/rules/Constants.hpp"
#include "localserver/association/Association.hpp"
#include "localserver/model/Mail.hpp"
#include "localserver/model/Rewards.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

using namespace AssociationRules;

constexpr int kShopCategory = 8;

// The donation type from the request indexes kDonations directly, which is why it is bounded by
// the table's size.
void donate(Call& call) {
    const Donation& donation =
        kDonations[call.data.integer("AssociationDonationType", 0, kDonations.size() - 1)];
    Association association = Association::of(call.club, Error::AssociationDonation_IsNotJoinAssociation);
    // Test and mark are one statement. A second donation on the same day finds DonatedDay equal to
    // today, changes no row and is refused by the 0.
    const int isFirstToday =
        call.db.run("UPDATE association_member SET DonatedDay = ?1 WHERE ClubID = ?2 AND DonatedDay < ?1",
                    Calendar::day(call.now), call.club.id());
    require(isFirstToday, Error::AssociationDonation_IsNotCanDonationCool);

    // One currency is charged for the sum, so the sum is the right price as long as one of the two
    // amounts is zero: 0 GP and 500 SP charges 500 SP.
    call.club.pay(donation.gp > 0 ? Currency::GP : Currency::SP, donation.gp + donation.sp,
                  Error::AssociationDonation_IsNotEnoughSP);
    association.credit(call.club, donation.contribution);
    call.club.addItem(toInt(eOzmInventory::AutoMatch), donation.autoMatchTickets);
    call.club.did({Deed::AssociationDonated});
}

/// The reply brings no club record, so what a building pays out comes by mail.
void mailPayout(Club& club, int itemId, double amount) {
    // A benefit of zero sends no letter. The cast cuts off the fraction, so 12.7 is mailed as 12.
    if (amount > 0)
        sendMail(club, {.title = MailTitle::Attendance, .itemId = itemId, .count = static_cast<int>(amount)});
}

void attend(Call& call) {
    Association association = Association::of(call.club, Error::AssociationAttendance_IsNotJoinAssociation);
    // Works like the mark in donate, but on AttendedDay, so a member can both donate and attend on
    // one day.
    const int isFirstToday =
        call.db.run("UPDATE association_member SET AttendedDay = ?1 WHERE ClubID = ?2 AND AttendedDay < ?1",
                    Calendar::day(call.now), call.club.id());
    require(isFirstToday, Error::AssociationAttendance_IsNotCanAttendanceCool);

    // The office's benefit joins the flat amount in a single credit; the other two buildings pay
    // in goods, by letter.
    association.credit(
        call.club, kAttendanceContribution + static_cast<int>(association.benefitOf(Building::ClubOffice)));
    mailPayout(call.club, kItemSP, association.benefitOf(Building::TicketOffice));
    mailPayout(call.club, kItemTP, association.benefitOf(Building::HallOfFame));
    call.club.did({Deed::AssociationAttended});
}

// Answers for two buffs and gives 0 for the rest. The buff is checked first, which spares the
// association lookup where no building could help. A club without an association also gets 0 and
// is not refused.
double buildingBonus(Club& club, Buff buff) {
    if (buff != Buff::MatchResultSP && buff != Buff::PlayerEXP) return 0;
    const std::optional<Association> association = Association::of(club);
    if (!association) return 0;
    return association->benefitOf(buff == Buff::PlayerEXP ? Building::TrainingCenter
                                                          : Building::FootballStadium);
}

void buildingInfo(Call& call) {
    using Column = eOzmMSGAssociationBuildingInfo;
    const Association association =
        Association::of(call.club, Error::AssociationBuildingInfo_IsNotJoinAssociation);
    // The building columns are taken from the general association row, so both messages show the
    // same values.
    const Row<eOzmMSGAssociationInfo> info = association.info();

    Row<Column> row;
    row[Column::ID] = association.id();
    row[Column::Name] = association.name();
    row[Column::Contribution] = association.funds();
    // Copies two columns per building by their distance from FootballStadium. This holds only
    // while both enums list these columns in the same order without gaps.
    for (int i = 0; i < 2 * OzmGlobal::assosiationBuffMaxCount; ++i) {
        row[columnAfter(Column::FootballStadium, i)] =
            info[columnAfter(eOzmMSGAssociationInfo::FootballStadium, i)];
    }
    call.reply.set(row);
    // Tells the game whether this club may manage the buildings.
    call.reply.setParam(association.isManagedBy(call.club));
}

// The bounds matter to both callers: they use toInt(building) - 1 as an index into iParam.
Building namedBuilding(const Call& call) {
    return call.data.choice("BuildingType", Building::FootballStadium, Building::ClubOffice);
}

void upgradeBuilding(Call& call) {
    const Building building = namedBuilding(call);
    Association association =
        Association::managedBy(call.club, Error::AssociationBuildingUpgrade_IsNotJoinAssociation,
                               Error::AssociationBuildingUpgrade_IsNotAssociationLeaderOrSubLeader);
    // The level to be reached, not the present one, is checked against the maximum and picks the
    // price row: going from 3 to 4 reads row 4.
    const int level = association.levelOf(building) + 1;
    require(level <= OzmGlobal::associationBuffUpgradeMaxLevel,
            Error::AssociationBuildingUpgrade_AlreadyBuildingMaxLevel);

    // The price comes from the building's own entry in the row. Spending goes before the update,
    // so a refusal for lack of funds leaves the level alone.
    association.spend(call.tables.GetAssociationBuildingLevel(level).iParam[toInt(building) - 1],
                      Error::AssociationBuildingUpgrade_IsNotEnoughContribution);
    call.db.run("UPDATE association_building SET Level = ? WHERE AssociationID = ? AND Building = ?", level,
                association.id(), building);
}

void buyBuffTime(Call& call) {
    const Building building = namedBuilding(call);
    const int steps = call.data.integer("BuildingBuffHourType");
    Association association =
        Association::managedBy(call.club, Error::AssociationBuildingBuff_IsNotJoinAssociation,
                               Error::AssociationBuildingBuff_IsNotAssociationLeaderOrSubLeader);
    // A building at level 0 has nothing to extend. The limit on steps also keeps the
    // multiplication below small, as the number comes straight from the request.
    require(steps >= 1 && steps <= kMaxBuffSteps && association.levelOf(building) > 0,
            Error::AssociationBuildingBuff_IsNotExistBuffCool);
    // Bought time is added to what is left: with one hour running, two steps give one hour plus
    // two times kBuffStepHours.
    const int seconds = association.buffSecondsLeft(building) + steps * kBuffStepHours * kHour;
    // The popup does not count the last minute of a buff.
    require(seconds <= kMaxBuffHours * kHour + kMinute, Error::AssociationBuildingBuff_AlreadyBuffCoolMax);

    // The price of a step depends on the number of members at the time of buying, and on the
    // building.
    const int stepCost =
        call.tables.GetAssociationBuildingBuffFund(association.memberCount()).iParam[toInt(building) - 1];
    association.spend(steps * stepCost, Error::AssociationBuildingBuff_IsNotEnoughContribution);
    // BuffEnd is a point in time, not a duration. As seconds already includes the time left,
    // counting from now loses none of it.
    call.db.run("UPDATE association_building SET BuffEnd = ? WHERE AssociationID = ? AND Building = ?",
                call.now + seconds, association.id(), building);
}

// Each purchase is a row of its own, so the count of today's rows is the number bought.
int boughtToday(Call& call, int itemId) {
    return call.db.value(
        "SELECT count(*) FROM association_purchase WHERE ClubID = ? AND ItemID = ? AND Day = ?",
        call.club.id(), itemId, Calendar::day(call.now));
}

void shopList(Call& call) {
    Rows<eOzmMSGShop> goods;
    for (const sDataItem& item : call.tables.m_mapItem) {
        if (item.nShopCategory != kShopCategory) continue;
        // The values go in the order of the shop message's columns. The last one is today's count,
        // which the game can set against the daily limit before it.
        goods.emplace_back(item.iID, item.iType, kShopCategory, item.szKeyPay, item.iPrice, 0,
                           item.iDailyLimit, boughtToday(call, item.iID));
    }
    call.reply.set(std::move(goods));
}

void buy(Call& call) {
    const sDataItem& item = call.tables.GetItem(call.data.integer("ItemID"));
    // The result is dropped on purpose: the call is there to refuse a club without an association.
    Association::of(call.club, Error::AssociationBuyItem_IsNotJoinAssociation);
    require(item.nShopCategory == kShopCategory);
    // A limit of 0 means no limit. With a limit of 3, the third purchase still sees 2 and passes,
    // the fourth sees 3 and is refused.
    require(item.iDailyLimit == 0 || boughtToday(call, item.iID) < item.iDailyLimit);
    // The balance is tested and reduced in one statement, so it cannot fall below zero; no changed
    // row means it was too low.
    const int isPaid = call.db.run(
        "UPDATE association_member SET Contribution = Contribution - ?1 WHERE ClubID = ?2 AND Contribution "
        ">= ?1",
        item.iPrice, call.club.id());
    require(isPaid, Error::AssociationBuyItem_IsNotEnoughContribution);

    const int today = Calendar::day(call.now);
    // Rows from earlier days no longer count towards a limit, so the club's old ones are cleared
    // at each purchase.
    call.db.run("DELETE FROM association_purchase WHERE ClubID = ? AND Day < ?", call.club.id(), today);
    call.db.run("INSERT INTO association_purchase VALUES (?, ?, ?)", call.club.id(), item.iID, today);
    sendMail(call.club, {.title = MailTitle::AssociationShop, .itemId = item.iID});
}

}  // namespace

// The two handlers that only read are registered as queries, those that change something as
// actions.
void installAssociationFunds(Features& features) {
    using enum eOzmMessage;
    features.action(AssociationDonation, donate);
    features.action(AssociationAttendance, attend);
    features.query(AssociationBuildingInfo, buildingInfo);
    features.action(AssociationBuildingUpgrade, upgradeBuilding);
    features.action(AssociationBuildingBuff, buyBuffTime);
    features.query(AssociationShopList, shopList);
    features.action(AssociationBuyItem, buy);
    features.buff(buildingBonus);
}

}  // namespace ozm::local
