#pragma once

#include "protocol/columns/RecordForm.hpp"

namespace ozm {

/// A mail with its attached item.
enum class eOzmMSGMail {
    ID,
    ClubID,
    SendUserName,
    Title,  // a key of the text category "mail"
    ItemID,
    ItemCount,
    Param,
    RemainTime,  // seconds until it expires
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGMail> = manyRows("MailList");

/// The header of a memo.
enum class eOzmMSGMemo { ID, ClubID, SendUserName, RegTime, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGMemo> = manyRows("MemoList");

/// An opened memo.
enum class eOzmMSGMemoDetail { ID, ClubID, SendUserName, Text, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGMemoDetail> = oneRow("MemoDetail");

/// A club in one of the friend lists.
enum class eOzmMSGFriend {
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    ClubIntroduce,
    WorldRankingPoint,
    State,  // eOzmFriendState
    RequestTime,
    Emblem,
    ConnectTime,  // seconds since the club was last seen
    Match,        // 1: a friendly match is on offer
    MatchCool,
    Trophy,  // 1: a trophy can be sent
    TrophyCool,
    Win,
    Draw,
    Lose,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGFriend> = manyRows("FriendList");

/// An association. Each building has its level and the seconds left of its effect.
enum class eOzmMSGAssociationInfo {
    ID,
    Name,
    FounderName,
    CreateTime,
    LeaderClubID,
    LeaderClubName,
    LeaderClubNation,
    LeaderClubLevel,
    LeaderClubEmblem,
    SubLeaderClubID,
    SubLeaderClubName,
    SubLeaderClubNation,
    SubLeaderClubLevel,
    SubLeaderClubEmblem,
    Notice,
    Introduce,
    Level,
    Emblem,        // the picture's address without its scheme
    Contribution,  // the funds
    FootballStadium,
    FootballStadiumTime,
    TrainingCenter,
    TrainingCenterTime,
    TicketOffice,
    TicketOfficeTime,
    HallOfFame,
    HallOfFameTime,
    ClubOffice,
    ClubOfficeTime,
    MemberCount,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAssociationInfo> = manyRows("AssociationInfoList");

/// The own association's buildings: the level of each, and the seconds left of its effect.
enum class eOzmMSGAssociationBuildingInfo {
    ID,
    Name,
    Contribution,
    FootballStadium,
    FootballStadiumTime,
    TrainingCenter,
    TrainingCenterTime,
    TicketOffice,
    TicketOfficeTime,
    HallOfFame,
    HallOfFameTime,
    ClubOffice,
    ClubOfficeTime,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAssociationBuildingInfo> = oneRow("AssociationBuildingInfo");

/// A member club of an association.
enum class eOzmMSGAssociationMember {
    Leader,
    SubLeader,
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    ClubIntroduce,
    ClubEmblem,
    Contribution,
    Attendance,   // 1: may check in
    Donation,     // 1: may donate
    ConnectTime,  // seconds since the club was last seen
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAssociationMember> = manyRows("AssociationMemberList");

/// What comes with every chat poll.
enum class eOzmMSGChatInfo {
    UpdateMannerPoint,  // 1: the manner points have changed
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChatInfo> = oneRow("ChatInfo");

/// A chat line, oldest first.
enum class eOzmMSGChat {
    ChatID,
    ChannelID,
    ChatType,  // eOzmChatType
    SendClubID,
    SendClubName,
    SendClubNation,
    SendClubBadge,
    ReceiveClubID,
    ReceiveClubName,
    ReceiveAssociationID,
    ReceiveAssociationName,
    ChatMsg,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGChat> = manyRows("ChatList");

}  // namespace ozm
