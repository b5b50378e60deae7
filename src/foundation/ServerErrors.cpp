/*
 * Finds which text explains a server error to the player. The errors are grouped by text in one
 * constant table, and serverMessageOf searches it for the group that holds the error. It returns
 * only a number; OzmDataManager::GetServerErrorMessage turns that into words, and turns no number
 * into an empty text. An error that is in no group therefore stays silent, so a new refusal that
 * the player should hear about has to be entered here as well as in the enum.
 */
#include "foundation/ServerErrors.hpp"

#include <algorithm>
#include <vector>

namespace ozm {
namespace {

using enum eOzmServerErrorMessage;

// One row of the table: a text and the errors that it explains. Errors share a row when the player
// can be told the same thing, as with text 97, which covers both too little SP and too little
// contribution. An error belongs in one row only, because the search stops at the first match and
// a second entry further down would never be reached. The rows are built while the program starts,
// so the initialiser of a static object in another source file must not call serverMessageOf: the
// table may still be empty then.
struct Explanation {
    // A key in the "serverMsg" texts, not the server's own code for the error. The "clientMsg"
    // texts are numbered separately: 38 here explains a friend request that is not in the expected
    // state, while 38 there is the toast for a club that is let through again. No row may use 0,
    // since GetServerErrorMessage keeps that text as the pattern for numbers without a text of
    // their own. A new row works before its text exists, but the player then sees that pattern
    // with the number in it. The rows stand in ascending order for the reader; the search does not
    // depend on it.
    int text;
    // Each request has its own errors, even for the same reason: BuyPlayerCard_IsNotEnoughSP and
    // BuyEquipment_IsNotEnoughSP are two entries, and listing one does not cover the other. When a
    // request gains a refusal that others already have, its error joins their row.
    std::vector<eOzmServerErrorMessage> errors;
};

// Refusals of what the game asks by itself, such as the poll for chat lines, are left out on purpose.
// clang-format off
const std::vector<Explanation> kExplanations{
    {2, {BuyETC_AlreadyMatchPointMax, BuyETC_AlreadyCondtionPointMax, BuyETC_CannotExpansionPlayerCard,
         BuyETC_CannotExpansionCabinet, BuyETC_AutoMatchCountLimit, Addup_TargetCardMaxGrade,
         UpgradeEquipment_EquipmentMaxLevel, ReceiveMail_AlreadyMatchPointMax,
         ReceiveMail_AlreadyCondtionPointMax, ReceiveMail_CannotExpansionPlayerCard,
         ReceiveMail_CannotExpansionCabinet, ReceiveMail_AutoMatchCountLimit,
         MatchReward_AlreadyMatchPointMax, MatchReward_AlreadyCondtionPointMax,
         MatchReward_CannotExpansionPlayerCard, MatchReward_CannotExpansionCabinet,
         MatchReward_AutoMatchCountLimit, PlayerUpgradeEquipment_EquipmentMaxLevel, Enhance_AlreadyMaxEnhance,
         AssociationBuildingUpgrade_AlreadyBuildingMaxLevel, AssociationBuildingBuff_AlreadyBuffCoolMax,
         ExchangeShuffleLock_AlreadyShuffleLockMaxCount}},
    {3, {BuyPlayerCard_PlayerCardFull, BuyEquipment_CabinetFull, ReceiveMail_PlayerCardFull,
         ReceiveMail_CabinetFull, MatchReward_PlayerCardFull, MatchReward_CabinetFull,
         DetachEquipment_CabinetFull}},
    {5, {ReceiveCoupon_IsNotAvailableCouponNumber, ReceiveCoupon_AlreadyUseCouponNumber,
         ReceiveCoupon_SameTypeReceiveOnce}},
    {6, {SendChat_IsNotExistWhisperClub, ChatClubInfo_IsNotExistWhisperClub, AssociationInvite_IsNotExistClub,
         AssociationJoin_IsNotExistAssociation, AssociationInviteAccept_IsNotExistAssociation}},
    {33, {FriendAdd_FriendListFull, FriendAccept_FriendListFull}},
    {34, {FriendAdd_OpponentClubReceiveListFull, FriendAccept_OpponentClubFriendListFull}},
    {35, {FriendAdd_StateCannotSendRequest}},
    {38, {FriendCancel_IsNotRequestState, FriendAccept_IsNotReceiveState, FriendReject_IsNotReceiveState}},
    {39, {FriendDelete_DeleteDayMaxOver}},
    {46, {Login_WrongPassword}},
    {47, {Login_IsNotExistAccount}},
    {64, {NewAccount_AlreadyExist}},
    {65, {CreateClub_AlreadyExist, ChangeClubName_AlreadyExist, AssociationFound_AlreadyExistName,
          AssociationNameChange_AlreadyExistName, DuplicateClubName_AlreadyExist}},
    {66, {DuplicateClubName_AvailableClubName}},
    {97, {BuyPlayerCard_IsNotEnoughSP, BuyEquipment_IsNotEnoughSP, BuySP_IsNotEnoughSP, BuyETC_IsNotEnoughSP,
          UpgradeSocial_IsNotEnoughSP, Addup_IsNotEnoughSP, Combine_IsNotEnoughSP, TrainingCamp_IsNotEnoughSP,
          UpgradeEquipment_IsNotEnoughSP, PlayerUpgradeEquipment_IsNotEnoughSP, TournamentJoin_IsNotEnoughSP,
          Enhance_IsNotEnoughSP, Exchange_IsNotEnoughSP, ExchangePlayerShuffle_IsNotEnoughSP,
          AssociationFound_IsNotEnoughSP, AssociationLevelUp_IsNotEnoughContribution,
          AssociationNameChange_IsNotEnoughContribution, AssociationDonation_IsNotEnoughSP,
          AssociationBuildingUpgrade_IsNotEnoughContribution, AssociationBuildingBuff_IsNotEnoughContribution,
          AssociationBuyItem_IsNotEnoughContribution, Evolution_IsNotEnoughSP}},
    {98, {TournamentJoin_JoinPlayerFull}},
    {99, {TournamentJoin_AlreadyTournamentJoin}},
    {100, {TournamentJoin_AlreadyAnotherTournamentJoin}},
    {101, {LeagueMatchTeamSearch_ComingSoonNewSeason, TQLeagueMatchTeamInfo_ComingSoonNewTQSeason,
           InfinityAreaJoin_ComingSoonNewInfinitySeason, InfinityMatchTeamInfo_ComingSoonNewInfinitySeason,
           LeagueJoin_ComingSoonNewSeason}},
    {113, {NewSeasonAlarm_IsNotMadeNewSeason, NewSeasonAlarm_IsNotExistSeason,
           NewTQSeasonAlarm_IsNotMadeNewTQSeason, NewTQSeasonAlarm_IsNotExistTQSeason}},
    {119, {ReceiveMail_ExpiryTimeOver}},
    {130, {AssociationFound_AlreadyJoinOtherAssociation, AssociationInvite_AlreadyJoinOtherAssociation,
           AssociationJoinAccept_AlreadyJoinOtherAssociation, AssociationJoin_AlreadyJoinOtherAssociation,
           AssociationInviteAccept_AlreadyJoinOtherAssociation, DeleteAccount_AlreadyJoinOtherAssociation}},
    {131, {AssociationInvite_AssociationMemberFull, AssociationJoinAccept_AssociationMemberFull,
           AssociationJoin_AssociationMemberFull, AssociationInviteAccept_AssociationMemberFull}},
    {132, {AssociationExpulsion_IsNotSameAssociationMember,
           AssociationLeaderChange_IsNotSameAssociationMember,
           AssociationSubLeaderChange_IsNotSameAssociationMember}},
    {133, {AssociationInvite_LowTargetClubLevel, AssociationJoin_LowTargetClubLevel}},
    {200, {TrainingCamp_IsNotEnoughGP, MatchReward_IsNotEnoughGP, ChangePlayerSkill_IsNotEnoughGP}},
    {201, {MatchStart_IsNotEnoughMatchPoint, TournamentJoin_IsNotEnoughMatchPoint}},
    {202, {EventItemExchange_IsNotEnoughEventItem, Evolution_IsNotEnoughPEPiece}},
    {203, {BuyPlayerCard_FreeBuyDayMaxOver, AdvertisementReward_RewardCountLimit}},
    {204, {BuyETC_AddExpStillTimeRemain, BuyETC_QuickViewStillTimeRemain, ReceiveMail_AddExpStillTimeRemain,
           ReceiveMail_QuickViewStillTimeRemain, MatchReward_AddExpStillTimeRemain,
           MatchReward_QuickViewStillTimeRemain}},
    {205, {BuyETC_AlreadyExistChangeClubName, ReceiveMail_AlreadyExistChangeClubName,
           MatchReward_AlreadyExistChangeClubName}},
    {206, {AdvertisementReward_IsNotCanRewardCool, AssociationDonation_IsNotCanDonationCool,
           AssociationAttendance_IsNotCanAttendanceCool}},
    {210, {SaveSquad_PlayerCardInTraining, TrainingCamp_AlreadyTrainingCamp}},
    {211, {Addup_ConsumeCardIsNotReservePlayerCard, Combine_PlayerCard1IsNotReservePlayerCard,
           Combine_PlayerCard2IsNotReservePlayerCard, TrainingCamp_IsNotReservePlayerCard,
           SellPlayerCard_CanSellReservePlayerCard, Enhance_ConsumeCardIsNotReservePlayerCard}},
    {212, {Addup_IsNotConsumeCard, Combine_IsNotConsumeCard, Decomposition_IsNotExtraction,
           Evolution_IsNotEvolution}},
    {213, {Addup_TargetCardSameConsumeCard, Combine_PlayerCard1SamePlayerCard2}},
    {214, {Combine_IsNotSameGrade}},
    {215, {RegisterCaptain_RegisterIsSquadPlayerCard}},
    {216, {TrainingCampComplete_PlayerCardIsNotTraining, TrainingCampCancel_PlayerCardIsNotTraining}},
    {217, {TrainingCampComplete_RemainTrainingCool}},
    {218, {ChangePlayerSkill_IsNotPlayerSkill}},
    {219, {Exchange_AlreadyMaxExchange}},
    {220, {SellEquipment_WearEquipmentIsNotSell}},
    {221, {UpgradeEquipment_FailedUpgrade, PlayerUpgradeEquipment_FailedUpgrade}},
    {222, {SellEquipmentGrade_IsNotEquipmentGrade}},
    {223, {DetachEquipment_IsNotWearEquipment}},
    {230, {UpgradeSocial_UpgradeCompleteState}},
    {231, {UpgradeSocial_UpgradeProcessState}},
    {232, {UpgradeSocialComplete_IsNotUpgradeCompleteState}},
    {233, {UpgradeSocialComplete_IsNotUpgradeProcessState}},
    {234, {MissionTutorialComplete_IsNotClear, MissionDailyComplete_IsNotClear, MissionComplete_IsNotClear,
           ArcadeMissionComplete_IsNotClear}},
    {235, {MissionTutorialComplete_AlreadyComplete, MissionDailyComplete_AlreadyComplete,
           MissionComplete_AlreadyComplete, ArcadeMissionComplete_AlreadyComplete2,
           MatchReward_AlreadyRewardMax}},
    {236, {ArcadeMissionClear_AlreadyClear}},
    {240, {LeagueMatchTeamSearch_CannotSearchMatchTeam}},
    {241, {FriendMatch_FriendlyMatchDayMaxOver, LeagueMatchTeamSearch_LeagueMatchDayMaxOver,
           TQLeagueMatchTeamInfo_TQLeagueMatchDayMaxOver}},
    {242, {TQLeagueMatchTeamInfo_IsNotSameTQLeague}},
    {243, {TournamentJoin_IsNotTournamentMatchTime}},
    {244, {MatchReward_LoseMatch}},
    {250, {FriendDelete_OpponentClubIsNotFriendState, FriendMatch_IsNotFriend}},
    {251, {FriendSearch_ClubNameBlank}},
    {252, {FriendTrophy_TrophyReceiveDayMaxOver}},
    {260, {AssociationMemberList_IsNotJoinAssociation, AssociationClose_IsNotJoinAssociation,
           AssociationInvite_IsNotJoinAssociation, AssociationJoinAccept_IsNotJoinAssociation,
           AssociationExpulsion_IsNotJoinAssociation, AssociationLevelUp_IsNotJoinAssociation,
           AssociationLeaderChange_IsNotJoinAssociation, AssociationSubLeaderChange_IsNotJoinAssociation,
           AssociationNameChange_IsNotJoinAssociation, AssociationNoticeChange_IsNotJoinAssociation,
           AssociationIntroduceChange_IsNotJoinAssociation, AssociationEmblemChange_IsNotJoinAssociation,
           AssociationLeave_IsNotJoinAssociation, AssociationDonation_IsNotJoinAssociation,
           AssociationAttendance_IsNotJoinAssociation, AssociationBuildingUpgrade_IsNotJoinAssociation,
           AssociationBuildingBuff_IsNotJoinAssociation, AssociationBuyItem_IsNotJoinAssociation,
           AssociationBuildingInfo_IsNotJoinAssociation}},
    {261, {AssociationFound_IsNotClubLevelAssociationFound}},
    {262, {AssociationClose_IsNotAssociationLeader, AssociationJoinAccept_IsNotAssociationLeader,
           AssociationExpulsion_IsNotAssociationLeader, AssociationLevelUp_IsNotAssociationLeader,
           AssociationLeaderChange_IsNotAssociationLeader, AssociationSubLeaderChange_IsNotAssociationLeader,
           AssociationNameChange_IsNotAssociationLeader, AssociationNoticeChange_IsNotAssociationLeader,
           AssociationIntroduceChange_IsNotAssociationLeader,
           AssociationEmblemChange_IsNotAssociationLeader}},
    {263, {AssociationInvite_IsNotAssociationLeaderOrSubLeader,
           AssociationBuildingUpgrade_IsNotAssociationLeaderOrSubLeader,
           AssociationBuildingBuff_IsNotAssociationLeaderOrSubLeader}},
    {264, {AssociationBuildingBuff_IsNotExistBuffCool}},
    {270, {GuestChangeGoogleLogin_AlreadyExistClub}},
};
// clang-format on

}  // namespace

// The number of the text for this error, or nothing if the player is not to be told. For
// SaveSquad_PlayerCardInTraining the search passes the rows before 210, finds the error there and
// returns 210, and GetServerErrorMessage then looks for "serverMsg210". The caller has to keep
// "nothing" apart from a number without a text: the first shows no message, the second still shows
// the general one.
std::optional<int> serverMessageOf(eOzmServerErrorMessage error) {
    // This case goes by the result code within the error, so it holds whichever request was
    // refused, and such errors need no row. It comes before the search and would win over a row
    // that named the same error. The code itself serves as the number of the text here, unlike in
    // the table, so no row should take that number for another meaning.
    if (resultCodeOf(error) == kBadRequest) return kBadRequest;
    for (const Explanation& explanation : kExplanations) {
        // The order of the errors within a row does not matter, and an error entered twice in the
        // same row does no harm.
        if (std::ranges::count(explanation.errors, error) > 0) return explanation.text;
    }
    // Returning 0 here instead would break the silence: GetServerErrorMessage would take it for a
    // text number and show the player a message for every background request that the server
    // refuses.
    return std::nullopt;
}

}  // namespace ozm
