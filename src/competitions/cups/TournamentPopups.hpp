#pragma once

#include <optional>

#include "foundation/rules/Enums.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// A slot of the bracket: a tie, or the champion, whose slot has only a home side.
class OzmCtrlItemTourVS : public OzmCtrl {
public:
    void SetData(const CTournamentMatchResult& tie);
    /// With `bWinner` the home side stands alone.
    void SetEnable(bool bEnable, bool bWinner);

private:
    Handle<SceneObject> m_home = part("home");
    Handle<SceneObject> m_away = object().find("away");
};

/// The bracket of a tournament's last sixteen clubs.
class OzmCtrlPopupTourVS : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupTourVS;

    void SetPopup(eOzmTournamentType type);
    void OnSetList(const CTournamentMatchResultList& ties);

private:
    std::vector<Handle<OzmCtrlItemTourVS>> m_ctrlVSList = parts("slot");
    std::vector<Handle<SceneObject>> m_sprTropy = parts("trophy");
};

/// What the ranks of each tournament earn.
class OzmCtrlPopupRewardTour : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupTourReward;
    OzmCtrlPopupRewardTour();

    void SetPopup(std::optional<eOzmTournamentType> joined, int ownRank);

private:
    void OnClickTourType(eOzmTournamentType type);

    Handle<OzmCtrlList> m_ctrlView = part("rewards");
    Handle<OzmTabRow> m_tabs = part("tabs");
    eOzmTournamentType m_type{};
    std::optional<eOzmTournamentType> m_myJoin;
    int m_myRank = 0;
};

}  // namespace ozm
