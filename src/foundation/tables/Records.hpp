#pragma once

// One record for each table in assets/tables. TableRows.cpp says which column fills which field.

#include <array>
#include <string>

namespace ozm {

// Players and what they learn.

/// The eight ability columns that several tables have.
struct sDataAbilities {
    int iAttack = 0;
    int iDefense = 0;
    int iDribble = 0;
    int iPass = 0;
    int iStr = 0;
    int iTech = 0;
    int iTeam = 0;
    int iGoalKeeper = 0;

    /// The values by eStat.
    std::array<int, 8> abilities() const {
        return {iAttack, iDefense, iDribble, iPass, iStr, iTech, iTeam, iGoalKeeper};
    }
};

/// A card at level 1. A real player has six rows, one for each grade.
struct sDataPlayer : sDataAbilities {
    int iID = 0;    ///< The licence.
    int iType = 0;  ///< eOzmCardType
    std::string szName;
    int iRetire = 0;
    int iNation = 0;  ///< A key of the "nation" texts.
    int iLevel = 0;
    int iNo = 0;
    int iHeight = 0;
    int iWeight = 0;
    int iAge = 0;
    int iPosition = 0;  ///< eOzmPosition
    int iCollectionRewardID = 0;
    int iCollectionRewardCount = 0;
};

struct sDataPlayerLevel {
    int iLevel = 0;
    int iNeedExp = 0;
    int iNeedHeroExp = 0;
};

/// A skill, with what each of its levels adds.
struct sDataPlayerSkill : sDataAbilities {
    int iID = 0;
    std::string szName;  ///< A key of the "skill" texts.
};

struct sDataPlayerCustume {
    int iID = 0;  ///< The base player id.
    int iHairType = 0;
    int iHairColorCode = 0;
    int iSkinColorCode = 0;
};

struct sDataStarter {
    int iID = 0;
    int iSet = 0;
    int iLicense = 0;
    std::string szName;
    int iPosition = 0;   ///< eOzmPosition
    int iFormation = 0;  ///< eOzmFormation
};

struct sDataTraining {
    int iID = 0;  ///< eOzmTrainingCamp
    int iNation = 0;
    int iAdven = 0;  ///< The ability that rises: eStat + 1.
    int iPanal = 0;  ///< The ability that falls: eStat + 1.
    int iPerid = 0;  ///< Hours.
    int iPrice = 0;  ///< SP.
};

// Items and the shop.

struct sDataItem {
    int iID = 0;
    int iType = 0;
    std::string szKeyType;  ///< "card", "expcard", "equip" and so on.
    std::string szKeyName;  ///< This and the descriptions are keys of the "item" texts.
    std::string szKeyDes1;
    std::string szKeyDes2;
    int nShopCategory = 0;  ///< The shop tab, from 1.
    int nShopIndex = 0;
    std::string szKeyPay;  ///< "GP", "SP", "TP", "HP", "FREE" and so on.
    int iPrice = 0;
    int iDailyLimit = 0;  ///< 0 is no limit.
    int iCoolSeconds = 0;
    int G1 = 0;  ///< The meaning of these six depends on the kind of item.
    int G2 = 0;
    int G3 = 0;
    int G4 = 0;
    int G5 = 0;
    int G6 = 0;
};

struct sDataPackageItem {
    int iID = 0;
    int iBuyLimitCount = 0;
    int iItem1 = 0;
    int iCount1 = 0;
    int iItem2 = 0;
    int iCount2 = 0;
    int iItem3 = 0;
    int iCount3 = 0;
    int iItem4 = 0;
    int iCount4 = 0;
    int iItem5 = 0;
    int iCount5 = 0;
};

struct sDataShopItem {
    int iID = 0;
    std::string szPrefab;  ///< The template that pictures the item.
};

struct sDataCabinet : sDataAbilities {
    int iID = 0;
    int iType = 0;
    int iWearType = 0;
    int iPosType = 0;
};

struct sDataVIP {
    int iLevel = 0;
    int iNeedGP = 0;
    std::string szKeyBenefit1;
    std::string szKeyBenefit1_Type;
    std::string szKeyBenefit2;
};

// Missions and events.

struct sDataMission {
    int iID = 0;
    std::string szIconName;
    int iReward = 0;
    int iRewardCount = 0;
    int iCount = 0;
    std::string szDesc1;
    std::string szDesc2;
};

struct sDataEvent_Reward {
    int iIndex = 0;
    std::string szRank;
    std::string szKeyBenefit1;
    int iKeyBenefit1 = 0;
    std::string szKeyBenefit2;
};

struct sDataEventBingo_Reward {
    int iIndex = 0;
    std::string szDesc;
    std::string szType;
    std::string szStringKey1;
    std::string szStringKey2;
    int iCount = 0;
};

struct sDataDaily {
    int iID = 0;  ///< The day.
    int iReward = 0;
    int iCount = 0;
};

// Competitions.

struct sDataArcade {
    int iID = 0;  ///< (step + 1) * 1000 + stage
    std::string szTeamName;
    int iLevel = 0;
    int SeedFormation = 0;
    int SeedPlayer = 0;  ///< the team of its grade that the stage brings; 0 draws one by the stage and level
};

struct sDataArcadeMission {
    int iID = 0;
    int iWin = 0;
    int iScore = 0;
    int iPossetion = 0;
    int iShooting = 0;
    int iPassSuccessRate = 0;
    int iReward = 0;
    int iRewardCount = 0;
};

/// An area of the challenge map.
struct sDataChallenge {
    int iID = 0;
    int iNation = 0;
    int iLevel = 0;
};

/// A national team.
struct sDataAMatch_Coach {
    int iNation = 0;
    std::string szName;  ///< A key of the "coach" names.
    int iGrade = 0;
    int iFMT = 0;  ///< An index into the formation names of the live match.
    int iTacticsAtt = 0;
    int iTacticsDef = 0;
    int iUniformSet = 0;  ///< A whole nine-digit uniform code.
    std::array<int, 11> iPlayer{};
};

/// The rewards of one league, by rank group; the last group is first place.
struct sDataLumenLeague {
    std::string szKeyLeagueName;
    std::array<std::string, 5> szRankName;
    std::array<std::string, 5> szKeyRewardGP;
    std::array<std::string, 5> szKeyRewardSP;
};

struct sDataWorldRanking {
    int iRank = 0;
    std::string szTitle;
    std::string szKeyRewardGP;
    std::string szKeyRewardSP;
};

struct sDataTournament {
    int iType = 0;  ///< eOzmTournamentType
    int iRank = 0;
    std::string szRank;
    std::string szKeyRewardItem;
    std::string szKeyRewardCount;
    std::string szKeyRewardSP;
};

struct sDataChallengeReward {
    int iGroup = 0;
    std::string szKeyGroupName;
    std::array<std::string, 7> szRankName;
    std::array<std::string, 7> szKeyReward1;
    std::array<std::string, 7> szKeyReward2;
};

// Clubs and associations.

struct sDataClubLevel {
    int iLevel = 0;
    int iStamina = 0;  ///< The most match points that the club holds.
    int iCondiCooltime = 0;
    int iEXP = 0;  ///< What a club one level lower needs to reach this one.
    int iSocialLevelLimit = 0;
};

/// One level of a facility.
struct sDataSocial {
    int iLevel = 0;
    int iAddmoney = 0;
    int iCommission = 0;
    int iSecond = 0;
};

struct sDataEmblem {
    int iType = 0;  ///< eEmblemPart
    int iIndex = 0;
    std::string szSpriteName;
    int iParam = 0;
    std::string szReleaseTitle;  ///< The rule that makes the part available,
    std::string szScript;        ///< and the rule's parameter.
};

struct sDataUniformSet {
    int iIndex = 0;
    int iType = 0;
    std::array<int, 4> iPartsIndex{};  ///< By eUniformPart.
    std::string szReleaseTitle;        ///< The rule that makes the set available,
    std::string szScript;              ///< and the rule's parameter.
    std::string szSubTitle;            ///< The category of a second line of text,
    std::string szSubScript;           ///< and its key.
    std::string szDebugDesc;
};

struct sDataUniformParts {
    int iIndex = 0;
    std::string szSpriteName;
    int iMaterialIndex = 0;
    int iColorIndex = 0;
    std::string szDebugDesc;
};

struct sDataNationCode {
    std::string szCode;
    std::string szName;
};

struct sDataAssociationLevel {
    int iLevel = 0;
    int iLevelUpContribution = 0;
    int iLimitMember = 0;
};

/// The funds needed to reach a level, by eOzmAssociationBuilding - 1.
struct sDataAssociationBuildingLevel {
    int iLevel = 0;
    std::array<int, 5> iParam{};
};

/// The price of a buff for an association of this size, by eOzmAssociationBuilding - 1.
struct sDataAssociationBuildingBuffFund {
    int iClubCount = 0;
    std::array<int, 5> iParam{};
};

}  // namespace ozm
