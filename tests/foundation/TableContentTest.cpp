// Checks the shipped tables against each other, and against what the screens take for granted.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/Enums.hpp"
#include "foundation/rules/Looks.hpp"
#include "foundation/tables/GameTables.hpp"
#include "foundation/tables/TableSource.hpp"
#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// Works on the shared tables, and gathers the checks that a column leads to a text, picture, item
// or amount that exists. The helpers use EXPECT rather than ASSERT, so one bad row does not hide
// those after it.
class TableContent : public testing::Test {
protected:
    // Both "" and "_empty" count as a missing text. The key is printed, because the text alone
    // would not tell which row to mend.
    void expectText(const std::string& category, const std::string& key) const {
        EXPECT_THAT(tables.strings.english(category, key), testing::Not(AnyOf("", "_empty")))
            << category << "/" << key;
    }

    void expectText(const std::string& category, int key) const { expectText(category, std::to_string(key)); }

    // A name such as flag/xx is looked up as xx.svg among the flag icons installed on the system,
    // and other names among the game's own art. The tests therefore need those icons to be
    // installed.
    static void expectSprite(const std::string& name) {
        const std::filesystem::path file =
            name.starts_with("flag/")
                ? std::filesystem::path("/usr/share/iso-flags-svg/country-4x3") / (name.substr(5) + ".svg")
                : Resources::path("art/" + name + ".svg");
        EXPECT_TRUE(std::filesystem::exists(file)) << name;
    }

    // The flag's picture is not named after the nation's number. The number is a key in the "flag"
    // texts, and the text found there is the sprite's name.
    void expectNation(int nation) const {
        expectText("nation", nation);
        expectSprite(tables.strings.english("flag", std::to_string(nation)));
    }

    void expectReward(int item, int count) const {
        EXPECT_TRUE(tables.m_mapItem.contains(item)) << "item " << item;
        EXPECT_GT(count, 0) << "item " << item;
    }

    /// For the reward tables that name an item by its kind and grade key.
    void expectItemOf(const std::string& kind, const std::string& grade) const {
        // Category 0 keeps goods of the shop tabs out, so one of the same kind and grade is not
        // taken for a second match. There must be exactly one, or the reward would be missing or
        // ambiguous.
        const auto matches = [&](const sDataItem& item) {
            return item.nShopCategory == 0 && item.szKeyType == kind && item.szKeyDes1 == grade;
        };
        EXPECT_EQ(std::ranges::count_if(tables.m_mapItem, matches), 1) << kind << " " << grade;
    }

    // The ending is tested first, because a text shorter than the unit would make the subtraction
    // wrap around. With the unit "GP", "500GP" is read as 500. Without a unit the whole text must
    // be a number.
    static void expectAmount(const std::string& text, std::string_view unit = "") {
        EXPECT_TRUE(text.ends_with(unit) && parseInt(text.substr(0, text.size() - unit.size()))) << text;
    }

    // Follows releaseTitle(): for "Event" the script is itself the key of the text, and otherwise
    // the rule is. Rules ending in "Level" take the script as a number to show.
    void expectRelease(const std::string& rule, const std::string& script) const {
        expectText("releaseDecs", rule == "Event" ? script : rule);
        if (rule.ends_with("Level")) expectAmount(script);
    }

    const GameTables& tables = GameTables::shared();
};

// Packs grade and player into one id. Dividing by iGradeRemainder gives the grade back, and the
// remainder gives the base id. Grade 0 yields the bare base id.
int license(int grade, int baseId) {
    return grade * OzmGlobal::iGradeRemainder + baseId;
}

// The plain sum of the abilities, good enough to rank the grades of one player.
int rating(const sDataAbilities& row) {
    const auto abilities = row.abilities();
    return std::reduce(abilities.begin(), abilities.end());
}

