#pragma once

#include "protocol/columns/RecordForm.hpp"

namespace ozm {

/// A granted reward.
enum class eOzmMSGReceiveItem {
    ItemID,  // 0 for a card or equipment that the other columns describe
    ItemType,
    LicenseID,
    Grade,
    CabinetType,
    CabinetWearType,
    CabinetPosType,
    Count,
    Param,  // the type of a card; the extra SP of a match reward
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGReceiveItem> = manyRows("ReceiveItemList");

/// A piece of equipment.
enum class eOzmMSGCabinet {
    ID,
    Type,
    WearType,  // the wear slot, 0 to 2
    PosType,
    Grade,
    Level,
    LevelFail,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGCabinet> = manyRows("CabinetList");

/// The wait before an item can be bought again.
enum class eOzmMSGShopBuyCool { BuyItemID, BuyCount, BuyCool, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGShopBuyCool> = manyRows("ShopBuyCoolList");

/// An item on sale, in the shop or the association's shop.
enum class eOzmMSGShop {
    ItemID,
    ItemType,
    ShopCategory,
    PayType,  // the currency's name, such as "SP"
    Price,
    PriceUSD,
    BuyLimitCount,  // 0: no limit
    BuyCount,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGShop> = manyRows("ShopList");

/// A tutorial mission: "Clear" once met, "Complete" once the reward is taken.
enum class eOzmMSGMissionTutorial { ID, Clear, Complete, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGMissionTutorial> = manyRows("MissionTutorialList");

/// A daily mission.
enum class eOzmMSGMissionDaily { ID, Count, Complete, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGMissionDaily> = manyRows("MissionDailyList");

/// A chain of achievement missions.
enum class eOzmMSGMission {
    MaxID,  // the highest mission reached
    Count,
    CompleteID,  // the last mission completed
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGMission> = manyRows("MissionList");

/// The collection book's state of one base player.
enum class eOzmMSGCollection {
    PlayerLicenseBaseID,
    PlayerRegisterProgress,  // grade g is registered when the bit 512 >> (g - 1) is set
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGCollection> = manyRows("CollectionList");

/// The registered grades of one base player, 1 for each.
enum class eOzmMSGCollectionPlayer {
    PlayerLicenseBaseID,
    PlayerRegister1,
    PlayerRegister2,
    PlayerRegister3,
    PlayerRegister4,
    PlayerRegister5,
    PlayerRegister6,
    PlayerRegister7,
    PlayerRegister8,
    PlayerRegister9,
    PlayerRegister10,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGCollectionPlayer> = manyRows("CollectionPlayerList");

/// The seconds left of the event matches.
enum class eOzmMSGEventMatchCool { ArcadeEvent, ATeamEvent, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGEventMatchCool> = oneRow("EventMatchCool");

/// A running buff event.
enum class eOzmMSGBuffEventInfo { BuffEventID, BuffEventCool, BuffEventAddValue, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGBuffEventInfo> = manyRows("BuffEventInfoList");

/// A collect event.
enum class eOzmMSGEvent {
    EventID,
    EventFlag,  // the phase; in 2 the ranking reward is handed out
    EventCool,
    EventExchageCool,
    EventUseCount,
    EventRankCount,
    EventReward,  // not 0 once the ranking reward is taken
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGEvent> = manyRows("EventList");

/// A club in the ranking of a collect event.
enum class eOzmMSGEventRanker { Rank, EventCount, ClubID, ClubName, ClubNation, ClubLevel, Emblem, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGEventRanker> = manyRows("EventRankerList");

/// A consumable item that the club owns.
enum class eOzmMSGInventory { InventoryItemID, InventoryItemCount, InventoryItemCountLimit, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGInventory> = manyRows("InventoryList");

/// The exchange board. Each of eight slots has a base player, a lock against shuffling and a taken flag.
enum class eOzmMSGExchangeInfo {
    Player1,
    ShuffleLock1,
    Exchange1,
    Player2,
    ShuffleLock2,
    Exchange2,
    Player3,
    ShuffleLock3,
    Exchange3,
    Player4,
    ShuffleLock4,
    Exchange4,
    Player5,
    ShuffleLock5,
    Exchange5,
    Player6,
    ShuffleLock6,
    Exchange6,
    Player7,
    ShuffleLock7,
    Exchange7,
    Player8,
    ShuffleLock8,
    Exchange8,
    Select,            // the chosen slot, from 1
    ExchangePlayerID,  // the own card of an exchange in progress, or 0
    RefreshTime,       // seconds left
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGExchangeInfo> = oneRow("ExchangeInfo");

/// A slot for rewarded adverts.
enum class eOzmMSGAdvertisement {
    Type,
    CoolTime,
    PlayCount,
    PlayLimitCount,  // 0: no limit
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAdvertisement> = manyRows("AdvertisementList");

/// The bingo event.
enum class eOzmMSGBingoInfo {
    EventFlag,  // 1 while it runs
    EventCool,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGBingoInfo> = oneRow("BingoInfo");

/// A bingo cell, in board order.
enum class eOzmMSGBingoPlayer { License, Complete, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGBingoPlayer> = manyRows("BingoPlayerList");

/// A bingo line.
enum class eOzmMSGBingoLine { Line, Complete, Num };
template <>
inline constexpr RecordForm recordForm<eOzmMSGBingoLine> = manyRows("BingoLineList");

/// A card up for auction.
enum class eOzmMSGAuctionRegister {
    ID,
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    ClubEmblem,
    PlayerID,
    License,
    CardType,
    Grade,
    Level,
    MaxLevel,
    Enhance,
    Lowest,
    RegTime,
    CloseTime,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAuctionRegister> = manyRows("AuctionRegisterList");

/// A bid in an auction.
enum class eOzmMSGAuctionTender {
    ID,
    AuctionID,
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    ClubEmblem,
    Tender,
    RegTime,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAuctionTender> = manyRows("AuctionTenderList");

/// An auction that has ended.
enum class eOzmMSGAuctionClose {
    ID,
    ClubID,
    ClubName,
    ClubNation,
    ClubLevel,
    ClubEmblem,
    PlayerID,
    License,
    CardType,
    Grade,
    Level,
    MaxLevel,
    Enhance,
    Lowest,
    RegTime,
    CloseTime,
    Num
};
template <>
inline constexpr RecordForm recordForm<eOzmMSGAuctionClose> = manyRows("AuctionCloseList");

}  // namespace ozm
