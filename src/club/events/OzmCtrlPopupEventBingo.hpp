#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "server/records/ItemRecords.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {

/// One step of the bingo's rewards.
class OzmCtrlItemEventBingoReward : public OzmCtrl {
public:
    void SetData(const sDataEventBingo_Reward& step, bool taken);

private:
    Handle<Label> m_lblLine = part("lblLine");
    Handle<RewardTile> m_reward = part("reward");
    Handle<SceneObject> m_objResult = part("taken");
};

/// The bingo board of 25 players. The server keeps all of its state.
class OzmCtrlPopupEventBingo : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupEventBingo;
    OzmCtrlPopupEventBingo();

    void SetPopup();
    void SetPlayerList(const CBingoPlayerList& cells, const CBingoLineList& steps);
    /// Enables the claim button while a completed line has not had its reward.
    void updateClaimButton() { m_btnReward->setEnabled(m_takenRewards < m_completedLines); }

private:
    void OnClickGetReward();
    void showBoard(const CBingoPlayerList& cells);
    void showRewards(const CBingoLineList& steps);

    std::vector<Handle<OzmCtrlCard>> m_cards = parts("card");
    std::vector<Handle<SceneObject>> m_doneMarks = parts("done");
    std::vector<Handle<SceneObject>> m_objLines = parts("line");
    Handle<OzmCtrlList> m_ctrlView = part("rewards");
    Handle<Label> m_lblCompleteCount = part("btnReward/lblText");
    Handle<Button> m_btnReward = part("btnReward");
    int m_completedLines = 0;
    int m_takenRewards = 0;
};

}  // namespace ozm
