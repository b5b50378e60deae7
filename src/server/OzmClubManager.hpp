#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/rules/Enums.hpp"
#include "platform/scene/Singleton.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/ItemRecords.hpp"
#include "server/records/SocialRecords.hpp"

namespace ozm {

/// Everything that the client knows of the club that is logged in. It starts afresh with another club.
struct ClubState {
    CClubInfo m_cMyClubInfo;
    CPlayerList m_cMyPlayerList;
    CBuffEventInfoList m_cBuffList;
    CEventList m_listEvent;
    CInventoryList m_listInven;
    // Each is none until its first reply.
    std::optional<CMyClubAlarm> m_cMyAlram;
    std::optional<CPriceInfo> m_cPriceInfo;
    std::optional<CLastSeasonRankInfo> m_cLastSeasonRankInfo;
    std::optional<CAssociationBuildingInfo> cAssociationBuildingInfo;
    std::optional<CExchangeInfo> m_cExchangeInfo;
    std::optional<CBingoInfo> m_cBingoInfo;

    // The game time at which a record arrived (0: never). Its seconds left count from then.
    float m_fLastUpdateTimeClub = 0;
    float m_fLastUpdateTimeEventCollect = 0;
    float m_fLastUpdateTimeEventBingo = 0;
    float m_fLastUpdateTimeExchange = 0;

    // The home screen asks for these again while they are set.
    bool m_updateNeedEventCollect = true;
    bool m_updateNeedInven = true;

    int m_nDailyCount = 0;
    int m_nDailyReward = 0;
    int m_nBanner = 0;
    int m_nLastChatID = 0;
    int m_nChannelID = 1;
    bool m_bAssosiationInvitate = false;
    bool m_bLumenLeagueNotYet = false;
    bool m_bLumenLeagueLock = false;
    bool m_bWorldRankingLock = false;
    bool m_bInfinityLock = false;
};

/// The client's working copy of the player's club. It holds no authority: every value comes from a reply.
class OzmClubManager : public Singleton<OzmClubManager>, public ClubState {
public:
    static constexpr int kNoGuestReply = -1;

    // Logging in
    /// Opens club creation for an id of 0 or less, and otherwise asks for the club.
    void SetMyClubID(int clubID);
    void SetDailyCount(const CDaily& daily);
    int GetDailyCount() const { return m_nDailyCount; }
    /// True once for each daily record that says so.
    bool IsDailyReward() { return std::exchange(m_nDailyReward, 0) == 1; }
    /// True once for each daily record that says so.
    bool IsOpenBanner() { return std::exchange(m_nBanner, 0) == 1; }

