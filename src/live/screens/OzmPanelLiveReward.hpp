#pragma once

#include <vector>

#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"
#include "widgets/OzmCtrlRewardItem.hpp"

namespace ozm {

/// Follows a win: three rewards lie face down, and the user turns one over.
class OzmPanelLiveReward : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::LiveReward;

    OzmPanelLiveReward();

    void onEnable() override;

    void OnClickReward(int idx);
    /// Offers the two cards that are left, for GP.
    void OnClickOneMore();
    void OnClickExit();
    void OnSeccessReceiveItem(const CReceiveItemList& cReceiveItemList);
    void OnFailedReceiveItem();

private:
    void layOutCards();
    /// Lets every card that is still face down be tapped, or none.
    void offerCards(bool offered);
    void pickAtRandom();
    Routine BeginReward();
    Routine pickAndLeave();
    Routine StartDeley();

    // By slot.
    std::vector<Handle<OzmCtrlRewardItem>> m_pfRewardItem = parts("reward");
    std::vector<Handle<SceneObject>> m_btnRewardBack = parts("btnPick");
    std::vector<Handle<SceneObject>> m_rays = parts("rays");
    Handle<Label> m_chooseItem = part("lblChoose");
    Handle<SceneObject> m_btnOneMore = part("btnOneMore");
    Handle<SceneObject> m_btnExit = part("btnExit");

    /// The slot that was picked last, or -1.
    int m_iRewardIndex = -1;
    int m_iCount = 0;
    bool bSuccessResult = false;
};

}  // namespace ozm