// The shared tables were fetched before the test body began, so a fresh load is needed while the
// capture listens. It ignores the level, so a mere notice fails the test too.
TEST_F(TableContent, LoadsWithoutComplaint) {
    std::vector<std::string> complaints;
    const LogCapture capture([&](LogLevel, const std::string& line) { complaints.push_back(line); });
    GameTables::load(TableSource());
    EXPECT_THAT(complaints, IsEmpty());
}

// Base ids must run from 0 without a gap, since the loop asks for each number below the player
// count. Facts that hold for all grades are read from grade 1, and the inner loop then compares
// the other grades with it.
TEST_F(TableContent, EveryPlayerHasSixRisingGradesANameAndAFace) {
    ASSERT_THAT(tables.GetPlayerCount(), AllOf(Ge(50), Le(1000)));
    std::set<std::string> names;
    std::set<int> nations;
    std::array<int, 4> byPosition{};
    for (int baseId = 0; baseId < tables.GetPlayerCount(); ++baseId) {
        SCOPED_TRACE(baseId);
        const sDataPlayer& first = tables.GetPlayer(license(1, baseId));
        // insert() reports false for a name already in the set, so two players with the same
        // English name fail here.
        EXPECT_TRUE(names.insert(tables.strings.english("player", std::to_string(baseId))).second);
        nations.insert(first.iNation);
        // at() throws on a position outside the four, which fails the test instead of writing past
        // the array.
        ++byPosition.at(first.iPosition);
        expectText("player", baseId);
        EXPECT_GE(tables.GetPlayerCustume(baseId).iHairColorCode, kFirstHairColor);

        for (int grade = 1; grade <= OzmGlobal::iMaxPlayerGrade; ++grade) {
            const sDataPlayer& card = tables.GetPlayer(license(grade, baseId));
            EXPECT_EQ(card.iType, toInt(eOzmCardType::Normal));
            EXPECT_EQ(card.iPosition, first.iPosition);
            // Works both ways: a goalkeeper needs the ability, and a field player must not have
            // it.
            EXPECT_EQ(card.iGoalKeeper > 0, card.iPosition == toInt(eOzmPosition::GK));
            // A grade must be more than a tenth stronger than the one below: after a sum of 200,
            // 220 is too little and 221 will do.
            EXPECT_GT(rating(card), 1.1 * rating(tables.GetPlayer(license(grade - 1, baseId))));
            expectReward(card.iCollectionRewardID, card.iCollectionRewardCount);
        }
    }
    // Players are counted here, not cards, so the six grades of one player count once. The
    // minimums stand in the order of the position numbers.
    EXPECT_THAT(byPosition, ElementsAre(Ge(2), Ge(7), Ge(7), Ge(6))) << "every formation can be filled";
    EXPECT_GE(nations.size(), 32u);
    for (const int nation : nations) expectNation(nation);
}

