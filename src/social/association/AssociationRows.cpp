/*
 * Fills the list rows for associations, their buildings, their members and the shop. Each SetData
 * reads one record into the row's widgets, and some keep what a later click needs. Whether a
 * button is shown or enabled is settled here too, from rank, level or purchases, so a row must be
 * filled again when these change.
 */
#include "social/association/AssociationRows.hpp"

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/LastSeen.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"

namespace ozm {

void OzmCtrlItemAssosiation::SetData(const CAssociationInfo& info) {
    using enum eOzmMSGAssociationInfo;
    // Kept for OnClickContact, which sends it with the request to join.
    m_nTargetAssociationID = info.integer(ID);
    m_szItemName = info.text(LeaderClubName);
    m_sprPicture->SetTexture(emblemAddress(info.text(Emblem)));
    m_lblName->setText(info.text(Name));
    m_lblLevel->setText(levelText(info.integer(Level)));
    m_lblDesc->setText(info.text(Introduce));
    m_lblLeaderName->setText(info.text(LeaderClubName));
    m_lblFoundDate->setText(info.text(CreateTime));
    m_lblMemberCount->setText(memberCountText(info.integer(MemberCount), info.integer(Level)));
}

void OzmCtrlItemAssosiation::OnClickContact() {
    // A club below the level gets a toast that names it, and no request is sent.
    if (OzmClubManager::inst().GetClubLevel() < OzmGlobal::associationJoinLevel) {
        return toast("limitLv", OzmGlobal::associationJoinLevel);
    }
    OzmWebServer::inst().RequestAssociationJoin(m_nTargetAssociationID);
}

void OzmCtrlItemAssosiationBuff::SetData(const AssociationBuilding& building, bool bLeader) {
    m_building = building;
    const bool isBuilt = building.level > 0;
    for (Button* button : {m_btnLearning.get(), m_btnUpgrade.get(), m_btnAdjust.get()}) {
        // Members who do not lead see the same buttons, but disabled.
        button->setEnabled(bLeader);
        // Learning shows only before the building exists, the other two only after. At level 2
        // isBuilt is true, so learning gives true != true and is hidden, while upgrade gives true
        // != false and is shown.
        button->setActive(isBuilt != (button == m_btnLearning));
    }
    m_sprIcon->setSprite(building.icon());
    m_lblBuffName->setText(building.name());
    m_lblBuffLevel->setActive(isBuilt);
    m_lblBuffLevel->setText(levelText(building.level));
    // Level 0 has no benefit to name, so the general description takes its place.
    m_blbBuffDesc->setText(isBuilt ? building.benefitAt(building.level) : building.description());

    // Turns the seconds left into a point on the scene's clock, one second early: at time 100 with
    // 60 seconds left, it is 159.
    float endTime = scene().time() + building.buffSeconds - 1;
    m_running->setActive(building.buffSeconds > 0);
    m_lblBuffTime->setText(OzmGlobal::MakeRemainTimeFormat(endTime));
}

void OzmCtrlItemAssosiationMember::SetData(const CAssociationMember& member) {
    using enum eOzmMSGAssociationMember;
    m_szItemName = member.text(ClubName);
    m_ctrlEmblem->SetEmblem(member.integer(ClubEmblem));
    m_lblClubName->setText(m_szItemName);
    m_lblNation->setText(nameOfCountry(OzmGlobal::ParseClubNation(member.text(ClubNation))));
    m_lblClubLevel->setText(levelText(member.integer(ClubLevel)));
    m_lblClubDesc->setText(member.text(ClubIntroduce));

    const bool leads = member.integer(Leader) != 0;
    // Shown for either rank, and the leader's text wins if both flags are set. An ordinary
    // member's label gets a text too, but stays hidden.
    m_lblState->setActive(leads || member.integer(SubLeader) != 0);
    m_lblState->setText(localText("label", leads ? "leader" : "subLeader"));
    m_lblFunds->setText(OzmGlobal::MakeNumFormat(member.integer(Contribution)));
    // The player's own row has no detail button.
    m_btnDetail->setActive(member.integer(ClubID) != OzmClubManager::inst().GetMyClubID());
    // ConnectTime is passed on as seconds gone by, not as a point in time.
    m_lblLastConn->setText(lastSeenText(member.integer(ConnectTime)));
}

void OzmCtrlItemAssosiationShopList::SetData(const CShop& shop, int myContribution) {
    using enum eOzmMSGShop;
    const int limit = shop.integer(BuyLimitCount);
    // With a limit of 5 and 3 bought, 2 are left. A limit of 0 means no limit; the difference is
    // then 0 or less and goes unused.
    const int left = limit - shop.integer(BuyCount);
    // A member whose contribution is 0 cannot buy, whatever is left.
    m_btnBuy->setEnabled(myContribution != 0 && (limit == 0 || left > 0));

    const sDataItem& item = OzmDataManager::inst().GetItem(shop.integer(ItemID));
    m_sprIcon->setSprite("items/Icon_Item_" + item.szKeyName);
    m_lblItemName->setText(formatText("{0} x {1}", localText("item", item.szKeyName), item.G1));
    m_lblItemDesc->setText(limit == 0 ? "" : localText("label", "assLeftToday", left));
    m_lblPrice->setText(formatText("{0} {1}", OzmGlobal::MakeNumFormat(shop.integer(Price)),
                                   localText("label", "contribute")));
}

}  // namespace ozm
