/*
 * Tests how cards grow by consuming other cards. The pure rules are checked first with fixed
 * numbers; the fixture then sends the real requests, once for the refusals and once as two
 * thousand random rounds. In those rounds the rule functions predict the result, and balance and
 * collection are compared after each request, so a lost card or a wrong price is caught in the
 * round that causes it.
 */
#include "foundation/rules/Growth.hpp"

#include <map>

#include "foundation/tables/GameTables.hpp"
#include "localserver/ServerTest.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using OzmGlobal::makeLicense;

// Special base ids, passed to makeLicense() together with a grade like an ordinary player's.
constexpr int kExpCard = 998;
constexpr int kJoker = 999;

CardStanding standingOf(const Card& card) {
    return {card.grade(), card.enhance, card.level};
}

// Builds the numbered keys of a request. The stem "Addup" with materials 7 and 9 gives AddupCount
// 2, AddupPlayerID0 7 and AddupPlayerID1 9; an empty list gives a count of 0 and no ids.
Data feeding(const std::string& stem, int target, const std::vector<int>& materials) {
    Data data{{"TargetPlayerID", target}, {stem + "Count", static_cast<int>(materials.size())}};
    for (int place = 0; const int id : materials)
        data.emplace_back(stem + "PlayerID" + std::to_string(place++), id);
    return data;
}

class Growth : public ServerTest {
protected:
    Growth() { server.give(player.clubId, kItemSP, 5'000'000); }

    // The card is stored first and changed afterwards, so it has to be saved again before its id
    // is returned.
    int give(
        int license, const std::function<void(Card&)>& change = [](Card&) {}) {
        Card card = giveCard(license);
        change(card);
        withClub([&](Club& club) { club.save(card); });
        return card.id;
    }
    // Sorted by id, so begin() is the card with the lowest id and the end holds the highest ones;
    // the tests below pick cards by that order.
    std::map<int, Card> cards() {
        std::map<int, Card> byId;
        for (const Card& card : withClub([](Club& club) { return club.cards(); })) byId[card.id] = card;
        return byId;
    }
    int balance() {
        return withClub([](Club& club) { return club.balance(Currency::SP); });
    }

    Received addup(int target, const std::vector<int>& materials) {
        return player.call(Addup, feeding("Addup", target, materials));
    }
    Received transfer(int target, const std::vector<int>& materials) {
        return player.call(ExpTransfer, feeding("ExpTransfer", target, materials));
    }
    Received enhance(int target, int material) {
        return player.call(Enhance, {{"TargetPlayerID", target}, {"EnhancePlayerID", material}});
    }
    Received combine(int first, int second) {
        return player.call(Combine, {{"PlayerID1", first}, {"PlayerID2", second}});
    }
    Received upgrade(int hero) { return player.call(HeroUpgrade, {{"PlayerID", hero}}); }
};

TEST(GrowthRules, AGradeIsReachedByPassingItsThreshold) {
    // Reaching 500 is not enough, it has to be passed: 510 gives grade 2 with 510 - 501 = 9 left,
    // and 1200 gives grade 3 with 1200 - 1001 = 199. Grade 6 keeps no rest, and a card that starts
    // at grade 5 is not raised at all.
    EXPECT_EQ(OzmGlobal::gradeAfterAddup(1, 500), (GrowthStep{1, 500}));
    EXPECT_EQ(OzmGlobal::gradeAfterAddup(1, 510), (GrowthStep{2, 9}));
    EXPECT_EQ(OzmGlobal::gradeAfterAddup(1, 1200), (GrowthStep{3, 199}));
    EXPECT_EQ(OzmGlobal::gradeAfterAddup(1, 4000), (GrowthStep{6, 0}));
    EXPECT_EQ(OzmGlobal::gradeAfterAddup(5, 20000), (GrowthStep{5, 20000}));
    // The event adds a tenth, rounded up: 10 becomes 11, and 11 becomes 12.1 and so 13.
    EXPECT_EQ(OzmGlobal::withAddupEvent(10), 11);
    EXPECT_EQ(OzmGlobal::withAddupEvent(11), 13);
}

