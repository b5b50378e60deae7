/*
 * Turns each chat, friend, mail, memo and association action into one server request. Each method
 * picks the message's enumerator, puts its arguments unchanged into a form of key and value pairs,
 * and passes both to MakeMessage. Nothing is checked, remembered or returned here, so a caller
 * must validate beforehand and cannot learn the outcome from the call. The form keys are plain
 * strings, so the compiler accepts a misspelt one.
 */
#include "server/OzmWebServer.hpp"

namespace ozm {

using enum eOzmMessage;

// The sender's name, nation and badges come from the caller and are not looked up here.
// ReceiveUserName is part of the form for every chat type, whether or not the type needs a
// receiver.
void OzmWebServer::RequestSendChat(int channel, eOzmChatType type, std::string_view senderName,
                                   std::string_view senderNation, int badges, std::string_view receiverName,
                                   std::string_view text) {
    MakeMessage(SendChat, {{"ChannelID", channel},
                           {"ChatType", type},
                           {"SendUserName", senderName},
                           {"SendUserNation", senderNation},
                           {"SendClubBadge", badges},
                           {"ReceiveUserName", receiverName},
                           {"ChatMsg", text}});
}

// The chat ID comes before the channel, and both are integers, so swapped arguments still compile.
// RequestChatList(120, 2) sends PrevChatID 120 and ChannelID 2.
void OzmWebServer::RequestChatList(int previousChatID, int channel) {
    MakeMessage(ChatList, {{"PrevChatID", previousChatID}, {"ChannelID", channel}});
}

void OzmWebServer::RequestChatClubInfo(int clubID, std::string_view clubName) {
    MakeMessage(ChatClubInfo, {{"ChatClubID", clubID}, {"ChatClubName", clubName}});
}

// The length of the block goes out in hours without conversion: a block of 24 hours sends
// ChatBlockTime 24.
void OzmWebServer::RequestChatBlock(int clubID, int hours) {
    MakeMessage(ChatBlock, {{"ChatBlockClubID", clubID}, {"ChatBlockTime", hours}});
}

// With no second argument the message itself is the whole request. The other methods that take no
// parameters work the same way.
void OzmWebServer::RequestUpdateMannerPoint() {
    MakeMessage(UpdateMannerPoint);
}

void OzmWebServer::RequestNoMannerReport(int clubID) {
    MakeMessage(NoMannerReport, {{"NoMannerClubID", clubID}});
}

void OzmWebServer::RequestFriendList() {
    MakeMessage(FriendList);
}

void OzmWebServer::RequestFriendReceiveList() {
    MakeMessage(FriendReceiveList);
}

void OzmWebServer::RequestFriendRequestList() {
    MakeMessage(FriendRequestList);
}

void OzmWebServer::RequestFriendRecommend() {
    MakeMessage(FriendRecommend);
}

// Finds clubs by name; the friend requests that act on one club take its ID instead.
void OzmWebServer::RequestFriendSearch(std::string_view clubName) {
    MakeMessage(FriendSearch, {{"SearchClubName", clubName}});
}

// This and the following requests about one club differ in their form key as well as in their
// message: AddClubID here, CancelClubID for a cancellation, DeleteClubID for a deletion. A new one
// modelled on them needs both changed.
void OzmWebServer::RequestFriendAdd(int clubID) {
    MakeMessage(FriendAdd, {{"AddClubID", clubID}});
}

void OzmWebServer::RequestFriendCancel(int clubID) {
    MakeMessage(FriendCancel, {{"CancelClubID", clubID}});
}

void OzmWebServer::RequestFriendDelete(int clubID) {
    MakeMessage(FriendDelete, {{"DeleteClubID", clubID}});
}

void OzmWebServer::RequestFriendAccept(int clubID) {
    MakeMessage(FriendAccept, {{"AcceptClubID", clubID}});
}

void OzmWebServer::RequestFriendReject(int clubID) {
    MakeMessage(FriendReject, {{"RejectClubID", clubID}});
}

void OzmWebServer::RequestFriendTrophy(int clubID) {
    MakeMessage(FriendTrophy, {{"TrophyClubID", clubID}});
}

void OzmWebServer::RequestFriendMatch(int clubID) {
    MakeMessage(FriendMatch, {{"MatchClubID", clubID}});
}

// Names no friend. OzmKakaoManager sends it after the platform reports that an invitation or a
// link went out, so it tells the server only that an invitation was made.
void OzmWebServer::RequestFriendInvitation() {
    MakeMessage(FriendInvitation);
}

// The order travels as an integer under the key Reverse, without being turned into a flag.
void OzmWebServer::RequestMailList(int order) {
    MakeMessage(MailList, {{"Reverse", order}});
}

void OzmWebServer::RequestReceiveMail(int mailID) {
    MakeMessage(ReceiveMail, {{"MailID", mailID}});
}

void OzmWebServer::RequestDeleteMail(int mailID) {
    MakeMessage(DeleteMail, {{"MailID", mailID}});
}

void OzmWebServer::RequestMemoList() {
    MakeMessage(MemoList);
}

void OzmWebServer::RequestReadMemo(int memoID) {
    MakeMessage(ReadMemo, {{"MemoID", memoID}});
}

void OzmWebServer::RequestDeleteMemo(int memoID) {
    MakeMessage(DeleteMemo, {{"MemoID", memoID}});
}

// The receiver is given by club name, whereas reading or deleting a memo goes by memo ID.
void OzmWebServer::RequestSendMemo(std::string_view clubName, std::string_view text) {
    MakeMessage(SendMemo, {{"ReceiveClubName", clubName}, {"Text", text}});
}

void OzmWebServer::RequestAssociationInfo() {
    MakeMessage(AssociationInfo);
}

void OzmWebServer::RequestAssociationMemberList() {
    MakeMessage(AssociationMemberList);
}

void OzmWebServer::RequestAssociationSearchList(std::string_view name) {
    MakeMessage(AssociationSearchList, {{"SearchAssociationName", name}});
}

// The key is AssociationName, while the search above uses SearchAssociationName for the same kind
// of text.
void OzmWebServer::RequestAssociationFound(std::string_view name) {
    MakeMessage(AssociationFound, {{"AssociationName", name}});
}

// Carries no association ID, so the request does not say which association is meant. Leaving and
// levelling up do the same.
void OzmWebServer::RequestAssociationClose() {
    MakeMessage(AssociationClose);
}

// A club asks to join by association ID; the matching acceptance below carries the ID of the club
// instead, because it is sent from the association's side.
void OzmWebServer::RequestAssociationJoin(int associationID) {
    MakeMessage(AssociationJoin, {{"JoinAssociationID", associationID}});
}

void OzmWebServer::RequestAssociationJoinAccept(int clubID) {
    MakeMessage(AssociationJoinAccept, {{"JoinClubID", clubID}});
}

// An invitation runs the other way from a join: the association names a club, and the acceptance
// names the association by its ID.
void OzmWebServer::RequestAssociationInvite(std::string_view clubName) {
    MakeMessage(AssociationInvite, {{"InviteClubName", clubName}});
}

void OzmWebServer::RequestAssociationInviteAccept(int associationID) {
    MakeMessage(AssociationInviteAccept, {{"InviteAssociationID", associationID}});
}

void OzmWebServer::RequestAssociationLeave() {
    MakeMessage(AssociationLeave);
}

void OzmWebServer::RequestAssociationExpulsion(int clubID) {
    MakeMessage(AssociationExpulsion, {{"ExpulsionClubID", clubID}});
}

// Shares the key ChangeClubID with the sub-leader request below, so the message alone tells the
// two apart. Mixing them up would still send a well-formed request.
void OzmWebServer::RequestAssociationLeaderChange(int clubID) {
    MakeMessage(AssociationLeaderChange, {{"ChangeClubID", clubID}});
}

void OzmWebServer::RequestAssociationSubLeaderChange(int clubID) {
    MakeMessage(AssociationSubLeaderChange, {{"ChangeClubID", clubID}});
}

void OzmWebServer::RequestAssociationLevelUp() {
    MakeMessage(AssociationLevelUp);
}

void OzmWebServer::RequestAssociationNameChange(std::string_view name) {
    MakeMessage(AssociationNameChange, {{"ChangeAssociationName", name}});
}

void OzmWebServer::RequestAssociationNoticeChange(std::string_view text) {
    MakeMessage(AssociationNoticeChange, {{"ChangeAssociationNotice", text}});
}

void OzmWebServer::RequestAssociationIntroduceChange(std::string_view text) {
    MakeMessage(AssociationIntroduceChange, {{"ChangeAssociationIntroduce", text}});
}

// Sends the emblem's address as text; no image data passes through here.
void OzmWebServer::RequestAssociationEmblemChange(std::string_view address) {
    MakeMessage(AssociationEmblemChange, {{"ChangeAssociationEmblem", address}});
}

// The form holds the type of donation and no amount.
void OzmWebServer::RequestAssociationDonation(int donationType) {
    MakeMessage(AssociationDonation, {{"AssociationDonationType", donationType}});
}

void OzmWebServer::RequestAssociationAttendance() {
    MakeMessage(AssociationAttendance);
}

void OzmWebServer::RequestAssociationBuildingInfo() {
    MakeMessage(AssociationBuildingInfo);
}

void OzmWebServer::RequestAssociationBuildingUpgrade(int building) {
    MakeMessage(AssociationBuildingUpgrade, {{"BuildingType", building}});
}

// The hour type is sent as given and is not converted to a number of hours, unlike the plain hours
// of RequestChatBlock.
void OzmWebServer::RequestAssociationBuildingBuff(int building, int hourType) {
    MakeMessage(AssociationBuildingBuff, {{"BuildingType", building}, {"BuildingBuffHourType", hourType}});
}

void OzmWebServer::RequestAssociationShopList() {
    MakeMessage(AssociationShopList);
}

// Only the item's ID is sent, with neither a count nor a price.
void OzmWebServer::RequestAssociationBuyItem(int itemID) {
    MakeMessage(AssociationBuyItem, {{"ItemID", itemID}});
}

}  // namespace ozm
