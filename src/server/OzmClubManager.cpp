/*
 * Takes records from the server into the client's copy of the club and passes on what follows from
 * them. Both the club record and the card list are checked for achievements and feed squad 0 of
 * OzmTacticsManager: the first supplies team instructions and role holders, the second supplies
 * ids, slots and private tactics. Logging in to a different club wipes the whole ClubState before
 * anything new is asked for. Squad and reserve lists are built afresh as copies on each call, so
 * changes to a card have to go through findPlayer or the update methods.
 */
#include "server/OzmClubManager.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "foundation/OzmGlobal.hpp"
#include "foundation/rules/ChatRules.hpp"
#include "foundation/rules/ItemKinds.hpp"
#include "server/OzmTacticsManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/club/Achievements.hpp"
#include "server/club/SquadRepair.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kColumnsPerFacility = 3;

// Relies on the role columns standing next to each other in eOzmMSGClubInfo, starting at Captain
// and in the order of eOzmRolePos. Moving one of them would shift the roles after it.
OzmTacticsManager::RoleHolders roleHoldersOf(const CClubInfo& club) {
    OzmTacticsManager::RoleHolders holders{};
    for (int role = 0; role < std::ssize(holders); ++role) {
        holders[role] = club.integer(columnAfter(eOzmMSGClubInfo::Captain, role));
    }
    return holders;
}

// The level counts only while the matching time column is not 0. A building whose time is 0 gives
// 0 whatever its level, and so does a record that has not arrived.
int runningBuildingLevel(const std::optional<CAssociationBuildingInfo>& buildings,
                         eOzmMSGAssociationBuildingInfo level, eOzmMSGAssociationBuildingInfo time) {
    return buildings && buildings->integer(time) != 0 ? buildings->integer(level) : 0;
}

}  // namespace

void OzmClubManager::SetMyClubID(int clubID) {
    // Logging in again to the same club keeps the copy. Forgetting has to come before the request
    // below, because it also drops the requests that are still waiting.
    if (m_nMyClubID > 0 && clubID != m_nMyClubID) forgetClub();
    m_nMyClubID = clubID;
    m_iGuestClubID = kNoGuestReply;
    m_szGuestAccount.clear();

    if (clubID > 0) {
        OzmWebServer::inst().RequestMyClubTotalData(clubID);
    } else {
        OzmPanelManager::SetCurPanel(eOzmPanel::CreateClub);
    }
}

void OzmClubManager::forgetClub() {
    // Assigning through the base class resets only the ClubState part. The registered listeners
    // and the log-in fields belong to the derived class and survive. The listeners run last, so
    // they already find the copy empty.
    static_cast<ClubState&>(*this) = {};
    OzmWebServer::inst().forgetClub();
    for (const auto& forget : m_clubChangeListeners) forget();
}

void OzmClubManager::SetDailyCount(const CDaily& daily) {
    // The count is more than a display value: OzmWebServer::MakeMessage derives the cipher key
    // from it and the login key, so it must be current before requests with parameters are made.
    m_nDailyCount = daily.integer(eOzmMSGDaily::DailyCount);
    m_nDailyReward = daily.integer(eOzmMSGDaily::DailyReward);
    m_nBanner = daily.integer(eOzmMSGDaily::Banner);
}

void OzmClubManager::NoteReceivedItem(int itemType) {
    if (itemType == ItemType::Inventory) m_updateNeedInven = true;
    if (itemType == ItemType::EventItem) m_updateNeedEventCollect = true;
}

void OzmClubManager::ReplaceMyClub(const CClubInfo& club) {
    m_cMyClubInfo = club;
    m_cMyClubInfo.SetDirty();
    m_fLastUpdateTimeClub = scene().time();
    // A club without an association must not keep the buildings of one it has left, or their buffs
    // would still be counted.
    if (GetAssociationID() == 0) cAssociationBuildingInfo.reset();
    report(achievementsOf(club));
    OzmTacticsManager::inst().SetTeamTactics(
        OzmTacticsManager::kSavedSquad,
        {integer(Column::TeamInstructionAttack), integer(Column::TeamInstructionDefense)},
        roleHoldersOf(club));
}

void OzmClubManager::report(const std::vector<int>& achievements) const {
    if (m_achievementListener) std::ranges::for_each(achievements, m_achievementListener);
}

std::string OzmClubManager::GetClubNation() const {
    return OzmGlobal::ParseClubNation(text(Column::Nation));
}

