/*
 * Shows a reward as a playing card, first face down and then face up. The preview picks a back
 * from the item's type alone; the reveal hides every back and fills the face from the Item table.
 * A record whose id has no row there goes to showDrawn, which reads a card or a piece of equipment
 * out of the record itself. Both public calls set the backs and the face anew, so one widget can
 * be reused.
 */
#include "widgets/OzmCtrlRewardItem.hpp"

#include <algorithm>

#include "foundation/OzmGlobal.hpp"
#include "foundation/rules/ChatRules.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/Markup.hpp"
#include "ui/Texts.hpp"
#include "widgets/EquipmentPicture.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {
namespace {

constexpr int kItemSP = 1;

// Values of the Item table's column Type.
constexpr int kTypeCard = 1;
constexpr int kTypeHeroCard = 4;
constexpr int kTypeEquipment = 11;
constexpr int kTypeEventItem = 26;

// The order must match that of the layout's "back" parts, because SetPreviewItem compares these
// numbers with a part's position.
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
    // Type 11 gives Equipment, which is 2, so the third back is switched on and the others off.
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
    // Id 0 marks a missing row. The icon and both labels are already empty here, so the face stays
    // blank if showDrawn recognises nothing either.
    if (item.iID == 0) return showDrawn(cReceiveItem);

    const std::string name = localText("item", item.szKeyName);
    // An item with a description text shows that text on the second line, and its count is left
    // out.
    if (OzmDataManager::HasString("item", item.szKeyDes1)) {
        m_lblName->setText(name);
        m_lblCount->setText(formatText("[ffba00]{0}[-]", localText("item", item.szKeyDes1)));
        return;
    }
    const int count = cReceiveItem.integer(Count);
    const int extra = cReceiveItem.integer(Param);
    // A count of 1 or less shows the name alone; a count of 3 puts "3 " before it.
    m_lblName->setText(count > 1 ? formatText("{0} {1}", OzmGlobal::MakeNumFormat(count), name) : name);
    // Param is read as extra SP only for this item in a match reward. In showDrawn the same field
    // tells a hero card from an ordinary one.
    if (item.iID == kItemSP && type == eOzmReceiveItemType::eMatchReward && extra > 0) {
        m_lblCount->setText(formatText("[ffba00]+{0} SP[-]", OzmGlobal::MakeNumFormat(extra)));
    }
}

void OzmCtrlRewardItem::showDrawn(const CReceiveItem& cReceiveItem) {
    using enum eOzmMSGReceiveItem;
    // For a card the grade is clamped before it serves as an index; a piece of equipment gets it
    // as it came.
    const int grade = cReceiveItem.integer(Grade);
    // The licence is tested first, so a record that has both a licence and a cabinet type shows as
    // a card.
    if (const int license = cReceiveItem.integer(LicenseID); license > 0) {
        const bool isHero = cReceiveItem.integer(Param) == toInt(eOzmCardType::Hero);
        m_sprIcon->setSprite(isHero ? "items/Icon_Item_herocard" : "items/Icon_Item_card");
        // Labels read square brackets as markup, like the colour tags below, so the name is
        // escaped first.
        m_lblName->setText(escapeMarkup(OzmGlobal::GetRealPlayerCardName("", license)));
        // In the words and the colour of a drawn item's grade, such as an EXP card's.
        const std::string_view letter =
            OzmGlobal::m_szGradeName.at(std::clamp(grade, 1, OzmGlobal::iMaxPlayerGrade));
        m_lblCount->setText(formatText("[ffba00]{0}[-]", localText("item", formatText("grade{0}", letter))) +
                            (isHero ? " " + std::string(kHeroMark) : ""));
    } else if (const int type = cReceiveItem.integer(CabinetType); type > 0) {
        const EquipmentLook piece{.type = type,
                                  .wearType = cReceiveItem.integer(CabinetWearType),
                                  .posType = cReceiveItem.integer(CabinetPosType),
                                  .grade = grade};
        m_sprIcon->setSprite(piece.picture());
        m_lblName->setText(piece.title(" "));
    }
}

}  // namespace ozm
