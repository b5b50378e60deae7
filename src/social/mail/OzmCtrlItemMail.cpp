/*
 * Turns one mail record into a row of the mailbox. `SetData` looks up the mail's item first, and
 * the category, the texts and the button all follow from it.
 */
#include "social/mail/OzmCtrlItemMail.hpp"

#include <algorithm>
#include <utility>

#include "foundation/rules/ItemKinds.hpp"
#include "platform/toolkit/Markup.hpp"
#include "ui/Controls.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGMail;

constexpr int kTitleFriendGift = 110;
/// The first and last ids of the cards and equipment that have one grade.
constexpr std::pair<int, int> kFixedGradeItems[] = {{1010, 1015}, {1110, 1115}, {1210, 1215}, {1310, 1315},
                                                    {2010, 2014}, {2110, 2114}, {2210, 2214}};

// The result is compared directly with the number of the chosen tab. Whatever is neither card,
// equipment nor goods ends up under Notices.
OzmCtrlItemMail::Category categoryOf(const sDataItem& item) {
    if (isCard(item) || isEquipment(item)) return OzmCtrlItemMail::Cards;
    const bool isGoods = item.iType >= ItemType::FirstGoods && item.iType <= ItemType::LastGoods;
    return isGoods ? OzmCtrlItemMail::Goods : OzmCtrlItemMail::Notices;
}

std::string titleOf(const CMail& mail) {
    return OzmDataManager::GetMailString("mail", mail.text(Column::Title));
}

}  // namespace

void OzmCtrlItemMail::SetData(const CMail& mail) {
    sItem = OzmDataManager::inst().GetItem(mail.integer(Column::ItemID));
    m_iMailID = mail.integer(Column::ID);
    m_iParam = mail.integer(Column::Param);
    m_iTilte = mail.integer(Column::Title);
    m_category = categoryOf(sItem);
    // Both ends of a range count: item 1015 can be skipped, item 1016 cannot.
    m_bIsSkipEnable = std::ranges::any_of(
        kFixedGradeItems, [this](auto ids) { return sItem.iID >= ids.first && sItem.iID <= ids.second; });
    // `contentOf` reads `sItem`, `m_iParam` and `m_category`, so it has to come after them.
    m_szItemName = contentOf(mail);

    // Escaped because the name is put into a label with colour markup. Mails other than
    // association letters show their title instead, if they have one. A friend's gift keeps the
    // sender behind it, as in "title(Ann)".
    m_szSendName = escapeMarkup(mail.text(Column::SendUserName));
    if (!isAssociationMail() && !mail.text(Column::Title).empty())
        m_szSendName =
            titleOf(mail) + (m_iTilte == kTitleFriendGift ? formatText("({0})", m_szSendName) : "");

    // The record holds the time that is left, while the formatter is given a moment on the scene's
    // clock.
    float expiry = scene().time() + static_cast<float>(mail.integer(Column::RemainTime));
    m_lblContent1->setText(m_szItemName);
    m_lblContent2->setText(formatText("[999999]-[-] [FF602b]{0}[-]", m_szSendName));
    m_lblLimit->setText(OzmGlobal::MakeRemainTimeFormat(expiry));
    m_sprItem->setSprite(RewardTile::pictureOf(sItem));
    m_btnGet->setText(localText("mailbox", isAssociationMail() ? "read" : "get"));
}

// Goods show their number unless it is 1. Other items show "name(description)", and a nonzero
// `m_iParam` adds a player: "name(description-player)". Without a description the name stands
// alone, and the parameter is not shown.
std::string OzmCtrlItemMail::contentOf(const CMail& mail) const {
    if (isAssociationMail()) return titleOf(mail);

    const std::string name = localText("item", sItem.szKeyName);
    if (m_category == Goods) {
        const int count = mail.integer(Column::ItemCount);
        return count == 1 ? name : formatText("{0} {1}", OzmGlobal::MakeNumFormat(count), name);
    }
    if (!OzmDataManager::HasString("item", sItem.szKeyDes1)) return name;

    const std::string description = localText("item", sItem.szKeyDes1);
    if (m_iParam == 0) return formatText("{0}({1})", name, description);
    return formatText("{0}({1}-{2})", name, description, OzmGlobal::GetRealPlayerCardName("", m_iParam));
}

}  // namespace ozm
