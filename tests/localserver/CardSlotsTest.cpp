/*
 * Tests what can be done with one card: selling, renaming, skills, sockets and training camps. The
 * fixture gives the club a fresh card and keeps its ID, which the request helpers put into each
 * message. Tests set up a state directly through `change` and `setBalance`, send a request, and
 * read the result with `saved` or `info`.
 */
#include "localserver/ServerTest.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

class CardSlots : public ServerTest {
protected:
    Card saved() {
        return withClub([this](Club& club) { return club.card(id); });
    }
    // Edits a copy of the card, so the save is what brings the change into the club.
    void change(const std::function<void(Card&)>& edit) {
        withClub([&](Club& club) {
            Card card = club.card(id);
            edit(card);
            club.save(card);
        });
    }
    // Pays out the whole balance and then earns the amount, which makes the result exact: with 500
    // in hand and 9 wanted, it pays 500 and earns 9.
    void setBalance(Currency currency, int amount) {
        withClub([=](Club& club) {
            club.pay(currency, club.balance(currency));
            club.earn(currency, amount);
        });
    }
    Received toCamp(int camp, int slot) {
        return player.call(TrainingCamp,
                           {{"PlayerID", id}, {"TrainingCamp", camp}, {"TrainingCampSlot", slot}});
    }
    Received onSocket(eOzmMessage message, int type = 0, int index = 0) {
        return player.call(message, {{"PlayerID", id}, {"SocketType", type}, {"SocketIndex", index}});
    }
    Received onCard(eOzmMessage message) { return player.call(message, {{"PlayerID", id}}); }

    // Later requests follow this value, so a test can turn the helpers to another card by
    // assigning it.
    int id = giveCard(30000).id;
};

TEST_F(CardSlots, OnlyAFreeReserveOfTheClubIsSold) {
    // The card belongs to Testers, so another club cannot sell it.
    EXPECT_EQ(join("Thieves").call(SellPlayerCard, {{"PlayerID", id}}), kBadRequest);
    change([](Card& card) { card.slot = eOzmFormation::TrainingCamp; });
    EXPECT_EQ(onCard(SellPlayerCard), Error::SellPlayerCard_CanSellReservePlayerCard);
    // Back in the reserve, the card is now held only by its lock.
    change([](Card& card) {
        card.slot = eOzmFormation::Reserve;
        card.locked = true;
    });
    info(ClubColumn::SP);
    EXPECT_EQ(onCard(SellPlayerCard), kBadRequest);
}

TEST_F(CardSlots, BadNamesCodesAndSkillSlotsAreRefused) {
    for (const char* name : {"a{0}", "two\nlines", "a name that is far too long"})
        EXPECT_EQ(player.call(ChangePlayerName, {{"PlayerID", id}, {"ChangePlayerName", name}}), kBadRequest);
    // The last code is the one before it with a 6 added, so both the shorter and the longer form
    // are refused.
    for (const char* code : {"", "33252234523312132", "332522345233121326"})
        EXPECT_EQ(player.call(ChangePrivateTactics, {{"PlayerID", id}, {"PrivateTactics", code}}),
                  kBadRequest);

    const auto changeSkill = [&](int slot) {
        return player.call(ChangePlayerSkill, {{"PlayerID", id}, {"ChangeSkillSlot", slot}});
    };
    // 9 GP is too little for a change, yet the first two calls fail over the slot: the slot is
    // checked before the price.
    setBalance(Currency::GP, 9);
    EXPECT_EQ(changeSkill(3), kBadRequest);
    EXPECT_EQ(changeSkill(2), Error::ChangePlayerSkill_IsNotPlayerSkill);
    EXPECT_EQ(changeSkill(0), Error::ChangePlayerSkill_IsNotEnoughGP);
}

TEST_F(CardSlots, ASocketNeedsAKeyAndGrowsToTheLimitOfTheGrade) {
    // With no socket key in the inventory and no socket on the card, all three requests fail.
    EXPECT_EQ(onSocket(SocketExpansion), kBadRequest);
    EXPECT_EQ(onSocket(SocketEnhance), kBadRequest);
    EXPECT_EQ(onSocket(SocketRemove), kBadRequest);
    withClub([](Club& club) { club.addItem(toInt(eOzmInventory::Socket), 2); });
    EXPECT_EQ(onSocket(SocketExpansion, 3, 0), kBadRequest);
    EXPECT_EQ(onSocket(SocketExpansion, 0, 3), kBadRequest);
    ASSERT_EQ(onSocket(SocketExpansion), kOk);

    int failures = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Each attempt starts from the same level and the exact price, so one result cannot affect
        // the next. The balance ends at 0 on success and on failure, so the 70,000 SP are spent
        // either way.
        change([](Card& card) { card.worn[0].socket = 1; });
        setBalance(Currency::SP, 70'000);
        const Received reply = onSocket(SocketEnhance);
        ASSERT_EQ(reply, kOk);
        EXPECT_EQ(saved().worn[0].socket, reply.param == 0 ? 2 : 1);
        EXPECT_EQ(info(ClubColumn::SP), 0);
        failures += reply.param != 0;
    }
    EXPECT_GT(failures, 0);

    change([](Card& card) { card.worn[0].socket = 2; });
    // Leaves plenty of SP, so that the refusal comes from the grade's limit and not from the
    // price.
    setBalance(Currency::SP, 1'000'000);
    EXPECT_EQ(onSocket(SocketEnhance), kBadRequest);
}

TEST_F(CardSlots, ARefusedCampCostsNothing) {
    EXPECT_EQ(onCard(TrainingCampComplete), Error::TrainingCampComplete_PlayerCardIsNotTraining);
    EXPECT_EQ(onCard(TrainingCampCancel), Error::TrainingCampCancel_PlayerCardIsNotTraining);
    EXPECT_EQ(toCamp(1010, 0), kBadRequest);
    EXPECT_EQ(toCamp(1001, 3), kBadRequest);
    ASSERT_EQ(toCamp(1001, 0), kOk);
    // A card in training cannot enter a second camp, even through a free slot.
    EXPECT_EQ(toCamp(1004, 1), Error::TrainingCamp_AlreadyTrainingCamp);
    EXPECT_EQ(onCard(TrainingCampComplete), Error::TrainingCampComplete_RemainTrainingCool);
    server.skip(kHour);
    ASSERT_EQ(onCard(TrainingCampComplete), kOk);
    // A camp that the card has completed stays closed to it in the other slots too.
    EXPECT_EQ(toCamp(1001, 1), Error::TrainingCamp_AlreadyTrainingCamp);

    setBalance(Currency::GP, 29);
    EXPECT_EQ(toCamp(1004, 0), Error::TrainingCamp_IsNotEnoughGP);
    // Enough GP but no SP: the refusal must come before any payment, so the 30 GP are still there
    // afterwards. The gain from the completed camp in slot 0 must survive as well.
    setBalance(Currency::GP, 30);
    setBalance(Currency::SP, 0);
    EXPECT_EQ(toCamp(1003, 0), Error::TrainingCamp_IsNotEnoughSP);
    EXPECT_EQ(info(ClubColumn::GP), 30);
    EXPECT_GT(saved().camps[0].gain, 0);

    // Switches the helpers to a card of the squad, which may not train.
    id = withClub([](Club& club) { return club.squad().front().id; });
    EXPECT_EQ(toCamp(1001, 0), Error::TrainingCamp_IsNotReservePlayerCard);
}

}  // namespace
}  // namespace ozm::local
