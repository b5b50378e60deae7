#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "squad/pitch/OzmCtrlSquad.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// One state of the user's squad during a match.
struct sTempTactics {
    static constexpr int kSubstitutions = 3;

    int m_iStrategyAttack = 0;
    int m_iStrategyDefense = 0;
    /// The substitutions that are still allowed.
    int m_iChangeCount = kSubstitutions;
    /// By index of the club's player list. While a state is edited, the card manager holds its slots.
    std::vector<eOzmFormation> m_listFMT;
    /// The ids of the players who were taken off.
    std::vector<int> m_listChagnedID;
    /// From the id of a player brought on to that of the one he replaced, until it is applied.
    std::map<int, int> m_mSwapIndex;
    /// Player ids by eOzmRolePos.
    std::array<int, toInt(eOzmRolePos::Num)> m_RoleID{};
};

/// Substitutions, positions and team instructions during a match. Nothing reaches the engine before Apply.
class OzmCtrlPopupLiveSquad : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupLiveSquad;

    OzmCtrlPopupLiveSquad();

    void SetPopup();

    void update() override;
    /// Throws away what was not applied.
    void onDisable() override;

private:
    void takeKickOffState();
    void OnMatchEnd() { m_bCopyTempSquad = false; }
    void fillField();
    void UpdateRollPosition();
    eOzmRolePos GetRollPos(int playerID) const;
    void showChangeCount();

    void OnClickStrategyAttack(int choice);
    void OnClickStrategyDefense(int choice);
    void OnClickCard();
    void OnSwapCard();
    void OnMoveField();
    void OnClickField();
    void swap(OzmCtrlCard& source, OzmCtrlCard& target);
    void substitute(OzmCtrlCard& incoming, OzmCtrlCard& outgoing);

    void OnClickDetailView();
    void OnUpdatePersonalTactics(const std::string& code);
    void OnClickApply();
    void OnClickSave();

    bool m_bCopyTempSquad = false;
    /// What the match is played with, and what is being edited.
    sTempTactics m_kSrcTactics;
    sTempTactics m_kDestTactics;
    /// The card whose private tactics the detail view was opened for.
    int m_detailPlayerID = 0;

    Handle<OzmCtrlSquad> m_squad = part("squad");
    Handle<SceneObject> m_btnApplys = part("applys");
    Handle<Label> m_lblChangeCount = part("lblChangeCount");
};

}  // namespace ozm
