/*
 * Saves squads through a player's connection and compares the reply with what the club then holds.
 * One helper reads the stored squad as card and slot pairs, the other turns such pairs into a
 * request, so a test can change one entry and send the rest back untouched. Refused requests must
 * leave the stored squad as it was.
 */
#include "localserver/ServerTest.hpp"
#include "platform/base/Format.hpp"

namespace ozm::local {
namespace {

using enum eOzmFormation;
using Lineup = std::vector<std::pair<int, eOzmFormation>>;

class SquadTest : public ServerTest {
protected:
    Lineup stored() {
        Lineup lineup;
        for (const Card& card : withClub([](Club& club) { return club.squad(); }))
            lineup.emplace_back(card.id, card.slot);
        return lineup;
    }

    // SquadCount stays 18 whatever the lineup's length, so a lineup of 17 announces a card that it
    // doesn't send.
    Received save(const Lineup& lineup, int attack = 0, int captain = 0) {
        Data data{{"SquadCount", 18},
                  {"TeamInstuctionAttack", attack},
                  {"TeamInstuctionDefense", 1},
                  {"CaptainID", captain}};
        for (int i = 0; i < std::ssize(lineup); ++i) {
            data.emplace_back(formatText("PlayerID{0}", i), lineup[i].first);
            data.emplace_back(formatText("PlayerFormation{0}", i), toInt(lineup[i].second));
        }
        // The eight roles name a card outside the squad. The save still succeeds, and the first
        // test reads such a role back as 0.
        for (const char* role : {"Targeter", "PlayMaker", "ThrowerLeft", "ThrowerRight", "FreeKickerLeft",
                                 "FreeKickerRight", "CornerKickerLeft", "CornerKickerRight"})
            data.emplace_back(formatText("{0}ID", role), kNobodysCard);
        return player.call(eOzmMessage::SaveSquad, data);
    }

    static constexpr int kNobodysCard = 99'999'999;
    static constexpr int kStriker = 50000;
};

TEST_F(SquadTest, ASavedSquadReplacesTheOldOne) {
    Lineup lineup = stored();
    lineup[10].first = giveCard(kStriker).id;

    EXPECT_EQ(save(lineup, 4, lineup[10].first), kOk);
    EXPECT_EQ(stored(), lineup);
    EXPECT_EQ(info(ClubColumn::TeamInstructionAttack), 4);
    EXPECT_EQ(info(ClubColumn::Captain), lineup[10].first);
    EXPECT_EQ(info(ClubColumn::CornerKickerRight), 0);
}

TEST_F(SquadTest, ASquadThatTheScreenCouldNotMakeIsRefused) {
    const Lineup before = stored();
    int foreign = 0;
    server.edit(join("Rivals").clubId, [&](Club& club) { foreign = club.squad()[5].id; });
    // A second card with the licence of entry 4: its id is new, so comparing ids alone would not
    // find the duplicate.
    const int twin = giveCard(withClub([](Club& club) { return club.squad()[4].license; })).id;
    const int expCard = giveCard(10998).id;
    Card trainee = giveCard(kStriker);
    trainee.slot = TrainingCamp;
    withClub([&](Club& club) { club.save(trainee); });

    const auto with = [&](std::pair<int, eOzmFormation> entry) {
        Lineup lineup = before;
        lineup[5] = entry;
        return lineup;
    };
    const auto [card, slot] = before[5];
    Lineup keeperUpFront = before;
    // Only the ids change places. The set of cards and the set of slots stay valid, and just their
    // pairing is wrong.
    std::swap(keeperUpFront[0].first, keeperUpFront[10].first);

    for (const Lineup& lineup : {with({foreign, slot}), with({before[4].first, slot}), with({twin, slot}),
                                 with({expCard, slot}), with({card, before[4].second}), with({card, Reserve}),
                                 keeperUpFront, Lineup(before.begin(), before.end() - 1)}) {
        EXPECT_EQ(save(lineup), kBadRequest) << testing::PrintToString(lineup[5]);
    }
    EXPECT_EQ(save(before, kTeamInstructionChoices), kBadRequest);
    EXPECT_EQ(save(with({trainee.id, slot})), Error::SaveSquad_PlayerCardInTraining);
    // One comparison after all the refusals is enough, since a partial write by an earlier one
    // would still show.
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace ozm::local
