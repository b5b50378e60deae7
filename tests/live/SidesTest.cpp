/*
 * Follows teams from their generation to the abilities, positions and tactics that the engine is
 * given. Cards are drawn from game tables, MakeTeam turns two sides into engine data held by the
 * OzmLiveTeam singleton, and the tests read the results there or from the cards. The later tests
 * are about repeatability: a generated opponent must be the same on a second visit, whatever else
 * was drawn in between.
 */
#include <gmock/gmock.h>

#include <set>

#include "competitions/hub/GeneratedClub.hpp"
#include "foundation/OzmDataManager.hpp"
#include "live/sides/GeneratedTeams.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "platform/device/Stage.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;
using testing::ElementsAre;

class Sides : public testing::Test {
protected:
    std::vector<CPlayer> arcadeTeam(int level) {
        return CreateRandomTeam(tables, stage.scene().random(), level);
    }

    std::vector<CPlayer> evenTeam(int ability) {
        std::vector<CPlayer> cards = arcadeTeam(1);
        for (CPlayer& card : cards) {
            card.set(Card::Position, toInt(eOzmPosition::GK));  // who loses nothing in any slot
            // Walks the ability columns that lie one after another from Attack on, so all of a
            // card's abilities get the same value.
            for (int stat = 0; stat < toInt(eStat::Num); ++stat)
                card.set(columnAfter(Card::Attack, stat), ability);
        }
        return cards;
    }

    /// One engine ability of each side's first player.
    std::array<int, 2> engineAbilities(int own, int other, eOzmMatchType type, int level) {
        CClubInfo club;
        club.set(eOzmMSGClubInfo::ConditionPoint, OzmLiveTeam::kFriendlyCondition);
        const std::vector<CPlayer> ownCards = evenTeam(own), otherCards = evenTeam(other);
        OzmLiveTeam& teams = OzmLiveTeam::inst();
        // The result lands in the singleton and is overwritten by the next call, so the two values
        // are read straight away.
        teams.MakeTeam({{{club, ownCards}, {club, otherCards}}}, type, level);
        return {teams.m_pkTeamData[0].krgPlayerList[0].aiAbility[0],
                teams.m_pkTeamData[1].krgPlayerList[0].aiAbility[0]};
    }

    Stage stage;
    // The fixture's own copy: a test may empty or replace a table here without changing the data
    // manager's.
    GameTables tables = OzmDataManager::inst();
};

TEST_F(Sides, TheStrongerSideIsAmplifiedAndEmptySidesAreSafe) {
    using enum eOzmMatchType;
    // The stronger side is brought up to 100, so 50 against 50 gives 100 for both.
    EXPECT_THAT(engineAbilities(50, 50, Friendly, 1), ElementsAre(100, 100));
    // The gap grows: half the ability leaves a quarter, 25 against 100, and a fifth leaves 6.
    EXPECT_THAT(engineAbilities(100, 50, Friendly, 1), ElementsAre(100, 25));
    EXPECT_THAT(engineAbilities(100, 20, Friendly, 1), ElementsAre(100, 6));
    // On the first arcade level the weaker own side is lifted to 100 as well. On the second, 25
    // against 50 stays at a quarter.
    EXPECT_THAT(engineAbilities(30, 50, Arcade, 1), ElementsAre(100, 100));
    EXPECT_THAT(engineAbilities(25, 50, Arcade, 2), ElementsAre(25, 100));
    // An ability of 0 reaches the engine as 1.
    EXPECT_THAT(engineAbilities(50, 0, Friendly, 1), ElementsAre(100, 1));
    EXPECT_THAT(engineAbilities(0, 0, Friendly, 1), ElementsAre(1, 1));
}

