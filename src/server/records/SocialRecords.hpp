#pragma once

#include "protocol/columns/SocialColumns.hpp"
#include "server/records/Record.hpp"

namespace ozm {

using CMemoDetail = Record<eOzmMSGMemoDetail>;
using CAssociationBuildingInfo = Record<eOzmMSGAssociationBuildingInfo>;
using CChatInfo = Record<eOzmMSGChatInfo>;

using CMail = Record<eOzmMSGMail>;
using CMailList = RecordList<CMail>;
using CMemo = Record<eOzmMSGMemo>;
using CMemoList = RecordList<CMemo>;
using CFriend = Record<eOzmMSGFriend>;
using CFriendList = RecordList<CFriend>;
using CAssociationInfo = Record<eOzmMSGAssociationInfo>;
using CAssociationInfoList = RecordList<CAssociationInfo>;
using CAssociationMember = Record<eOzmMSGAssociationMember>;
using CAssociationMemberList = RecordList<CAssociationMember>;
using CChat = Record<eOzmMSGChat>;
using CChatList = RecordList<CChat>;

}  // namespace ozm