// The card types from Exp upwards are not players, so their base ids must lie past the last
// player, where the loops over players do not reach them. A type without cards gives an empty list
// here and fails the comparison.
TEST_F(TableContent, ExpCardsAndJokersComeInEveryGrade) {
    std::map<int, std::vector<int>> gradesByType;
    for (const sDataPlayer& card : tables.m_mapPlayer) {
        if (card.iType < toInt(eOzmCardType::Exp)) continue;
        const int baseId = card.iID % OzmGlobal::iGradeRemainder;
        EXPECT_GE(baseId, tables.GetPlayerCount());
        expectText("player", baseId);
        gradesByType[card.iType].push_back(card.iID / OzmGlobal::iGradeRemainder);
    }
    EXPECT_THAT(gradesByType[toInt(eOzmCardType::Exp)], ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(gradesByType[toInt(eOzmCardType::Jorker)], ElementsAre(1, 2, 3, 4, 5, 6));
}

// Cards outside the squad still need a real player and the right position, but they take no slot
// and may repeat a player.
TEST_F(TableContent, StarterDecksAreLegalSquads) {
    EXPECT_LE(tables.GetStarterAceCard(5).size(), 6u);
    for (int set = 1; set <= 3; ++set) {
        std::set<int> slots;
        std::set<int> baseIds;
        for (const sDataStarter& card : tables.GetStarterSet(set)) {
            EXPECT_TRUE(tables.m_mapRealPlayer.contains(card.iLicense));
            EXPECT_EQ(card.iPosition, tables.GetPlayer(card.iLicense).iPosition);
            if (!isInSquad(eOzmFormation{card.iFormation})) continue;
            // insert() fails for a slot taken twice. The base id is compared rather than the
            // license, so the same player in two grades is caught as well.
            EXPECT_TRUE(slots.insert(card.iFormation).second);
            EXPECT_TRUE(baseIds.insert(card.iLicense % OzmGlobal::iGradeRemainder).second);
        }
        EXPECT_EQ(std::ssize(slots), OzmGlobal::iSquadPlayer);
        // The set is sorted, so the distance from slot 0 to the first substitute is the number of
        // players on the field.
        EXPECT_EQ(std::distance(slots.find(0), slots.find(toInt(eOzmFormation::Sub0))),
                  OzmGlobal::iFieldPlayer);
    }
}

// A national team uses ids of its own, at or above the player count, which must be in the player
// table but not among the real players.
TEST_F(TableContent, NationalTeamsHaveTheirOwnPlayersAndKits) {
    EXPECT_TRUE(tables.m_mapAMatchCoach.contains(99)) << "the event's team";
    for (const sDataAMatch_Coach& coach : tables.m_mapAMatchCoach) {
        SCOPED_TRACE(coach.iNation);
        expectNation(coach.iNation);
        expectText("coach", coach.iNation);
        const int code = coach.iUniformSet;
        // The code packs three sets of three digits each: 801901500 splits into 801, 901 and 500.
        for (const int set : {code / 1'000'000, code / 1000 % 1000, code % 1000}) {
            EXPECT_TRUE(tables.m_mapUniformSet.contains(set));
        }
        EXPECT_THAT(coach.iPlayer, Each(AllOf(Ge(tables.GetPlayerCount()), Le(9999))));
        for (const int id : coach.iPlayer) {
            EXPECT_TRUE(tables.m_mapPlayer.contains(id) && !tables.m_mapRealPlayer.contains(id));
            // Both sides must agree, so the first id is a goalkeeper and none of the others is.
            EXPECT_EQ(tables.GetPlayer(id).iPosition == toInt(eOzmPosition::GK), id == coach.iPlayer.front());
            EXPECT_TRUE(tables.m_mapPlayerCustume.contains(id));
            expectText("player", id);
        }
    }
}

// The screen lists the national teams in the table's order, and the first of them is where a newcomer starts.
TEST_F(TableContent, NationalTeamsStandWeakestFirst) {
    int lastGrade = 0;
    int lastTotal = 0;
    for (const sDataAMatch_Coach& coach : tables.m_mapAMatchCoach) {
        SCOPED_TRACE(coach.iNation);
        int total = 0;
        for (const int id : coach.iPlayer) {
            const std::array<int, 8> abilities = tables.GetPlayer(id).abilities();
            // The running total is handed in as the starting value, so it grows over the whole
            // team and not just over one player.
            total = std::accumulate(abilities.begin(), abilities.end(), total);
        }
        // Neighbouring teams may share a grade, but the total has to rise each time, so no two
        // teams are equally strong.
        EXPECT_GE(coach.iGrade, lastGrade);
        EXPECT_GT(total, lastTotal);
        lastGrade = coach.iGrade;
        lastTotal = total;
    }
}

// The pattern finds placeholders such as {0}, with or without a format, colour marks of six
// hexadecimal digits in square brackets, and the closing [-].
TEST_F(TableContent, TranslationsKeepThePlaceholdersAndMarkupOfTheEnglish) {
    const std::regex mark(R"(\{\d[^}]*\}|\[[0-9a-fA-F]{6}\]|\[-\])");
    const auto marksOf = [&](const std::string& text) {
        // A multiset forgets the order but keeps the number. A translation may turn {0} and {1}
        // round, but it may not drop one or use it twice. The empty braces are the end iterator.
        return std::multiset<std::string>(std::sregex_token_iterator(text.begin(), text.end(), mark), {});
    };
    for (const sDataString& row : tables.strings.m_mapString.rows()) {
        const auto english = marksOf(row.szString[toInt(eDataString::ENG)]);
        // An empty translation is allowed. The English column goes through the loop too and simply
        // matches itself.
        for (const std::string& text : row.szString)
            EXPECT_TRUE(text.empty() || marksOf(text) == english)
                << row.szCategory << '/' << row.szKey << ": " << text;
    }
}

TEST_F(TableContent, SkillsCampsAreasAndLanguagesNameWhatExists) {
    for (const sDataPlayerSkill& skill : tables.m_mapPlayerSkill) {
        expectText("skill", skill.szName);
        // The hundreds of a skill's id give its type: 203 needs the text "type2".
        expectText("skill", "type" + std::to_string(skill.iID / 100));
    }
    // Count is one past the last camp, so it is left out here, while Num below is itself a valid
    // ability because abilities are numbered from 1.
    for (int id = toInt(eOzmTrainingCamp::Spain); id < toInt(eOzmTrainingCamp::Count); ++id) {
        const sDataTraining& camp = tables.GetTraingCamp(id);
        expectNation(camp.iNation);
        EXPECT_THAT((std::array{camp.iAdven, camp.iPanal}), Each(AllOf(Ge(1), Le(toInt(eStat::Num)))));
    }
    // Tens are the group and units the area, which gives 11 to 14, 21 to 24 and so on up to 44.
    for (const int group : {10, 20, 30, 40}) {
        for (int area = 1; area <= 4; ++area) expectNation(tables.GetChallengeData(group + area).iNation);
    }
    // The flag is stored as a nation number in text form. value() throws when it is no number,
    // which fails the test.
    for (const sLanguage& language : m_strLangList) expectNation(parseInt(language.flagSprite).value());
}

TEST_F(TableContent, ItemsHaveTextsPicturesAndContents) {
    // These ids have to be in the table whatever else it holds. The count of 1 merely satisfies
    // the helper.
    for (const int id : {1, 101, 102, 103, 104, 10004, 10005, 21000, 40005, 40006}) expectReward(id, 1);
    for (const sDataItem& item : tables.m_mapItem) {
        SCOPED_TRACE(item.iID);
        for (const std::string& key : {item.szKeyName, item.szKeyDes1, item.szKeyDes2}) {
            if (!key.empty()) expectText("item", key);
        }
        expectSprite("items/Icon_Item_" + item.szKeyType);
        const bool holdsItems = item.iType == 28 || item.szKeyType == "Package";
        // Checked both ways: a package without contents fails, and so do contents that belong to
        // an item which is no package.
        EXPECT_EQ(tables.m_mapPackageItem.contains(item.iID), holdsItems);
        if (item.szKeyType.ends_with("card") || item.szKeyType.ends_with("equip")) {
            const bool isCard = item.szKeyType.ends_with("card");
            // Cards and equipment end at different grades, so the limit depends on the ending of
            // the kind.
            const int topGrade = isCard ? OzmGlobal::iMaxPlayerGrade : OzmGlobal::iMaxEquipGrade;
            EXPECT_TRUE(1 <= item.G3 && item.G3 <= item.G4 && item.G4 <= topGrade);
        }
        // Items outside the shop's tabs need no shop text, price or picture, so the remaining
        // checks are skipped for them.
        if (item.nShopCategory < 1 || item.nShopCategory > OzmGlobal::iShopHonorTab + 1) continue;
        expectText("shopitem", item.iID);
        expectText("item", item.szKeyPay);
        expectSprite(tables.GetShopItem(item.iID).szPrefab);
        // A price of zero and the key "FREE" must come together; either one alone is an error.
        EXPECT_EQ(item.iPrice == 0, item.szKeyPay == "FREE");
    }
    for (const sDataPackageItem& box : tables.m_mapPackageItem) {
        expectReward(box.iItem1, box.iCount1);
        expectReward(box.iItem2, box.iCount2);
        expectReward(box.iItem3, box.iCount3);
        expectReward(box.iItem4, box.iCount4);
        // The first four contents are required. The fifth may be absent, which is written as item
        // 0, and its count is then ignored.
        if (box.iItem5 != 0) expectReward(box.iItem5, box.iCount5);
    }
}

TEST_F(TableContent, MissionsFormRisingChainsWithRealRewards) {
    for (const sDataMission& mission : tables.m_mapMission) {
        SCOPED_TRACE(mission.iID);
        expectReward(mission.iReward, mission.iRewardCount);
        expectText("mission", mission.szDesc1);
        expectSprite(mission.szIconName);
        if (!mission.szDesc2.empty()) {
            // The number shown to the player may carry commas, so "1,000" is compared as 1000 with
            // the count that the mission really asks for.
            EXPECT_EQ(parseInt(replaceAll(mission.szDesc2, ",", "")), mission.iCount);
        }
        // From 2000 to 4999 each hundred is one chain. 2001 must follow 2000 with the same
        // description and a higher count, while 2100 begins a new chain and has nothing to be
        // compared with.
        const bool continuesChain = mission.iID >= 2000 && mission.iID < 5000 && mission.iID % 100 != 0;
        if (!continuesChain) continue;
        EXPECT_EQ(tables.GetMission(mission.iID - 1).szDesc1, mission.szDesc1);
        EXPECT_LT(tables.GetMission(mission.iID - 1).iCount, mission.iCount);
    }
    // The chains leave this range out, so its twenty missions are asked for one by one.
    for (int id = 5000; id <= 5019; ++id) EXPECT_TRUE(tables.m_mapMission.contains(id)) << id;
}

TEST_F(TableContent, TheArcadeHasEightTabsOfFiftyStages) {
    ASSERT_EQ(tables.m_mapArcade.size(), 400);
    for (int row = 0; const sDataArcade& stage : tables.m_mapArcade) {
        // Ties the id to the row: row 0 is 1000, row 49 is 1049, row 50 is 2000 and row 399 is
        // 8049. A stage that is missing or out of order shifts the rows after it and fails.
        EXPECT_EQ(stage.iID, (row / 50 + 1) * 1000 + row % 50);
        // The level is at least 1 and may stay the same, but it must not drop from one stage to
        // the next.
        EXPECT_GE(stage.iLevel, std::max(1, tables.m_mapArcade[stage.iID - 1].iLevel));
        ++row;
    }
    std::vector<int> missions;
    for (const sDataArcadeMission& mission : tables.m_mapArcadeMission) {
        missions.push_back(mission.iID);
        expectReward(mission.iReward, mission.iRewardCount);
        expectText("arcademission", mission.iID);
    }
    // The order counts as well as the ids, and 7 to 9 must be absent.
    EXPECT_THAT(missions, ElementsAre(0, 1, 2, 3, 4, 5, 6, 10));
}

TEST_F(TableContent, VipEventAndDailyRewardsNameRealItems) {
    ASSERT_EQ(tables.m_mapVIP.size(), OzmGlobal::iShopVIPLevelMax);
    // The last row must agree with the constant, or the top level would be reached at a different
    // number of points than the code assumes.
    EXPECT_EQ(tables.GetShopVIP(OzmGlobal::iShopVIPLevelMax).iNeedGP, OzmGlobal::iShopVIPMax);
    for (int level = 1; const sDataVIP& vip : tables.m_mapVIP) {
        // Levels must run from 1 without gaps. The increment sits in the comparison, so it takes
        // place once for each row.
        EXPECT_EQ(vip.iLevel, level++);
        EXPECT_GT(vip.iNeedGP, tables.GetShopVIP(vip.iLevel - 1).iNeedGP);
        expectAmount(vip.szKeyBenefit2);
        // The first benefit has two forms: for "GP" the second column is an amount, and for other
        // types it is the grade key of an item of that kind.
        if (vip.szKeyBenefit1_Type == "GP") {
            expectAmount(vip.szKeyBenefit1);
        } else {
            expectItemOf(vip.szKeyBenefit1_Type, vip.szKeyBenefit1);
        }
    }
    for (int row = 0; row < tables.m_mapEvent.size(); ++row) {
        expectItemOf("card", tables.m_mapEvent[row].szKeyBenefit1);
    }
    EXPECT_EQ(tables.m_mapEventBingo.size(), 12);
    for (const sDataEventBingo_Reward& line : tables.m_mapEventBingo)
        expectItemOf(line.szType, line.szStringKey2);
    // The daily rewards need as many rows as a month can have days.
    EXPECT_THAT(tables.m_mapDaily.size(), AllOf(Ge(28), Le(31)));
    for (const sDataDaily& day : tables.m_mapDaily) expectReward(day.iReward, day.iCount);
}

TEST_F(TableContent, CompetitionsRewardEveryRank) {
    EXPECT_EQ(tables.m_listLumenLeague.size(), 7);
    for (int league = 1; const sDataLumenLeague& row : tables.m_listLumenLeague) {
        // The league's name is a number in text form that must equal its place in the table. The
        // counter moves on in the next line, after both uses of the same value.
        EXPECT_EQ(parseInt(row.szKeyLeagueName), league);
        expectText("leaguename", league++);
        for (const std::string& amount : row.szKeyRewardGP) expectAmount(amount);
        for (const std::string& amount : row.szKeyRewardSP) expectAmount(amount);
    }
    std::vector<int> bands;
    // Inserting at the front turns the table's order round, because the constant lists the ranks
    // the other way.
    for (const sDataWorldRanking& row : tables.m_listWorldRanking) bands.insert(bands.begin(), row.iRank);
    EXPECT_THAT(bands, testing::ElementsAreArray(OzmGlobal::m_worldrankingReward));
    for (int group = 1; group <= 5; ++group) {
        const sDataChallengeReward row = tables.GetChallengeGroupReward(group);
        expectText("group", row.szKeyGroupName);
        // The unit is part of the text, and the fifth group is paid in GP where the others get HP.
        // The second reward is in SP for all of them.
        for (const std::string& amount : row.szKeyReward1) expectAmount(amount, group == 5 ? "GP" : "HP");
        for (const std::string& amount : row.szKeyReward2) expectAmount(amount, "SP");
    }
    for (const sDataTournament& row : tables.m_listTour) {
        // The tournament table gives no grade, so the prize must be the one item of its kind whose
        // grade key is empty.
        expectItemOf(row.szKeyRewardItem, "");
        expectAmount(row.szKeyRewardCount);
        expectAmount(row.szKeyRewardSP);
    }
}

TEST_F(TableContent, LevelsRiseWithoutGapsPastTheirCaps) {
    // Looks one level past the cap, as the next level's row must exist even for a player who has
    // reached the last. Equal steps are allowed here, while club levels below must rise strictly.
    for (int level = 1; level <= OzmGlobal::iMaxPlayerLevel; ++level) {
        EXPECT_GE(tables.GetPlayerLevel(level + 1).iNeedExp,
                  std::max(1, tables.GetPlayerLevel(level).iNeedExp));
    }
    for (int level = 1; level <= 100; ++level) {
        EXPECT_GT(tables.GetClubLevel(level + 1).iEXP, tables.GetClubLevel(level).iEXP);
        // The limit is used as a key into the social levels, so it must name a row there.
        EXPECT_TRUE(tables.m_mapSocial.contains(tables.GetClubLevel(level).iSocialLevelLimit));
    }
    for (int level = 1; level <= OzmGlobal::iMaxSocialLevel; ++level) {
        EXPECT_GT(tables.GetSocial(level).iCommission, tables.GetSocial(level - 1).iCommission);
    }
    for (int level = 1; level <= OzmGlobal::associationBuffUpgradeMaxLevel; ++level) {
        EXPECT_THAT(tables.GetAssociationBuildingLevel(level).iParam, Each(Ge(1)));
    }
    // The greatest number of clubs comes from the last row of the association levels, and each
    // number from 1 up to it must find a fund.
    for (int clubs = 1; clubs <= tables.m_mapAssociationLevel.rows().back().iLimitMember; ++clubs) {
        EXPECT_THAT(tables.GetAssociationBuildingBuffFund(clubs).iParam, Each(Ge(1)));
    }
}

// Indices are gathered by part in table order, because the last checks depend on that order and
// not just on which indices exist.
TEST_F(TableContent, EmblemsHaveTheFallbackAndRowsToDrawFrom) {
    std::map<int, std::vector<int>> indicesByPart;
    for (const sDataEmblem& part : tables.m_mapEmblem) {
        indicesByPart[part.iType].push_back(part.iIndex);
        expectRelease(part.szReleaseTitle, part.szScript);
        // The parameter must stay below the number of uniform colours. A part may lack a sprite,
        // but a sprite that is named has to exist.
        EXPECT_LT(part.iParam, std::ssize(kUniformColors));
        if (!part.szSpriteName.empty()) expectSprite(part.szSpriteName);
    }
    EXPECT_EQ(indicesByPart.size(), 4u);
    for (const auto& [part, indices] : indicesByPart) {
        const auto isOrdinary = [](int index) { return index < 90; };
        EXPECT_THAT(indices, AllOf(testing::Contains(11), Each(AllOf(Ge(10), Le(99)))));
        // Indices from 90 upwards must come after all the ordinary ones, so that the ordinary
        // parts form one unbroken stretch at the start.
        EXPECT_TRUE(std::ranges::is_partitioned(indices, isOrdinary));
        // At least 13 ordinary rows are needed for each part.
        EXPECT_GT(std::ranges::count_if(indices, isOrdinary), 12) << "the first row is never drawn";
    }
}

TEST_F(TableContent, UniformSetsAreMadeOfRealCloth) {
    // The index is compared with the number asked for, so another row returned in its place would
    // be noticed.
    EXPECT_EQ(tables.GetUniformSet(801).iIndex, 801);
    EXPECT_EQ(tables.GetUniformSet(901).iType, toInt(eUniformSets::Away));
    EXPECT_EQ(tables.GetUniformSet(500).iType, toInt(eUniformSets::GK));
    for (const sDataUniformSet& set : tables.m_mapUniformSet) {
        SCOPED_TRACE(set.iIndex);
        // Three digits exactly, since a national team's code gives each set three decimal places
        // and a longer index would spill into its neighbour.
        EXPECT_THAT(set.iIndex, AllOf(Ge(100), Le(999)));
        expectRelease(set.szReleaseTitle, set.szScript);
        expectText(set.szSubTitle, set.szSubScript);
        // Goalkeepers' sets have a fourth part. For the others it is not looked at.
        const int partCount = set.iType == toInt(eUniformSets::GK) ? 4 : 3;
        for (int kind = 0; kind < partCount; ++kind) {
            const sDataUniformParts& part = tables.GetUniformParts(set.iPartsIndex[kind]);
            // The place in the set decides what a part is, so the sprite's name must match the
            // name expected at that place. Swapped parts fail here even when both exist.
            EXPECT_EQ(part.szSpriteName, kKitSpriteNames[kind]);
            // The result is optional, and it is true when this material and colour exist for the
            // part.
            EXPECT_TRUE(kitMaterialOf(eUniformPart{kind}, part.iMaterialIndex, part.iColorIndex));
        }
    }
}

}  // namespace
}  // namespace ozm