TEST_F(Sides, ACardOutOfPositionKeepsOnlyAShare) {
    using enum eOzmFormation;
    // Each row gives the card's position, its slot, the engine position expected and the share of
    // ability kept. A striker keeps all of it in attack but half in defence, and a defender in
    // midfield keeps 0.8.
    const std::tuple<eOzmPosition, eOzmFormation, eFMT16Type, float> kCases[]{
        {eOzmPosition::ST, ST0, eFMT16Type::FL, 1},    {eOzmPosition::ST, AMF4, eFMT16Type::AMR, 1},
        {eOzmPosition::ST, DF1, eFMT16Type::GK, 0.5f}, {eOzmPosition::ST, Sub0, eFMT16Type::GK, 1},
        {eOzmPosition::MF, DMF2, eFMT16Type::DMC, 1},  {eOzmPosition::MF, Sub3, eFMT16Type::GK, 0.8f},
        {eOzmPosition::DF, DF4, eFMT16Type::DR, 1},    {eOzmPosition::DF, MF3, eFMT16Type::GK, 0.8f},
        {eOzmPosition::DF, ST2, eFMT16Type::GK, 0.5f}};
    for (const auto& [position, slot, inEngine, share] : kCases) {
        // Starts at a share that no row expects, so a call that leaves it unset is noticed.
        float kept = 0;
        EXPECT_EQ(OzmLiveTeam::TransPosition(position, slot, kept), inEngine) << toInt(slot);
        EXPECT_EQ(kept, share) << toInt(slot);
    }
}

TEST_F(Sides, TacticsThatAreNotSetAreTheDefaultUnderTheSidesStyles) {
    // A code must have one digit for each of the 18 instructions. 123 is too short, and the last
    // has the right length but ends in a letter.
    for (const char* code : {"", "123", "33252234523312132x"}) {
        CPlayer card;
        card.set(Card::PrivateTactics, code);
        STRUCT_PLAYER_INSTRUCTION player;
        OzmLiveTeam::MakePersonalTactics(toInt(AttackStyle::WingPlay), toInt(DefenseStyle::HighPress), card,
                                         player);
        EXPECT_THAT(player.byrgPersonalInstruction,
                    ElementsAre(3, 3, 2, 4, 2, 2, 1, 2, 5, 2, 3, 3, 1, 2, 2, 3, 2, 1));
    }
}

TEST_F(Sides, AGeneratedTeamHasEighteenDifferentPlayersOfItsLevelsGrade) {
    // The pairs sit on both sides of a border: 8 is the last level of grade 1 and 9 the first of
    // grade 2, and likewise 87 and 88.
    for (const auto& [level, grade] : {std::pair{8, 1}, {9, 2}, {87, 5}, {88, 6}}) {
        std::set<int> licenses;
        for (const CPlayer& card : arcadeTeam(level)) {
            licenses.insert(card.integer(Card::License));
            EXPECT_EQ(card.integer(Card::Grade), grade);
        }
        // The set drops repeated licences, so a player drawn twice would leave fewer than 18.
        EXPECT_EQ(licenses.size(), 18u);
    }
    const CPlayer hero = CreateRandomTeam_Infinity(tables, stage.scene().random(), 101).at(0);
    EXPECT_EQ(hero.as<eOzmCardType>(Card::CardType), eOzmCardType::Hero);

    // With no players to draw from, the result must be an empty team.
    tables.m_mapPlayer = {};
    EXPECT_TRUE(arcadeTeam(1).empty());
}