    // The club record
    void ReplaceMyClub(const CClubInfo& club);
    /// An item received by mail or as a match's reward: event items and inventory items are kept apart from
    /// the club record, so the list that holds one is asked for again.
    void NoteReceivedItem(int itemType);
    int GetMyClubID() const { return integer(Column::ID); }
    const std::string& GetClubName() const { return text(Column::Name); }
    const std::string& GetClubCreateTime() const { return text(Column::CreateTime); }
    const std::string& GetClubIntroduce() const { return text(Column::ClubIntroduce); }
    int GetMannerPoint() const { return integer(Column::MannerPoint); }
    int GetMannerPointCool() const { return integer(Column::MannerPointCool); }
    int GetClubLevel() const { return integer(Column::Level); }
    int GetClubLevelExp() const { return integer(Column::Exp); }
    int GetAssociationID() const { return integer(Column::AssociationID); }
    const std::string& GetAssociationName() const { return text(Column::AssociationName); }
    int GetClubPlayerCardCount() const { return integer(Column::PlayerCardCount); }
    int GetClubCabinetCount() const { return integer(Column::CabinetCount); }
    int GetClubExpansionPlayerCardCount() const { return integer(Column::ExpansionPlayerCardCount); }
    int GetClubExpansionCabinetCount() const { return integer(Column::ExpansionCabinetCount); }
    int GetClubPlayerCardMaxCount() const { return integer(Column::PlayerCardMaxCount); }
    int GetClubCabinetMaxCount() const { return integer(Column::CabinetMaxCount); }
    int GetGP() const { return integer(Column::GP); }
    int GetSP() const { return integer(Column::SP); }
    int GetTP() const { return integer(Column::TP); }
    int GetHP() const { return integer(Column::HP); }
    int GetTQLeague() const { return integer(Column::LumenLeagueLeagueID); }
    int GetWorldRankingPoint() const { return integer(Column::WorldRankingPoint); }
    int GetClubMatchPoint() const { return integer(Column::MatchPoint); }
    int GetClubMatchPointCool() const { return integer(Column::MatchPointCool); }
    int GetClubMatchPointCount() const { return integer(Column::MatchPointCount); }
    int GetClubConditionPoint() const { return integer(Column::ConditionPoint); }
    int GetClubConditionPointCool() const { return integer(Column::ConditionPointCool); }
    int GetClubConditionPointCount() const { return integer(Column::ConditionPointCount); }
    int GetTeamEmblem() const { return integer(Column::TeamEmblem); }
    int GetTeamUniform() const { return integer(Column::TeamUniform); }
    int GetCaptainID() const { return integer(Column::Captain); }
    int GetFriendInvite() const { return integer(Column::FriendInvite); }
    int GetChangeClubNameFlag() const { return integer(Column::ChangeClubName); }
    int GetTournament512WinCount() const { return integer(Column::Tournament512WinCount); }
    int GetTournament1024WinCount() const { return integer(Column::Tournament1024WinCount); }
    int GetAchieveAcradeCount() const { return integer(Column::AchieveAcrade); }
    int GetAchieveLeagueCount() const { return integer(Column::AchieveLeague); }
    int GetAchieveFriendlyCount() const { return integer(Column::AchieveFriendly); }
    int GetAchieveTPCount() const { return integer(Column::AchieveTP); }
    int GetAchieveTrainingCount() const { return integer(Column::AchieveTraining); }
    int GetAchieveLeaguePointCount() const { return integer(Column::AchieveLeaguePoint); }
    std::string GetClubNation() const;
    int GetClubSocial(eOzmClubSocial facility) const {
        return facilityValue(facility, Column::SocialSponser);
    }
    int GetClubSocialCool(eOzmClubSocial facility) const {
        return facilityValue(facility, Column::SocialSponserCool);
    }
    int GetClubSocialSuccess(eOzmClubSocial facility) const {
        return facilityValue(facility, Column::SocialSponserSuccess);
    }

    /// The first role (an eOzmRolePos) that the player holds in that club, or -1.
    static int GetPlayerRollPos(const CClubInfo& club, int playerID);
    int GetMyPlayerRollPos(int playerID) const { return GetPlayerRollPos(m_cMyClubInfo, playerID); }
    int GetPlayerRollPosByIndex(int index) const;

    // The cards. A reference to one lasts until the list is next replaced.
    /// Stores the list. A squad that is not 18 strong is reported, and filled up from the reserve.
    void ReplaceMyPlayerList(CPlayerList cards);
    /// Replaces the stored cards that have the ids of these.
    void UpdateMyPlayerList(const CPlayerList& changed);
    const CPlayer& GetPlayerbyIndex(int index) const { return m_cMyPlayerList[index]; }
    /// The card with that id, else the first card, else an empty one.
    const CPlayer& GetPlayerbyPlayerID(int playerID) const;
    /// -1 when no card has that id.
    int GetPlayerIndexbyPlayerID(int playerID) const;
    /// The stored card itself, for changing a column; none when no card has that id.
    CPlayer* findPlayer(int playerID) { return m_cMyPlayerList.find(eOzmMSGPlayer::ID, playerID); }
    /// Copies of the starters and substitutes, by slot.
    std::vector<CPlayer> GetSquadPlayerList() const;
    /// Copies of the reserve cards, by position.
    std::vector<CPlayer> GetReservePlayerList() const;

