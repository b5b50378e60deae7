#include "widgets/OzmCtrlRewardItem.hpp"

#include "foundation/OzmGlobal.hpp"
#include "ui/Texts.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {
namespace {

constexpr int kItemSP = 1;

// Values of the Item table's column Type.
constexpr int kTypeCard = 1;
constexpr int kTypeHeroCard = 4;
constexpr int kTypeEquipment = 11;
constexpr int kTypeEventItem = 26;

enum class Back { Ordinary, Player, Equipment, Event };

Back backOf(int itemType) {
    switch (itemType) {
        case kTypeCard:
        case kTypeHeroCard: return Back::Player;
        case kTypeEquipment: return Back::Equipment;
        case kTypeEventItem: return Back::Event;
        default: return Back::Ordinary;
    }
}

}  // namespace

void OzmCtrlRewardItem::SetPreviewItem(int iItemType) {
    m_face->setActive(false);
    for (int kind = 0; SceneObject * back : m_backs) back->setActive(kind++ == toInt(backOf(iItemType)));
}

void OzmCtrlRewardItem::SetReceiveItem(eOzmReceiveItemType type, const CReceiveItem& cReceiveItem) {
    using enum eOzmMSGReceiveItem;
    for (SceneObject* back : m_backs) back->setActive(false);
    m_face->setActive(true);

    const sDataItem& item = OzmDataManager::inst().GetItem(cReceiveItem.integer(ItemID));
    m_sprIcon->setSprite(RewardTile::pictureOf(item));
    m_lblName->clear();
    m_lblCount->clear();
    if (item.iID == 0) return;

    const std::string name = localText("item", item.szKeyName);
    if (OzmDataManager::HasString("item", item.szKeyDes1)) {
        m_lblName->setText(name);
        m_lblCount->setText(formatText("[ffba00]{0}[-]", localText("item", item.szKeyDes1)));
        return;
    }
    const int count = cReceiveItem.integer(Count);
    const int extra = cReceiveItem.integer(Param);
    m_lblName->setText(count > 1 ? formatText("{0} {1}", OzmGlobal::MakeNumFormat(count), name) : name);
    if (item.iID == kItemSP && type == eOzmReceiveItemType::eMatchReward && extra > 0) {
        m_lblCount->setText(formatText("[ffba00]+{0} SP[-]", OzmGlobal::MakeNumFormat(extra)));
    }
}

}  // namespace ozm
