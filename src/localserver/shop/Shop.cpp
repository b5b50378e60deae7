// The shop: what is on sale, purchases, advert gifts, and the benefits of VIP levels.
#include <algorithm>

#include "foundation/rules/ItemKinds.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "foundation/tables/ItemLookup.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Strings.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

using namespace ShopRules;

// One row for each club and good, holding only the latest day of purchase. Buying again replaces
// it, so this is no record of past purchases.
constexpr const char* kFirstTables = R"(
    CREATE TABLE shop_purchase (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        ItemID INT NOT NULL,
        Day INT NOT NULL,
        BuyCount INT NOT NULL,
        ReadyAt INT NOT NULL,
        PRIMARY KEY (ClubID, ItemID));
)";

/// The shop's event runs from Friday to Sunday, and this bundle is sold only then.
constexpr int kEventGood = 20002;
// Counted within the season, where day 1 is the first. Day 5 being Friday means that a season's
// first day is a Monday.
constexpr int kFirstEventDay = 5;
constexpr int kDailyGift = 25000;

// The event ends when the next season starts, so no end day is needed. On days 1 to 4 the answer
// is 0, which isOnSale reads as closed.
int eventSecondsLeft(Time now) {
    if (Calendar::dayOfSeason(now) < kFirstEventDay) return 0;
    return secondsUntil(Calendar::startOfSeason(Calendar::season(now) + 1), now);
}

bool isOnSale(const sDataItem& good, Time now) {
    // For the event's bundle the time alone decides, and its shop category is not looked at.
    if (good.iID == kEventGood) return eventSecondsLeft(now) > 0;
    return good.nShopCategory >= 1 && good.nShopCategory <= OzmGlobal::iShopHonorTab + 1;
}

/// How a club stands with a good's daily limit and cool-down.
struct Ration {
    int boughtToday = 0;
    int secondsToWait = 0;
    bool isUsedUp = false;
};

// Works out the standing from the last purchase and the clock without writing anything. A club
// that never took the good gets an empty ration, with nothing bought and no wait.
Ration rationOf(const Club& club, const sDataItem& good) {
    World& world = club.world();
    const auto last = world.db.first<int, int, Time>(
        "SELECT Day, BuyCount, ReadyAt FROM shop_purchase WHERE ClubID = ? AND ItemID = ?", club.id(),
        good.iID);
    if (!last) return {};

    const auto [day, count, readyAt] = *last;
    // A count from another day is worth 0, which is how the daily limit starts afresh. The
    // cool-down does not: it runs on past midnight until ReadyAt.
    const int bought = day == Calendar::day(world.now) ? count : 0;
    // A daily limit of 0 means no limit. With a limit of 3, the good is used up once 3 have been
    // bought today.
    return {bought, secondsUntil(readyAt, world.now), good.iDailyLimit > 0 && bought >= good.iDailyLimit};
}

Rows<eOzmMSGAdvertisement> adverts(Call& call) {
    const sDataItem& gift = call.tables.GetItem(kAdvertGift);
    const Ration ration = rationOf(call.club, gift);
    return {{kAdvertType, ration.secondsToWait, ration.boughtToday, gift.iDailyLimit}};
}

void advertisementList(Call& call) {
    call.reply.set(adverts(call));
}

void shopList(Call& call) {
    std::vector<sDataItem> goods = call.tables.GetShopList();
    // Goods with the same index keep the order of the shop's table.
    std::ranges::stable_sort(goods, {}, &sDataItem::nShopIndex);

    Rows<eOzmMSGShop> offers;
    Rows<eOzmMSGShopBuyCool> coolDowns;
    for (const sDataItem& good : goods) {
        if (!isOnSale(good, call.now)) continue;
        const Ration ration = rationOf(call.club, good);
        offers.emplace_back(good.iID, good.iType, good.nShopCategory, good.szKeyPay, good.iPrice, 0,
                            good.iDailyLimit, ration.boughtToday);
        // Only goods that have a cool-down get a row here, even when there is nothing left to wait
        // for.
        if (good.iCoolSeconds > 0) coolDowns.emplace_back(good.iID, ration.boughtToday, ration.secondsToWait);
    }
    call.reply.set(adverts(call));
    call.reply.set(coolDowns);
    call.reply.set(offers);
    call.reply.setParam(eventSecondsLeft(call.now));
}

// Records the purchase and gives the goods, without checking limits, cool-down or payment. Callers
// must have done that first, as sell and advertisementReward do.
Granted handOver(Call& call, const sDataItem& good, int count) {
    // The old count is read before the row is replaced. With 2 bought earlier today and 3 now, 5
    // is stored, but if the 2 were bought yesterday it is 3.
    call.db.run("REPLACE INTO shop_purchase VALUES (?, ?, ?, ?, ?)", call.club.id(), good.iID,
                Calendar::day(call.now), rationOf(call.club, good).boughtToday + count,
                call.now + good.iCoolSeconds);
    return grant(call.club, {good.iID, count});
}

const sDataItem& wantedGood(Call& call) {
    const sDataItem& good = call.tables.GetItem(call.data.integer("ItemID"));
    // The advert gift is refused here even if it counts as on sale, so the purchase messages
    // cannot be used to get it.
    require(isOnSale(good, call.now) && good.iID != kAdvertGift);
    return good;
}

int wantedCount(Call& call, const sDataItem& good) {
    return call.data.integer("ItemCount", 1, isSoldInBulk(good, good.szKeyPay) ? kMostAtOnce : 1);
}