TEST(GrowthRules, AHeroNeedsTheLevelOfHisEnhancementStep) {
    // Values are grade, enhancement and level. At enhancement 40 the hero needs level 120 and
    // comes out as grade 5, enhancement 4, level 104, so the upgrade lowers both of the latter.
    // Only grades 4 and 5 can be upgraded, whatever the level.
    const std::pair<CardStanding, std::optional<CardStanding>> cases[] = {
        {{4, 24, 99}, {}},
        {{4, 24, 100}, {{5, 0, 100}}},
        {{4, 19, 99}, {}},
        {{4, 40, 119}, {}},
        {{4, 40, 120}, {{5, 4, 104}}},
        {{5, 50, 150}, {{6, 6, 126}}},
        {{3, 30, 200}, {}},
        {{6, 50, 200}, {}},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(OzmGlobal::heroUpgradeOf(eOzmCardType::Hero, before), after) << before.level;
    EXPECT_FALSE(OzmGlobal::heroUpgradeOf(eOzmCardType::Normal, {4, 24, 100}));
}

TEST_F(Growth, EachRefusalHasItsCodeAndConsumesNothing) {
    // The cards differ from the target in one respect each, so a refusal can be traced to a single
    // cause.
    const int license = makeLicense(2, 7);
    const int target = give(license);
    const int twin = give(license);
    const int other = give(makeLicense(3, 8));
    const int locked = give(license, [](Card& card) { card.locked = true; });
    const int away = give(license, [](Card& card) { card.slot = eOzmFormation::TrainingCamp; });
    const int dressed = give(license, [](Card& card) { card.worn[0] = {.type = 1, .grade = 1}; });
    const int top = give(makeLicense(6, 7), [](Card& card) { card.enhance = 6; });
    const int exp = give(makeLicense(2, kExpCard));
    // The lowest id belongs to a card the club was founded with, one that is in use and not in
    // reserve.
    const int starter = cards().begin()->first;
    int foreign = 0;
    server.edit(join("Rivals").clubId,
                [&](Club& club) { foreign = club.add(plainCard(club.world().tables, license)).id; });
    // Taken after the setup. The checks at the end compare with these, so a refusal that consumes
    // a card or SP is noticed.
    const std::size_t owned = cards().size();
    const int money = balance();

    EXPECT_EQ(addup(target, {}), Error::Addup_IsNotConsumeCard);
    for (const int material : {locked, dressed, exp}) {
        // A valid card stands before the bad one. The request must be refused as a whole, without
        // consuming the first.
        EXPECT_EQ(addup(target, {twin, material}), Error::Addup_IsNotConsumeCard);
        EXPECT_EQ(combine(target, material), Error::Combine_IsNotConsumeCard);
    }
    EXPECT_EQ(addup(target, {target}), Error::Addup_TargetCardSameConsumeCard);
    EXPECT_EQ(addup(top, {twin}), Error::Addup_TargetCardMaxGrade);
    EXPECT_EQ(addup(target, {starter}), Error::Addup_ConsumeCardIsNotReservePlayerCard);
    // Naming a card twice would otherwise count its experience twice.
    EXPECT_EQ(addup(target, {twin, twin}), kBadRequest);
    EXPECT_EQ(addup(target, {foreign}), kBadRequest);
    EXPECT_EQ(combine(target, target), Error::Combine_PlayerCard1SamePlayerCard2);
    EXPECT_EQ(combine(starter, twin), Error::Combine_PlayerCard1IsNotReservePlayerCard);
    EXPECT_EQ(combine(target, away), Error::Combine_PlayerCard2IsNotReservePlayerCard);
    EXPECT_EQ(combine(target, other), Error::Combine_IsNotSameGrade);
    EXPECT_EQ(enhance(top, twin), Error::Enhance_AlreadyMaxEnhance);
    EXPECT_EQ(enhance(target, away), Error::Enhance_ConsumeCardIsNotReservePlayerCard);
    // These have no code of their own in this request, unlike the card in the training camp above.
    for (const int material : {target, other, locked, dressed, exp, foreign})
        EXPECT_EQ(enhance(target, material), kBadRequest);
    // A transfer takes experience cards only, so an ordinary player is refused.
    EXPECT_EQ(transfer(target, {twin}), kBadRequest);
    EXPECT_EQ(upgrade(target), kBadRequest);
    EXPECT_EQ(balance(), money);

    // Takes exactly all the SP, so that the price is the only thing missing in the following
    // requests. The transfer answers this with the general refusal.
    withClub([=](Club& club) { club.pay(Currency::SP, money); });
    EXPECT_EQ(addup(target, {twin}), Error::Addup_IsNotEnoughSP);
    EXPECT_EQ(combine(target, twin), Error::Combine_IsNotEnoughSP);
    EXPECT_EQ(enhance(target, twin), Error::Enhance_IsNotEnoughSP);
    EXPECT_EQ(transfer(target, {exp}), kBadRequest);
    EXPECT_EQ(cards().size(), owned);
}

TEST_F(Growth, RandomRequestsEndAsPreviewedAndLoseNothing) {
    // The fixed seed repeats the same sequence of choices on each run.
    Dice dice(7);
    std::map<int, int> successes;
    for (int round = 0; round < 2000; ++round) {
        // Base id 7 appears twice to make pairs of the same player more frequent, as an
        // enhancement needs them.
        constexpr std::array kBaseIds{7, 7, 8, kExpCard, kJoker};
        // A success uses up one card on balance, so adding one card when needed keeps at least 32
        // in the later rounds.
        if (cards().size() < 32) give(makeLicense(dice.between(1, 2), dice.pick(kBaseIds)));
        std::map<int, Card> expected = cards();
        const int money = balance();
        // Picks among the fourteen highest ids, which are the cards given here once the collection
        // has grown. It returns a copy, because the entries are erased from the map further down.
        // Target and material may be the same card, which makes a refusal.
        const auto anyCard = [&] { return std::prev(expected.end(), dice.between(1, 14))->second; };
        const Card target = anyCard();
        const Card material = anyCard();
        const int grade = material.grade();

        // Predicts the result from the state before the request, with the same rule functions that
        // a preview would use.
        CardStanding after = standingOf(target);
        Received reply;
        int price = 0;
        const int kind = dice.between(0, 3);
        if (kind == 0) {
            reply = addup(target.id, {material.id});
            price = OzmGlobal::addupPrice(standingOf(material));
            after.grade = OzmGlobal::gradeAfterAddup(
                              after.grade, target.gradeExp + OzmGlobal::addupExp(standingOf(material)))
                              .reached;
            // The level is recalculated only when the grade has risen; experience alone leaves it
            // unchanged.
            if (after.grade > target.grade())
                after.level = OzmGlobal::levelAfterGradeUp(after.level, after.grade);
        } else if (kind == 1) {
            reply = transfer(target.id, {material.id});
            price = OzmGlobal::m_transferSP[grade];
            after.level = OzmGlobal::CalcExpectedLevel(GameTables::shared(), target.type, target.level,
                                                       target.maxLevel(),
                                                       target.levelExp + OzmGlobal::m_transferExp[grade])
                              .reached;
        } else if (kind == 2) {
            reply = enhance(target.id, material.id);
            price = OzmGlobal::m_enhanceSP[grade];
            ++after.enhance;
        } else {
            reply = combine(target.id, material.id);
            price = OzmGlobal::m_combineSP[grade];
        }

        const std::map<int, Card> now = cards();
        if (reply == kOk) {
            ++successes[kind];
            const Card& result = now.at(reply.integer(eOzmMSGPlayer::ID));
            // Combining draws its grade by chance, so the prediction copies the result but clamps
            // it to the material's grade or one above. A result outside that range then differs
            // from the prediction, as does one that is already enhanced.
            if (reply.message == Combine) after = {std::clamp(result.grade(), grade, grade + 1)};
            ASSERT_EQ(standingOf(result), after);
            // Removes both cards before adding the result, which works whether the result keeps
            // the target's id or gets a new one.
            expected.erase(target.id);
            expected.erase(material.id);
            expected[result.id] = result;
        }
        // A refused request must cost nothing, and a successful one exactly its price.
        ASSERT_EQ(balance(), reply == kOk ? money - price : money);
        // Compares the whole collection by id and standing, including its size, so a card that
        // vanished, appeared or changed beside the two involved ends the test.
        ASSERT_TRUE(std::ranges::equal(now, expected, [](const auto& left, const auto& right) {
            return left.first == right.first && standingOf(left.second) == standingOf(right.second);
        }));
    }
    // An entry exists only after a success, so four entries mean that each kind of request
    // succeeded at least once and the predictions were really put to use.
    EXPECT_EQ(successes.size(), 4u);
}

}  // namespace
}  // namespace ozm::local
