/*
 * Builds the requests for missions, the shop, advertisements, events, coupons and the club's name,
 * look and facilities. The methods pass their arguments to MakeMessage under fixed keys, without
 * checking them. RequestMissionTutorialClear is the exception: it consults and updates
 * m_mapTutorial first, and may send nothing.
 */
#include "server/OzmWebServer.hpp"

namespace ozm {

using enum eOzmMessage;

// Lets a tutorial mission through once for as long as its ID stays in m_mapTutorial. The ID is
// noted before the request is made, so a later call for it is ignored whether or not the first was
// answered. This is why RequestQueue keeps waiting requests of this message that carry different
// data.
void OzmWebServer::RequestMissionTutorialClear(int missionID) {
    // insert reports false when the ID was already there: a first call with 7 goes on, a second
    // returns here.
    if (!m_mapTutorial.insert(missionID).second) return;
    MakeMessage(MissionTutorialClear, {{"MissionTutorialClearID", missionID}});
}

void OzmWebServer::RequestMyMissionList() {
    MakeMessage(MyMissionList);
}

void OzmWebServer::RequestMissionTutorialList() {
    MakeMessage(MissionTutorialList);
}

void OzmWebServer::RequestMissionDailyList() {
    MakeMessage(MissionDailyList);
}

void OzmWebServer::RequestMissionList() {
    MakeMessage(MissionList);
}

// Not held back by m_mapTutorial, so repeated calls with one ID each reach MakeMessage.
void OzmWebServer::RequestMissionTutorialComplete(int missionID) {
    MakeMessage(MissionTutorialComplete, {{"MissionTutorialCompleteID", missionID}});
}

void OzmWebServer::RequestMissionDailyComplete(int missionID) {
    MakeMessage(MissionDailyComplete, {{"MissionDailyCompleteID", missionID}});
}

void OzmWebServer::RequestMissionComplete(int missionID) {
    MakeMessage(MissionComplete, {{"MissionCompleteID", missionID}});
}

void OzmWebServer::RequestShopList() {
    MakeMessage(ShopList);
}

void OzmWebServer::RequestBuyPlayer(int itemID, int count) {
    MakeMessage(BuyPlayerCard, {{"ItemID", itemID}, {"ItemCount", count}});
}

void OzmWebServer::RequestBuyEquipment(int itemID, int count) {
    MakeMessage(BuyEquipment, {{"ItemID", itemID}, {"ItemCount", count}});
}

// Sends no ItemCount, unlike the other three purchases.
void OzmWebServer::RequestBuySP(int itemID) {
    MakeMessage(BuySP, {{"ItemID", itemID}});
}

void OzmWebServer::RequestBuyETC(int itemID, int count) {
    MakeMessage(BuyETC, {{"ItemID", itemID}, {"ItemCount", count}});
}

void OzmWebServer::RequestAdvertisementList() {
    MakeMessage(AdvertisementList);
}

void OzmWebServer::RequestAdvertisementReward(int type) {
    MakeMessage(AdvertisementReward, {{"Type", type}});
}

void OzmWebServer::RequestInventoryItemList(eOzmInventory item) {
    MakeMessage(InventoryItemList, {{"InventoryItemID", item}});
}

void OzmWebServer::RequestBuffEventList() {
    MakeMessage(BuffEventList);
}

void OzmWebServer::RequestEventMatchCool() {
    MakeMessage(EventMatchCool);
}

// The message is EventItemList, so its reply is not to be looked for under the method's name.
void OzmWebServer::RequestEventCollectInfo() {
    MakeMessage(EventItemList);
}

void OzmWebServer::RequestEventItemExchange(int eventID, int exchangeType) {
    MakeMessage(EventItemExchange, {{"EventID", eventID}, {"ExchangeType", exchangeType}});
}

void OzmWebServer::RequestEventItemRankList(int eventID) {
    MakeMessage(EventItemRankList, {{"EventID", eventID}});
}

void OzmWebServer::RequestEventItemRankReward(int eventID) {
    MakeMessage(EventItemRankReward, {{"EventID", eventID}});
}

void OzmWebServer::RequestEventBingoInfo() {
    MakeMessage(BingoInfo);
}

void OzmWebServer::RequestBingoLineComplete() {
    MakeMessage(BingoLineComplete);
}

// The code stays text, so leading zeros survive: 0042 is not shortened to 42.
void OzmWebServer::RequestReceiveCoupon(std::string_view code) {
    MakeMessage(ReceiveCoupon, {{"CouponNumber", code}});
}

void OzmWebServer::RequestClubIntroduce(std::string_view text) {
    MakeMessage(ClubIntroduce, {{"ClubIntroduce", text}});
}

void OzmWebServer::RequestChangeClubName(std::string_view name) {
    MakeMessage(ChangeClubName, {{"ChangeClubName", name}});
}

void OzmWebServer::RequestChangeEmblem(int emblem) {
    MakeMessage(ChangeEmblem, {{"Emblem", emblem}});
}

void OzmWebServer::RequestChangeUniform(int uniform) {
    MakeMessage(ChangeUniform, {{"Uniform", uniform}});
}

// Starting and completing an upgrade send the same SocialType number and differ only in the
// message.
void OzmWebServer::RequestUpgradeSocial(eOzmClubSocial facility) {
    MakeMessage(UpgradeSocial, {{"SocialType", facility}});
}

void OzmWebServer::RequestUpgradeSocialComplete(eOzmClubSocial facility) {
    MakeMessage(UpgradeSocialComplete, {{"SocialType", facility}});
}

}  // namespace ozm
