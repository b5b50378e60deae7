/*
 * Makes the widget classes known to the layouts, and adds the buff overlay to the control manager
 * under "widgets".
 */
#include "widgets/install.hpp"

#include "ui/OzmCtrlManager.hpp"
#include "widgets/EquipmentPicture.hpp"
#include "widgets/OzmCtrlEventItemInfo.hpp"
#include "widgets/OzmCtrlItemRankFriend.hpp"
#include "widgets/OzmCtrlRewardItem.hpp"
#include "widgets/RewardTile.hpp"
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"
#include "widgets/looks/DownloadTextureEmblem.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"
#include "widgets/looks/OzmCtrlUniform.hpp"

namespace ozm {

void installWidgets() {
    Layouts::current()
        .registerClasses<OzmCtrlItemRankFriend, OzmCtrlRewardItem, DownloadTextureEmblem, EquipmentPicture,
                         OzmCtrlBuffDesc, OzmCtrlEmblem, OzmCtrlEventItemInfo, OzmCtrlUniform, RewardTile>();
    // The overlay goes to the control manager, while OzmCtrlBuffDesc, the class of its rows, is
    // registered with the layouts above.
    OzmCtrlManager::inst().add<OzmCtrlPopupBuffDisplay>("widgets");
}

}  // namespace ozm
