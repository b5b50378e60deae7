#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

enum class eOzmReceiveItemType { eMatchReward, eEventReward };

/// A <rewardCard>: a reward as a playing card, with a back and a face.
class OzmCtrlRewardItem : public OzmCtrl {
public:
    /// Lays it face down. Its back tells the kind of reward.
    void SetPreviewItem(int iItemType);
    /// Turns it face up. An item that the tables lack leaves the face blank.
    void SetReceiveItem(eOzmReceiveItemType type, const CReceiveItem& cReceiveItem);

private:
    /// A card or a piece of equipment, which the record itself describes.
    void showDrawn(const CReceiveItem& cReceiveItem);

    std::vector<Handle<SceneObject>> m_backs = parts("back");
    Handle<SceneObject> m_face = part("face");
    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblCount = part("lblCount");
    Handle<Sprite> m_sprIcon = part("sprIcon");
};

}  // namespace ozm
