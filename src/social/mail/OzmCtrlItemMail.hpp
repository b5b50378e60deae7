#pragma once

#include <string>

#include "foundation/tables/Records.hpp"
#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "server/records/SocialRecords.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// One row of the mailbox.
class OzmCtrlItemMail : public OzmCtrl {
public:
    /// The values of `m_category`, which are also the mailbox's tabs.
    enum Category { Cards = 1, Goods, Notices };

    void SetData(const CMail& mail);
    const sDataItem& GetMailData() const { return sItem; }
    bool isAssociationMail() const { return sItem.szKeyType == "Association_Mail"; }

    int m_iMailID = 0;
    std::string m_szSendName;
    int m_iParam = 0;
    int m_iTilte = 0;
    /// Whether the reveal may be cut short: the grade is no surprise.
    bool m_bIsSkipEnable = false;

private:
    std::string contentOf(const CMail& mail) const;

    Handle<Label> m_lblContent1 = part("lblContent");
    Handle<Label> m_lblContent2 = part("lblSender");
    Handle<Label> m_lblLimit = part("lblLimit");
    Handle<Sprite> m_sprItem = part("sprItem");
    Handle<Button> m_btnGet = part("btnGet");
    sDataItem sItem;
};

}  // namespace ozm
