#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"
#include "widgets/looks/OzmCtrlUniform.hpp"

namespace ozm {

/// The national teams with the stage reached against each, and the clubs that have beaten them most often.
class OzmPanelMatchAMatch : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::MatchAMatch;
    OzmPanelMatchAMatch();

    void onEnable() override;

    /// The last ranker is the own club. `iEventTimer` is the seconds that the event still runs.
    void SetAMatchList(const CATeamInfoList& teams, const CATeamRankerList& rankers, int iEventTimer);
    void SetOpponentTeam(const CMatchAddStatsList& stats);

private:
    void OnClickSelectNation(int index);
    void OnClickStart();

    void showNation(int index, int iEventTimer);
    void showRankers(const CATeamRankerList& rankers);
    const CATeamInfo* selectedTeam() const;

    Handle<OzmCtrlList> m_listNation = part("nations");
    Handle<OzmCtrlList> m_ctrlView = part("rankers");
    Handle<Label> m_lblMyLevel = part("lblMyLevel");
    Handle<Label> m_lblRewardGP = part("lblRewardGP");
    Handle<SceneObject> m_opponent = part("opponent");
    Handle<Sprite> m_sprMap = part("sprMap");
    Handle<Label> m_lblCoach = part("lblCoach");
    Handle<OzmCtrlUniform> m_uniform = part("uniform");

    CATeamInfoList m_cATeamInfoList;
    int m_iSelectedItem = 0;
};

}  // namespace ozm