    // Alarms
    void ReplaceMyAlarm(const CMyClubAlarm& alarms) { m_cMyAlram = alarms; }
    /// The player has seen what the alarm announced: lowers it, here and on the server.
    void UpdateMyAlarm(eOzmMSGMyClubAlarm alarm);

    // Items, events and buffs
    void ReplacePriceInfo(const CPriceInfo& prices) { m_cPriceInfo = prices; }
    void SetShuffleInfo(const CExchangeInfo& board);
    void SetEventInfo_Collect(const CEventList& events);
    void SetEventInfo_Bingo(const CBingoInfo& bingo);
    /// A single row only updates the count of that item; several rows are the whole inventory.
    void SetInvenInfo(const CInventoryList& items);
    int GetInvenCount(int itemID) const;
    int GetInvenCount(eOzmInventory item) const { return GetInvenCount(static_cast<int>(item)); }
    bool IsEnableBuff(eOzmBuffEventID buff) const;
    /// The level of the association's stadium while its effect runs, else 0.
    int IsEnableAssosiationBuff_SP() const;
    /// The level of the association's training centre while its effect runs, else 0.
    int IsEnableAssosiationBuff_EXP() const;

    // Chat
    /// Changes the channel, in which no line has been read yet.
    void SetChannelID(int channel);
    int GetChannelID() const { return m_nChannelID; }
    void SetLastChatID(int chatID) { m_nLastChatID = chatID; }
    int GetLastChatID() const { return m_nLastChatID; }
    void SetChatColorIndex(int index);
    int GetChatColorIndex() const;
    /// The number of badges, 0 to 6, that a club's last seasons have earned.
    static int IsValidBadge(const std::optional<CLastSeasonRankInfo>& ranks);
    int GetChatBadgeIndex() const { return IsValidBadge(m_cLastSeasonRankInfo); }

    // Competitions that cannot be played for now
    bool IsLumenLeagueNotYet() const { return m_bLumenLeagueNotYet; }
    bool IsLumenLeagueLock() const { return m_bLumenLeagueLock; }
    bool IsWorldRankingLock() const { return m_bWorldRankingLock; }
    bool IsChallengeLock() const { return m_bInfinityLock; }
    void SetLumenLeagueNotYet(bool notYet) { m_bLumenLeagueNotYet = notYet; }
    void SetLumenLeagueLock(bool locked) { m_bLumenLeagueLock = locked; }
    void SetWorldRankingLock(bool locked) { m_bWorldRankingLock = locked; }
    void SetChallengeLock(bool locked) { m_bInfinityLock = locked; }

    // For the folders above, from their install functions
    /// Runs when another club takes over: whoever keeps something of the old club drops it.
    void whenClubChanges(std::function<void()> forget) { m_clubChangeListeners.push_back(std::move(forget)); }
    void whenPlayerListChanges(std::function<void()> listener) {
        m_playerListListeners.push_back(std::move(listener));
    }
    /// Hears every achievement (an eOzmGPGSAchievement) that a stored record or list shows as reached.
    void reportAchievementsTo(std::function<void(int)> listener) {
        m_achievementListener = std::move(listener);
    }

    /// The id that the last log-in gave. Requests carry GetMyClubID().
    int m_nMyClubID = 0;
    // The answer to a guest log-in, for which the log-in screen waits.
    int m_iGuestClubID = kNoGuestReply;
    std::string m_szGuestAccount;

private:
    using Column = eOzmMSGClubInfo;

    int integer(Column column) const { return m_cMyClubInfo.integer(column); }
    const std::string& text(Column column) const { return m_cMyClubInfo.text(column); }
    int facilityValue(eOzmClubSocial facility, Column sponsorColumn) const;
    void forgetClub();
    void report(const std::vector<int>& achievements) const;
    void storeSquad();

    const CPlayer m_noCard;
    std::vector<std::function<void()>> m_clubChangeListeners;
    std::vector<std::function<void()>> m_playerListListeners;
    std::function<void(int)> m_achievementListener;
};

}  // namespace ozm
