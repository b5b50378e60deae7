/*
 * Buys goods, watches adverts and receives mail as a client would, and checks both the error given
 * and what the club holds afterwards. An error code alone does not show that nothing was taken, so
 * balances and mail counts are compared with those from before. The advert and mail limits are
 * reached by skipping the server's clock.
 */
#include "localserver/ServerTest.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

class ShopAndMail : public ServerTest {
protected:
    Received buy(eOzmMessage message, int itemId, int count = 1) {
        return player.call(message, {{"ItemID", itemId}, {"ItemCount", count}});
    }

    Rows<eOzmMSGMail> mails() { return player.call(MailList, {{"Reverse", 0}}).rows<eOzmMSGMail>(); }
};

TEST_F(ShopAndMail, ARefusedPurchaseTakesNothing) {
    withClub([](Club& club) {
        club.set(ClubColumn::GP, 700);
        // Leaves exactly one free card slot, so that ten cards cannot fit.
        grant(club, {1110, club.freeCardSlots() - 1});
    });
    const std::size_t mailCount = mails().size();

    // Room is lacking here too, so this error shows that the price is looked at first.
    EXPECT_EQ(buy(BuyPlayerCard, 10006, 10), Error::BuyPlayerCard_IsNotEnoughSP);
    EXPECT_EQ(buy(BuyPlayerCard, 10001, 10), Error::BuyPlayerCard_PlayerCardFull);
    const std::tuple<eOzmMessage, int, int, const char*> unsendable[] = {
        {BuyPlayerCard, 1015, 1, "a reward is no good"},
        {BuyETC, 60007, 1, "the association's good"},
        {BuyETC, 10001, 1, "the wrong kind"},
        {BuyETC, 25000, 2, "not sold in bulk"},
        {BuyETC, 40005, -1, "a negative count"},
        {BuyETC, 20002, 1, "outside the event"},
        {BuyETC, 11000, 1, "without its advert"}};
    for (const auto& [message, itemId, count, why] : unsendable)
        EXPECT_EQ(buy(message, itemId, count), kBadRequest) << why;

    EXPECT_EQ(info(ClubColumn::GP), 700);
    EXPECT_EQ(info(ClubColumn::VIP), 0);
    EXPECT_EQ(mails().size(), mailCount);
}

TEST_F(ShopAndMail, AdvertGoodsCoolDownAndAreRationedByTheDay) {
    const auto watch = [&] { return player.call(AdvertisementReward, {{"Type", 0}}); };
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(buy(BuyPlayerCard, 10004), kOk);
        ASSERT_EQ(watch(), kOk);
        if (round == 0) {
            // The clock has not moved since the first purchase, so this falls into the cooldown;
            // an hour later both work again.
            EXPECT_EQ(buy(BuyPlayerCard, 10004), kBadRequest);
            EXPECT_EQ(watch(), Error::AdvertisementReward_IsNotCanRewardCool);
        }
        server.skip(kHour);
    }
    EXPECT_EQ(buy(BuyPlayerCard, 10004), Error::BuyPlayerCard_FreeBuyDayMaxOver);
    EXPECT_EQ(watch(), Error::AdvertisementReward_RewardCountLimit);

    // Ten rounds after the start at 10:00 it is 20:00; four more hours reach midnight and a new
    // day's ration.
    server.skip(4 * kHour);
    EXPECT_EQ(buy(BuyPlayerCard, 10004), kOk);
}

TEST_F(ShopAndMail, EachVipLevelPaysOnce) {
    const std::size_t before = mails().size();
    server.give(player.clubId, kItemGP, 1000);
    buy(BuyPlayerCard, 10001, 10);
    EXPECT_EQ(info(ClubColumn::VIP), 600);
    buy(BuySP, 30000);
    // Six mails for both purchases together; a level paid twice would raise the count.
    EXPECT_EQ(mails().size(), before + 3 * 2);
}

TEST_F(ShopAndMail, AMailIsReceivedOnceByItsOwnerAndInTime) {
    withClub([](Club& club) {
        for (int copy = 0; copy < 2; ++copy) sendMail(club, {MailTitle::Mission, kItemGP, 9});
    });
    const Data newest{{"MailID", mails()[0][eOzmMSGMail::ID].integer()}};
    const Data older{{"MailID", mails()[1][eOzmMSGMail::ID].integer()}};
    const int gp = info(ClubColumn::GP);

    WireClient thief = join("Thieves");
    EXPECT_EQ(thief.call(ReceiveMail, newest), Error::ReceiveMail_ExpiryTimeOver);
    // The answer is not looked at: the owner can still receive the mail afterwards, which shows
    // that it was not deleted.
    thief.call(DeleteMail, newest);
    EXPECT_EQ(player.call(ReceiveMail, newest), kOk);
    EXPECT_EQ(player.call(ReceiveMail, newest), Error::ReceiveMail_ExpiryTimeOver);

    // Both mails were sent at the same moment, so the one not yet received is now exactly
    // kMailLifetime old, and that is already too late.
    server.skip(kMailLifetime);
    EXPECT_EQ(player.call(ReceiveMail, older), Error::ReceiveMail_ExpiryTimeOver);
    EXPECT_EQ(info(ClubColumn::GP), gp + 9);
}

}  // namespace
}  // namespace ozm::local