int OzmClubManager::facilityValue(eOzmClubSocial facility, Column sponsorColumn) const {
    if (facility < eOzmClubSocial::Sponser || facility > eOzmClubSocial::Staff) return 0;
    // Each facility takes three columns, so the one two places after Sponser is read 6 columns
    // past the given sponsor column. The range check above keeps other facility values from
    // reading an unrelated column.
    const int index = static_cast<int>(facility) - static_cast<int>(eOzmClubSocial::Sponser);
    return integer(columnAfter(sponsorColumn, index * kColumnsPerFacility));
}

int OzmClubManager::GetPlayerRollPos(const CClubInfo& club, int playerID) {
    const auto holders = roleHoldersOf(club);
    const auto held = std::ranges::find(holders, playerID);
    // A player with several roles gets the lowest: holding roles 2 and 5 gives 2.
    return held == holders.end() ? -1 : static_cast<int>(held - holders.begin());
}

int OzmClubManager::GetPlayerRollPosByIndex(int index) const {
    return GetMyPlayerRollPos(GetPlayerbyIndex(index).integer(eOzmMSGPlayer::ID));
}

void OzmClubManager::ReplaceMyPlayerList(CPlayerList cards) {
    m_cMyPlayerList = std::move(cards);
    // The captain comes from the club record, so that record should be stored before the list. The
    // listeners then run ahead of storeSquad, and see the slots as given, before any call-up.
    report(achievementsOf(m_cMyPlayerList, GetCaptainID()));
    for (const auto& listener : m_playerListListeners) listener();
    storeSquad();
}

void OzmClubManager::UpdateMyPlayerList(const CPlayerList& changed) {
    for (const CPlayer& card : changed) {
        // Cards whose id is not stored are skipped; this path never adds a card.
        if (CPlayer* stored = findPlayer(card.integer(eOzmMSGPlayer::ID))) *stored = card;
    }
    m_cMyPlayerList.SetDirty();
    // The parameter is taken by value, so the list is copied before it is moved back into the
    // member. With a reference the list would be moved onto itself.
    ReplaceMyPlayerList(m_cMyPlayerList);
}

void OzmClubManager::storeSquad() {
    constexpr int kSize = OzmTacticsManager::kSquadSize;
    std::vector<CPlayer> cards = GetSquadPlayerList();
    if (std::ssize(cards) != kSize) {
        toast("invalidSquad");
        // The called cards are copies, so each is written back to the stored list as well as added
        // to the squad. Otherwise the list and squad 0 would disagree about its slot.
        for (const CPlayer& called : callUps(cards, GetReservePlayerList(), kSize)) {
            *findPlayer(called.integer(eOzmMSGPlayer::ID)) = called;
            cards.push_back(called);
        }
        // Forces the exact size that the loop below reads: 17 cards gain an empty one, and of 20
        // only the first 18 go into squad 0, while the rest stay in the card list.
        cards.resize(kSize);
    }

    OzmTacticsManager::Squad squad;
    for (int i = 0; i < kSize; ++i) {
        squad.playerIDs[i] = cards[i].integer(eOzmMSGPlayer::ID);
        squad.formations[i] = cards[i].integer(eOzmMSGPlayer::Formation);
        squad.privateTactics[i] = cards[i].text(eOzmMSGPlayer::PrivateTactics);
    }
    OzmTacticsManager& tactics = OzmTacticsManager::inst();
    tactics.SetPlayerID(OzmTacticsManager::kSavedSquad, squad.playerIDs);
    tactics.SetPlayerFormation(OzmTacticsManager::kSavedSquad, squad.formations);
    tactics.SetPlayerTactics(OzmTacticsManager::kSavedSquad, squad.privateTactics);
}

const CPlayer& OzmClubManager::GetPlayerbyPlayerID(int playerID) const {
    if (const CPlayer* card = m_cMyPlayerList.find(eOzmMSGPlayer::ID, playerID)) return *card;
    return m_cMyPlayerList.empty() ? m_noCard : m_cMyPlayerList.front();
}

int OzmClubManager::GetPlayerIndexbyPlayerID(int playerID) const {
    const CPlayer* card = m_cMyPlayerList.find(eOzmMSGPlayer::ID, playerID);
    // The index is the distance from the first card, which works because the cards lie in one
    // contiguous block.
    return card ? static_cast<int>(card - &m_cMyPlayerList.front()) : -1;
}

