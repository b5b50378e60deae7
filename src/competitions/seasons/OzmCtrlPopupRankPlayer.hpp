#pragma once

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/MatchRecords.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

class OzmCtrlItemPlayerRank : public OzmCtrl {
public:
    /// `figure` is the column of the card that the list is ranked by.
    void SetData(const CPlayer& card, int index, eOzmMSGPlayer figure);

private:
    Handle<OzmCtrlCard> m_ctrlPlayer = part("card");
    Handle<Label> m_lblRank = part("lblRank");
    Handle<Label> m_lblPoint = part("lblPoint");
    Handle<Label> m_lblClubName = part("lblClubName");
};

/// The season's best players of the league or the world ranking, by goals or by assists.
class OzmCtrlPopupRankPlayer : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupPlayerRank;

    OzmCtrlPopupRankPlayer();

    /// Only asks for the list: the popup appears with the reply.
    void SetPopup(eOzmMatchType competition);
    void OnClickTab(int tab);
    void OnSetList(const CRecordPlayerList& players);

private:
    eOzmMSGPlayer rankedFigure() const;

    Handle<OzmCtrlList> m_ctrlView = part("players");
    Handle<OzmTabRow> m_btnTabs = part("tabs");
    eOzmMatchType m_iLeagueType = eOzmMatchType::LumenLeague;
    int m_iCurrentMainTab = 0;
};

}  // namespace ozm
