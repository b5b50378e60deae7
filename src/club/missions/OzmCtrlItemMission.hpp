/*
 * Declares a mission row whose widgets are looked up by part name and filled in one call.
 */
#pragma once

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {

class OzmCtrlItemMission : public OzmCtrl {
public:
    // `iCount` is the progress so far, while `data.iCount` is the number needed; `bComplete` means
    // that the reward was collected.
    void SetData(const sDataMission& data, int iCount, bool bComplete);

private:
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblReward = part("lblReward");
    Handle<Label> m_lblCur = part("lblCur");
    Handle<Label> m_lblNeed = part("lblNeed");
    Handle<Sprite> m_sprType = part("sprType");
    Handle<Sprite> m_sprReward = part("sprReward");
    Handle<ProgressBar> m_progress = part("progress");
    Handle<Button> m_btnReward = part("btnReward");
    Handle<SceneObject> m_done = part("done");
};

}  // namespace ozm