TEST_F(Sides, AGeneratedOpponentBringsTheSameTeamOnEveryVisit) {
    using enum eOzmMatchType;
    using enum eOzmMSGClubInfo;
    // What a visit shows of the team: each card's licence and slot, which together give the formation, and
    // the club's captain, key players, tactics and looks.
    const auto visit = [&](eOzmMatchType type, const CClubInfo& club) {
        std::vector<int> seen;
        // Cards are recorded in order, so two visits are equal only if the same players come in
        // the same sequence.
        for (const CPlayer& card : generatedCards(tables, type, club, false, 1))
            seen.insert(seen.end(), {card.integer(Card::License), card.integer(Card::Formation)});
        for (const eOzmMSGClubInfo column : {Captain, Striker, PlayMaker, TeamInstructionAttack,
                                             TeamInstructionDefense, TeamEmblem, TeamUniform})
            seen.push_back(club.integer(column));
        return seen;
    };
    const auto arcadeStage = [&](int id) { return visit(Arcade, arcadeClub(tables.m_mapArcade[id])); };
    const auto challenge = [&](int area, int level) {
        return visit(Challenge, generatedClub(area, "", level));
    };
    const auto nation = [&](int id, int level) {
        return visit(AMatch, generatedNation(id, level, tables.GetAMatch_Coach(id)));
    };

    const auto firstVisit = arcadeStage(1004);
    // Two numbers for each of 18 cards and seven columns of the club, so the comparisons below are
    // not between empty lists.
    EXPECT_EQ(firstVisit.size(), 2 * 18u + 7);
    stage.scene().random().range(0, 100);  // the game's own draws in between change nothing
    EXPECT_EQ(arcadeStage(1004), firstVisit);
    EXPECT_NE(arcadeStage(1005), firstVisit);
    // A challenge team is its area's at one level: the next in the streak is another.
    EXPECT_EQ(challenge(11, 33), challenge(11, 33));
    EXPECT_NE(challenge(11, 34), challenge(11, 33));
    // Takes whichever nation comes first, so the table must not be empty.
    const int someNation = tables.m_mapAMatchCoach.begin()->iNation;
    EXPECT_EQ(nation(someNation, 3), nation(someNation, 3));
}

TEST_F(Sides, AnArcadeStageBringsTheTeamThatItsRowNames) {
    // Each card's licence and slot, and the club's captain and tactics.
    const auto team = [&](const sDataArcade& stage) {
        std::vector<int> seen;
        const CClubInfo club = arcadeClub(stage);
        for (const CPlayer& card : generatedCards(tables, eOzmMatchType::Arcade, club, false, 1))
            seen.insert(seen.end(), {card.integer(Card::License), card.integer(Card::Formation)});
        for (const eOzmMSGClubInfo column :
             {eOzmMSGClubInfo::Captain, eOzmMSGClubInfo::TeamInstructionAttack})
            seen.push_back(club.integer(column));
        return seen;
    };
    // The first two rows share a seed at different levels, the third changes the seed and the
    // fourth sets none, so its team has to come from the stage itself.
    const std::vector<sDataArcade> rows{{.iID = 1010, .iLevel = 30, .SeedPlayer = 7},
                                        {.iID = 1020, .iLevel = 40, .SeedPlayer = 7},
                                        {.iID = 1030, .iLevel = 40, .SeedPlayer = 8},
                                        {.iID = 1040, .iLevel = 40}};
    Table<sDataArcade>::Content content{rows, {}};
    // The table finds a row through this index, so each ID must be entered with the place of its
    // row.
    for (std::size_t row = 0; row < rows.size(); ++row) content.rowOfKey[rows[row].iID] = row;
    tables.m_mapArcade = Table<sDataArcade>(std::move(content));

    // The same team at two levels of grade B, another team, and one drawn by its stage.
    EXPECT_EQ(team(rows[1]), team(rows[0]));
    EXPECT_NE(team(rows[2]), team(rows[1]));
    EXPECT_NE(team(rows[3]), team(rows[1]));
    // Without a seed in its row the team must still be the same on a second visit.
    EXPECT_EQ(team(rows[3]), team(rows[3]));
}

TEST_F(Sides, EveryNationFieldsATeamAndAnUnknownOneNone) {
    CClubInfo club;
    for (const sDataAMatch_Coach& coach : tables.m_mapAMatchCoach) {
        club.set(eOzmMSGClubInfo::ID, coach.iNation);
        const std::vector<CPlayer> cards = CreateAMatchTeam(tables, club, false, 1);
        // An assertion, not an expectation, because the next line reads card 11.
        ASSERT_EQ(cards.size(), 18u);
        // The first card on the bench is the starting keeper's namesake.
        EXPECT_EQ(cards[11].text(Card::Name), cards[0].text(Card::Name));
    }
    // No nation has this ID, and the answer is an empty team instead of a default one.
    club.set(eOzmMSGClubInfo::ID, -1);
    EXPECT_TRUE(CreateAMatchTeam(tables, club, false, 1).empty());
}

}  // namespace
}  // namespace ozm
