// A reply of the game server. The input is a reply's body; its envelope is read, and then every record
// and every list that the client reads from replies, whole and by their first row, as the replies' steps
// ask for them.

#include <tuple>

#include "Sandbox.hpp"
#include "server/Reply.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/ItemRecords.hpp"
#include "server/records/MatchRecords.hpp"
#include "server/records/SocialRecords.hpp"

namespace ozm::fuzz {
namespace {

using Records = std::tuple<
    CLogin, CCreateClub, CDaily, CClubInfo, CChatClubInfo, CMyClubAlarm, CPriceInfo, CPlayer, CEventMatchCool,
    CExchangeInfo, CBingoInfo, CReceiveItem, CShopBuyCool, CShop, CMissionTutorial, CMissionDaily, CMission,
    CCollection, CCollectionPlayer, CBuffEventInfo, CEvent, CEventRanker, CInventory, CAdvertisement,
    CBingoPlayer, CBingoLine, CAuctionRegister, CAuctionTender, CAuctionClose, CCabinet,
    CWorldRankingNewSeason, CLumenLeagueNewSeason, CChallengeNewSeason, CHomeWorldRankingInfo,
    CHomeLumenLeagueInfo, CHomeChallengeInfo, CChallengeInfo, CMatchExp, CWorldRankingInfo, CLumenLeagueInfo,
    CLastSeasonRankInfo, CRecordPlayer, CMatchAddStats, CArcade, CArcadeMission, CWorldRankingRanker,
    CWorldRankingSeasonHistory, CLumenLeagueSeasonHistory, CMatchHistory, CHomeTournamentInfo,
    CTournamentInfo, CATeamInfo, CATeamRanker, CChallengeAreaInfo, CChallengeRanker, CMatchResult,
    CTournamentMatchResult, CWorldRankingDaily, CLumenLeagueClub, CMemoDetail, CAssociationBuildingInfo,
    CChatInfo, CMail, CMemo, CFriend, CAssociationInfo, CAssociationMember, CChat>;
using Lists =
    std::tuple<CPlayerList, CReceiveItemList, CCabinetList, CShopBuyCoolList, CShopList, CMissionTutorialList,
               CMissionDailyList, CMissionList, CCollectionList, CCollectionPlayerList, CBuffEventInfoList,
               CEventList, CEventRankerList, CInventoryList, CAdvertisementList, CBingoPlayerList,
               CBingoLineList, CAuctionRegisterList, CAuctionTenderList, CAuctionCloseList, CRecordPlayerList,
               CMatchAddStatsList, CArcadeList, CArcadeMissionList, CWorldRankingRankerList,
               CWorldRankingSeasonHistoryList, CLumenLeagueSeasonHistoryList, CMatchHistoryList,
               CHomeTournamentInfoList, CTournamentInfoList, CATeamInfoList, CATeamRankerList,
               CChallengeAreaInfoList, CChallengeRankerList, CMatchResultList, CTournamentMatchResultList,
               CWorldRankingDailyList, CLumenLeagueClubList, CMailList, CMemoList, CFriendList,
               CAssociationInfoList, CAssociationMemberList, CChatList>;

/// Reads every column of a row as the screens do: as text and as a number.
template <class Row>
void readColumns(const Row& row) {
    for (std::size_t column = 0; column < columnCount<typename Row::Column>; ++column) {
        row.text(static_cast<typename Row::Column>(column));
        row.integer(static_cast<typename Row::Column>(column));
    }
}

template <class T>
void readOne(const Reply& reply) {
    try {
        if constexpr (requires { typename T::Column; }) {
            readColumns(reply.read<T>());
        } else {
            for (const auto& row : reply.read<T>()) readColumns(row);
            readColumns(reply.read<typename T::value_type>());
        }
        reply.read<std::optional<T>>();
    } catch (const BadReply&) {
        // The reply lacks it, or a row is short: the client takes that as the server's fault.
    }
}

template <class... T>
void readAll(const Reply& reply, std::tuple<T...>*) {
    (readOne<T>(reply), ...);
}

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm;
    const std::optional<Reply> reply = Reply::parse(fuzz::textOf(data, size));
    if (!reply) return 0;
    try {
        reply->checkEnvelope();
        reply->error();
    } catch (const BadReply&) {
    }
    reply->asServerFault().code();
    fuzz::readAll(*reply, static_cast<fuzz::Records*>(nullptr));
    fuzz::readAll(*reply, static_cast<fuzz::Lists*>(nullptr));
    return 0;
}
