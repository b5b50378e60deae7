#pragma once

#include "protocol/columns/ItemColumns.hpp"
#include "server/records/Record.hpp"

namespace ozm {

using CEventMatchCool = Record<eOzmMSGEventMatchCool>;
using CExchangeInfo = Record<eOzmMSGExchangeInfo>;
using CBingoInfo = Record<eOzmMSGBingoInfo>;

using CReceiveItem = Record<eOzmMSGReceiveItem>;
using CReceiveItemList = RecordList<CReceiveItem>;

/// A piece of equipment.
class CCabinet : public Record<eOzmMSGCabinet> {
public:
    using Record::Record;

    /// Fills an empty record, to show equipment that the club does not own yet.
    void SetCabinetData(int type, int wearType, int posType, int grade);
};
using CCabinetList = RecordList<CCabinet>;

using CShopBuyCool = Record<eOzmMSGShopBuyCool>;
using CShopBuyCoolList = RecordList<CShopBuyCool>;
using CShop = Record<eOzmMSGShop>;
using CShopList = RecordList<CShop>;
using CMissionTutorial = Record<eOzmMSGMissionTutorial>;
using CMissionTutorialList = RecordList<CMissionTutorial>;
using CMissionDaily = Record<eOzmMSGMissionDaily>;
using CMissionDailyList = RecordList<CMissionDaily>;
using CMission = Record<eOzmMSGMission>;
using CMissionList = RecordList<CMission>;
using CCollection = Record<eOzmMSGCollection>;
using CCollectionList = RecordList<CCollection>;
using CCollectionPlayer = Record<eOzmMSGCollectionPlayer>;
using CCollectionPlayerList = RecordList<CCollectionPlayer>;
using CBuffEventInfo = Record<eOzmMSGBuffEventInfo>;
using CBuffEventInfoList = RecordList<CBuffEventInfo>;
using CEvent = Record<eOzmMSGEvent>;
using CEventList = RecordList<CEvent>;
using CEventRanker = Record<eOzmMSGEventRanker>;
using CEventRankerList = RecordList<CEventRanker>;
using CInventory = Record<eOzmMSGInventory>;
using CInventoryList = RecordList<CInventory>;
using CAdvertisement = Record<eOzmMSGAdvertisement>;
using CAdvertisementList = RecordList<CAdvertisement>;
using CBingoPlayer = Record<eOzmMSGBingoPlayer>;
using CBingoPlayerList = RecordList<CBingoPlayer>;
using CBingoLine = Record<eOzmMSGBingoLine>;
using CBingoLineList = RecordList<CBingoLine>;
using CAuctionRegister = Record<eOzmMSGAuctionRegister>;
using CAuctionRegisterList = RecordList<CAuctionRegister>;
using CAuctionTender = Record<eOzmMSGAuctionTender>;
using CAuctionTenderList = RecordList<CAuctionTender>;
using CAuctionClose = Record<eOzmMSGAuctionClose>;
using CAuctionCloseList = RecordList<CAuctionClose>;

}  // namespace ozm