std::vector<CPlayer> OzmClubManager::GetSquadPlayerList() const {
    const auto slotOf = [](const CPlayer& card) { return card.as<eOzmFormation>(eOzmMSGPlayer::Formation); };
    std::vector<CPlayer> squad;
    // Depends on the order of eOzmFormation: the slots of starters and substitutes must all come
    // before TrainingCamp. Cards that share a slot keep their order in the list.
    std::ranges::copy_if(m_cMyPlayerList, std::back_inserter(squad),
                         [&](const CPlayer& card) { return slotOf(card) < eOzmFormation::TrainingCamp; });
    std::ranges::stable_sort(squad, {}, slotOf);
    return squad;
}

std::vector<CPlayer> OzmClubManager::GetReservePlayerList() const {
    std::vector<CPlayer> reserve;
    std::ranges::copy_if(m_cMyPlayerList, std::back_inserter(reserve), [](const CPlayer& card) {
        return card.as<eOzmFormation>(eOzmMSGPlayer::Formation) == eOzmFormation::Reserve;
    });
    std::ranges::stable_sort(reserve, {},
                             [](const CPlayer& card) { return card.integer(eOzmMSGPlayer::Position); });
    return reserve;
}

void OzmClubManager::UpdateMyAlarm(eOzmMSGMyClubAlarm alarm) {
    if (!m_cMyAlram) return;
    m_cMyAlram->set(alarm, 0);
    OzmWebServer::inst().RequestUpdateMyClubAlarm(alarm);
}

void OzmClubManager::SetShuffleInfo(const CExchangeInfo& board) {
    m_cExchangeInfo = board;
    m_fLastUpdateTimeExchange = scene().time();
}

void OzmClubManager::SetEventInfo_Collect(const CEventList& events) {
    m_listEvent = events;
    m_fLastUpdateTimeEventCollect = scene().time();
}

void OzmClubManager::SetEventInfo_Bingo(const CBingoInfo& bingo) {
    m_cBingoInfo = bingo;
    m_fLastUpdateTimeEventBingo = scene().time();
}

void OzmClubManager::SetInvenInfo(const CInventoryList& items) {
    using enum eOzmMSGInventory;
    // An empty list falls through to the loop and changes nothing. A single row touches only the
    // count, and has no effect for an item that is not stored.
    if (items.size() > 1) {
        m_listInven = items;
        return;
    }
    for (const CInventory& item : items) {
        for (CInventory& stored : m_listInven) {
            if (stored.integer(InventoryItemID) != item.integer(InventoryItemID)) continue;
            stored.set(InventoryItemCount, item.text(InventoryItemCount));
        }
    }
}

int OzmClubManager::GetInvenCount(int itemID) const {
    using enum eOzmMSGInventory;
    int count = 0;
    for (const CInventory& item : m_listInven) {
        // There is no early exit, so if an item has several rows the last one decides. An item
        // without a row counts as 0.
        if (item.integer(InventoryItemID) == itemID) count = item.integer(InventoryItemCount);
    }
    return count;
}

bool OzmClubManager::IsEnableBuff(eOzmBuffEventID buff) const {
    return m_cBuffList.find(eOzmMSGBuffEventInfo::BuffEventID, static_cast<int>(buff)) != nullptr;
}

int OzmClubManager::IsEnableAssosiationBuff_SP() const {
    using enum eOzmMSGAssociationBuildingInfo;
    return runningBuildingLevel(cAssociationBuildingInfo, FootballStadium, FootballStadiumTime);
}

int OzmClubManager::IsEnableAssosiationBuff_EXP() const {
    using enum eOzmMSGAssociationBuildingInfo;
    return runningBuildingLevel(cAssociationBuildingInfo, TrainingCenter, TrainingCenterTime);
}

void OzmClubManager::SetChannelID(int channel) {
    m_nChannelID = channel;
    m_nLastChatID = 0;
}

void OzmClubManager::SetChatColorIndex(int index) {
    // Kept with the options and not in ClubState, so the colour outlives a change of club.
    OzmDataManager::inst().options.m_chatColor = index;
}

int OzmClubManager::GetChatColorIndex() const {
    return OzmDataManager::inst().options.m_chatColor;
}

int OzmClubManager::IsValidBadge(const std::optional<CLastSeasonRankInfo>& ranks) {
    return ranks ? countBadges([&](eOzmMSGLastSeasonRankInfo column) { return ranks->integer(column); }) : 0;
}

}  // namespace ozm
