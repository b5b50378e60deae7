#pragma once

#include <string>
#include <string_view>

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// A <rewardTile>, <rewardLine> or <rewardIcon>: the picture, grade, name and amount of any item.
class RewardTile : public Component {
public:
    /// An id that the Item table lacks leaves the tile blank.
    void setReward(int itemId, int count);
    /// For the reward tables that name an item by its kind and grade: ("card", "gradeA").
    void setReward(std::string_view keyType, std::string_view gradeKey, int count);

    /// The name of the item's sprite; empty for a missing item.
    static std::string pictureOf(const sDataItem& item);

private:
    void showGrade(const sDataItem& item);

    Handle<Sprite> m_sprItem = part("sprItem");
    Handle<Label> m_lblGrade = part("lblGrade");
    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblAmount = part("lblAmount");
};

}  // namespace ozm