// The common path of the purchase messages: ration first, then payment, then the goods, and the
// deed last. whenShort is the error for a club that cannot pay, which differs from message to
// message.
Granted sell(Call& call, const sDataItem& good, int count, Error whenShort) {
    const Ration ration = rationOf(call.club, good);
    require(ration.secondsToWait == 0);
    // The whole count has to fit. With a limit of 5 and 3 bought today, 2 more pass and 3 are
    // refused.
    require(good.iDailyLimit == 0 || ration.boughtToday + count <= good.iDailyLimit);

    // A good whose pay key names no currency costs nothing, and only its ration holds it back.
    if (const auto currency = currencyNamed(good.szKeyPay)) {
        const int renameFlag = call.club.get(ClubColumn::ChangeClubName);
        call.club.pay(*currency, totalPrice(good, good.szKeyPay, count, renameFlag), whenShort);
    }
    Granted granted = handOver(call, good, count);
    call.club.did({Deed::Bought, count, good.iID});
    return granted;
}

void buyPlayerCard(Call& call) {
    const sDataItem& good = wantedGood(call);
    require(isCard(good));
    // sell would refuse this as well, but asking here first gives the client the proper error for
    // a used-up daily limit.
    require(!rationOf(call.club, good).isUsedUp, Error::BuyPlayerCard_FreeBuyDayMaxOver);
    const Granted granted = sell(call, good, wantedCount(call, good), Error::BuyPlayerCard_IsNotEnoughSP);
    call.reply.set(call.club.rowsOf(granted.cards));
}

void buyEquipment(Call& call) {
    const sDataItem& good = wantedGood(call);
    require(isEquipment(good));
    const Granted granted = sell(call, good, wantedCount(call, good), Error::BuyEquipment_IsNotEnoughSP);
    call.reply.set(rowsOf(granted.equipment));
}

void buySP(Call& call) {
    const sDataItem& good = wantedGood(call);
    require(good.szKeyType == "SP");
    // Sold one at a time, and any count in the request is not read.
    sell(call, good, 1, Error::BuySP_IsNotEnoughSP);
}

void buyETC(Call& call) {
    const sDataItem& good = wantedGood(call);
    // Turns away the goods that have a message of their own, so that cards, equipment and SP are
    // not bought through this one.
    require(!takesASlot(good) && good.szKeyType != "SP");
    call.reply.set(sell(call, good, wantedCount(call, good), Error::BuyETC_IsNotEnoughSP).items);
}

void advertisementReward(Call& call) {
    require(call.data.integer("Type") == kAdvertType);
    const sDataItem& gift = call.tables.GetItem(kAdvertGift);
    const Ration ration = rationOf(call.club, gift);
    require(!ration.isUsedUp, Error::AdvertisementReward_RewardCountLimit);
    require(ration.secondsToWait == 0, Error::AdvertisementReward_IsNotCanRewardCool);
    // Goes straight to handOver, so nothing is paid and no Bought deed is reported. The ration is
    // still written, which starts the next cool-down and counts towards the daily limit.
    call.reply.set(handOver(call, gift, 1).items);
}

void announceDailyGift(Club& club, Row<eOzmMSGClubInfo>& info) {
    info[ClubColumn::FreeBuy] = !rationOf(club, club.world().tables.GetItem(kDailyGift)).isUsedUp;
}

// The first benefit is either an amount of GP or an item named by kind and key, and the second is
// an amount of SP. Both amounts must be numbers in the table, as value() throws otherwise.
void mailBenefits(Club& club, const sDataVIP& vip) {
    if (vip.szKeyBenefit1_Type == "GP") {
        sendMail(club, {MailTitle::VIP, kItemGP, parseInt(vip.szKeyBenefit1).value()});
    } else {
        sendMail(club, {MailTitle::VIP,
                        itemOfKind(club.world().tables, vip.szKeyBenefit1_Type, vip.szKeyBenefit1)});
    }
    sendMail(club, {MailTitle::VIP, kItemSP, parseInt(vip.szKeyBenefit2).value()});
}

/// VIP points only ever rise, so exactly one payment passes each threshold.
void rewardVipLevels(Club& club, const Deed& deed) {
    // Only payments in GP count towards a level. Other deeds, and payments in other currencies,
    // end here.
    if (deed.kind != Deed::Paid || deed.subject != toInt(Currency::GP)) return;
    const int points = club.get(ClubColumn::VIP);
    for (const sDataVIP& vip : club.world().tables.m_mapVIP) {
        // The points already include this payment, so points minus count is the standing before
        // it. Going from 90 to 120 passes a threshold of 100 and also one of exactly 120, which
        // the next payment then no longer matches. A large payment can pass several levels, and
        // the benefits of each are mailed.
        if (vip.iNeedGP > points - deed.count && vip.iNeedGP <= points) mailBenefits(club, vip);
    }
}

}  // namespace

// The two lists only read, while the messages that write shop_purchase are registered as actions.
// The VIP rewards hang on the deeds of a club and not on a message.
void installShop(Features& features) {
    features.schema("shop", {kFirstTables});
    features.onDeed(rewardVipLevels);
    features.fillIn<eOzmMSGClubInfo>(announceDailyGift);
    features.query(eOzmMessage::ShopList, shopList);
    features.query(eOzmMessage::AdvertisementList, advertisementList);
    features.action(eOzmMessage::AdvertisementReward, advertisementReward);
    features.action(eOzmMessage::BuyPlayerCard, buyPlayerCard);
    features.action(eOzmMessage::BuyEquipment, buyEquipment);
    features.action(eOzmMessage::BuySP, buySP);
    features.action(eOzmMessage::BuyETC, buyETC);
}

}  // namespace ozm::local
