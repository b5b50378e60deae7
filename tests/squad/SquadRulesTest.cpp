/*
 * Checks the squad rules on small hand-made lists of cards: what fits where, which swaps and
 * squads are lawful, and where improveSquad and fieldCard move cards. Those two are judged by the
 * slots they leave, listed in the order of the cards. An unqualified GK is a position, while
 * Slot::GK is the place in goal. The last test covers the order of sorted cards.
 */
#include <gmock/gmock.h>

#include "squad/card/CardSort.hpp"
#include "squad/pitch/SquadRules.hpp"

namespace ozm {
namespace {

using testing::ElementsAre;
using Slot = eOzmFormation;
using enum eOzmPosition;

TEST(SquadRules, TheLinesOfThePitchOverlap) {
    EXPECT_EQ(fitOf(DF, Slot::DMF2), 100);
    EXPECT_EQ(fitOf(DF, Slot::MF1), 90);
    EXPECT_EQ(fitOf(MF, Slot::AMF4), 100);
    EXPECT_EQ(fitOf(ST, Slot::AMF0), 100);
    EXPECT_EQ(fitOf(GK, Slot::DF0), 90);
}

TEST(SquadRules, NoSwapEmptiesTheGoalOrFieldsAGoalkeeper) {
    // Both cards are judged by the slot they would move to, so the goalkeeper on Sub0 and the
    // defender at DF1 are refused whichever is the source. Fielders may trade lines, as DF1 and
    // ST2 do.
    const struct {
        SquadCard source;
        SquadCard destination;
        bool allowed;
    } cases[]{
        {{GK, Slot::Reserve}, {GK, Slot::GK}, true},   {{GK, Slot::Reserve}, {ST, Slot::Sub3}, true},
        {{GK, Slot::Reserve}, {DF, Slot::DF1}, false}, {{ST, Slot::Reserve}, {GK, Slot::GK}, false},
        {{ST, Slot::Reserve}, {GK, Slot::Sub0}, true}, {{GK, Slot::GK}, {DF, Slot::Sub1}, false},
        {{GK, Slot::Sub0}, {DF, Slot::DF1}, false},    {{DF, Slot::DF1}, {GK, Slot::Sub0}, false},
        {{DF, Slot::Sub1}, {GK, Slot::GK}, false},     {{DF, Slot::DF1}, {ST, Slot::ST2}, true},
    };
    for (const auto& swap : cases)
        EXPECT_EQ(maySwap(swap.source, swap.destination), swap.allowed) << &swap - cases;
}

TEST(SquadRules, ASquadHasNoSlotOrFootballerTwiceAndAGoalkeeperOnlyInGoal) {
    // Footballer 2 appears twice and Reserve is used twice, both lawful because the reserve is
    // outside the two uniqueness rules.
    const std::vector<SquadCard> lawful{{GK, Slot::GK, 1},
                                        {DF, Slot::DF1, 2},
                                        {GK, Slot::Sub0, 3},
                                        {DF, Slot::Reserve, 2},
                                        {MF, Slot::Reserve, 4}};
    EXPECT_TRUE(keepsSquadRules(lawful));
    EXPECT_TRUE(keepsSquadRules({})) << "a preset starts empty";

    // Each card breaks one rule alone: the second brings a new footballer, 6, to the taken DF1,
    // and the third puts footballer 2 in the free MF0.
    const std::pair<SquadCard, const char*> breakers[]{
        {{GK, Slot::DF2, 5}, "a goalkeeper out of goal"},
        {{DF, Slot::DF1, 6}, "a slot twice"},
        {{MF, Slot::MF0, 2}, "a footballer twice"},
    };
    for (const auto& [card, why] : breakers) {
        std::vector<SquadCard> cards = lawful;
        cards.push_back(card);
        EXPECT_FALSE(keepsSquadRules(cards)) << why;
    }
    EXPECT_FALSE(keepsSquadRules({{DF, Slot::GK, 1}})) << "a fielder in goal";
}

TEST(SquadRules, TheAutomaticSquadTakesBetterCardsOfThePosition) {
    // The last number settles equal grades: footballer 4's copy wins at grade 3 by 2 to 1. The
    // training camp card isn't drawn on, though its grade of 6 is the highest.
    std::vector<SquadCard> cards{
        {ST, Slot::ST1, 1, 4, 60},   // loses his place to a higher grade,
        {ST, Slot::Sub0, 2, 4, 60},  // but an equal does not take this one
        {MF, Slot::MF1, 3, 1, 1},    // stays: the only better midfielder plays already
        {MF, Slot::MF2, 4, 3, 1},    // replaced by a better copy of himself
        {ST, Slot::Reserve, 5, 5, 1}, {MF, Slot::Reserve, 4, 3, 2}, {MF, Slot::TrainingCamp, 6, 6, 1},
    };
    improveSquad(cards);
    std::vector<Slot> slots;
    for (const SquadCard& card : cards) slots.push_back(card.slot);
    EXPECT_THAT(slots, ElementsAre(Slot::Reserve, Slot::Sub0, Slot::MF1, Slot::Reserve, Slot::ST1, Slot::MF2,
                                   Slot::TrainingCamp));
}

TEST(SquadRules, AFieldedCardTakesThePlaceOfTheWeakestOfHisPositionOrOfHimself) {
    // A newcomer is fielded even when weaker: footballer 9, at 1 and 1, takes MF1 from a card at 1
    // and 5. When footballer 5 comes in, the MF1 card goes to Sub0 and his other copy to Reserve,
    // so he isn't in the squad twice. A newcomer already at ST1, or in EXPCard, changes nothing.
    const struct {
        SquadCard newcomer;
        std::vector<Slot> slots;  // of the lineup below, and then of the newcomer
    } cases[]{
        {{MF, Slot::Reserve, 9, 1, 1},
         {Slot::GK, Slot::ST0, Slot::Reserve, Slot::MF2, Slot::Sub0, Slot::MF1}},
        {{ST, Slot::Reserve, 2, 1, 1},
         {Slot::GK, Slot::Reserve, Slot::MF1, Slot::MF2, Slot::Sub0, Slot::ST0}},
        {{GK, Slot::Sub1, 8, 1, 1}, {Slot::Sub1, Slot::ST0, Slot::MF1, Slot::MF2, Slot::Sub0, Slot::GK}},
        {{MF, Slot::Reserve, 5, 1, 1},
         {Slot::GK, Slot::ST0, Slot::Sub0, Slot::MF2, Slot::Reserve, Slot::MF1}},
        {{MF, Slot::ST1, 9, 1, 1}, {Slot::GK, Slot::ST0, Slot::MF1, Slot::MF2, Slot::Sub0, Slot::ST1}},
        {{MF, Slot::EXPCard, 9, 1, 1},
         {Slot::GK, Slot::ST0, Slot::MF1, Slot::MF2, Slot::Sub0, Slot::EXPCard}},
    };
    for (int number = 0; const auto& [newcomer, expected] : cases) {
        std::vector<SquadCard> cards{
            {GK, Slot::GK, 1, 2, 1},  {ST, Slot::ST0, 2, 2, 1},  {MF, Slot::MF1, 3, 1, 5},
            {MF, Slot::MF2, 4, 2, 1}, {MF, Slot::Sub0, 5, 1, 1}, newcomer,
        };
        fieldCard(cards, cards.size() - 1);
        std::vector<Slot> slots;
        for (const SquadCard& card : cards) slots.push_back(card.slot);
        EXPECT_EQ(slots, expected) << number++;
    }
}

// The direction also turns the positions round: at the equal key 3, ST precedes GK descending and
// follows it ascending. Cards 1 and 3 tie on both and keep the list's order either way, so
// ascending isn't descending reversed.
TEST(CardSort, EqualKeysGoByPositionAndThenByTheList) {
    const std::vector<SortedCard> cards{{0, GK, 3}, {1, ST, 3}, {2, DF, 5}, {3, ST, 3}};
    EXPECT_THAT(sortedIndices(cards, eCardSortOrder::Desc), ElementsAre(2, 1, 3, 0));
    EXPECT_THAT(sortedIndices(cards, eCardSortOrder::Asce), ElementsAre(0, 1, 3, 2));
}

}  // namespace
}  // namespace ozm
