#pragma once

#include "protocol/columns/ClubColumns.hpp"
#include "server/records/MatchRecords.hpp"
#include "server/records/Record.hpp"

namespace ozm {

using CLogin = Record<eOzmMSGLogin>;
using CCreateClub = Record<eOzmMSGCreateClub>;
using CDaily = Record<eOzmMSGDaily>;
using CClubInfo = Record<eOzmMSGClubInfo>;
using CChatClubInfo = Record<eOzmMSGChatClubInfo>;
using CMyClubAlarm = Record<eOzmMSGMyClubAlarm>;
using CPriceInfo = Record<eOzmMSGPriceChangeInfo>;

/// A player card. The two builders fill an empty one, to show a card that the club does not own.
class CPlayer : public Record<eOzmMSGPlayer> {
public:
    using Record::Record;

    /// The card of a player in a ranking.
    void SetRecordPlayer(const CRecordPlayer& player);
    /// A new card of level 1. A licence that the player table lacks leaves the record as it is.
    void SetPlayerData(int clubID, const std::string& clubName, const std::string& name, int license,
                       int grade, int cardType);
};
using CPlayerList = RecordList<CPlayer>;

}  // namespace ozm
