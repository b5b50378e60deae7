#include "app/home/replies.hpp"

#include "app/home/OzmPanelHome.hpp"
#include "server/replies/ReplyRows.hpp"

namespace ozm {
namespace {

using Home = OzmPanelHome;

/// The step that has the side lists show what the club copy has just stored.
auto refresh(void (OzmCtrlHomeListItem::*list)()) {
    return [list](Home& home) { (home.sideLists().*list)(); };
}

/// The step that keeps a season's result for its popup. A param other than 0 says that there is none to show.
template <class Record>
auto keepIn(std::optional<Record> Home::*result) {
    return [result](Home& home, const Record& record, const Reply& reply) {
        home.*result = reply.param() == 0 ? std::optional(record) : std::nullopt;
    };
}

}  // namespace

void addHomeReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(HomeInfo).to(&Home::SetMatchInfo);
    replies.onSuccess(MyClubAlarm).toShown(&Home::UpdateAlarm);
    replies.onSuccess(EventMatchCool).toShown(&Home::UpdateEventMatchCool);
    replies.onSuccess(AdvertisementList).toShown(&Home::OnAdsList);

    replies.onSuccess(NewTQSeasonAlarm).to(keepIn(&Home::cNewTQSeason));
    replies.onSuccess(NewSeasonAlarm).to(keepIn(&Home::cNewSeason));
    replies.onSuccess(NewInfinitySeasonAlarm).to(keepIn(&Home::cNewInfinitySeason));

    replies.onSuccess(BuffEventList).toShown([](Home& home, const CBuffEventInfoList& buffs) {
        home.sideLists().SetEventBuffInfo(buffs);
    });
    replies.onSuccess(AssociationBuildingInfo).toShown(refresh(&OzmCtrlHomeListItem::SetAssosiationBuffInfo));
    replies.onSuccess(ExchangeInfo).toShown(refresh(&OzmCtrlHomeListItem::SetExchangeInfo));
    replies.onSuccess(EventItemList, EventItemExchange)
        .toShown(refresh(&OzmCtrlHomeListItem::SetEventCollectInfo));
    replies.onSuccess(BingoInfo).toShown(refresh(&OzmCtrlHomeListItem::SetEventBingoInfo));
}

}  // namespace ozm
