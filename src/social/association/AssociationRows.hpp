/*
 * Declares the rows that fill the four lists of the association screen: found associations,
 * buildings, members and shop goods. The panel creates or reuses a row under a numeric key, hands
 * it one server record through SetData, and later looks rows up by that key when a button is
 * pressed. Rows take in what they are given and leave the requests for buildings, members and
 * goods to the panel.
 */
#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "server/records/ItemRecords.hpp"
#include "server/records/SocialRecords.hpp"
#include "social/association/AssociationTexts.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/DownloadTextureEmblem.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// An association in the search list.
class OzmCtrlItemAssosiation : public OzmCtrl {
public:
    OzmCtrlItemAssosiation() { on("OnClickContact", &OzmCtrlItemAssosiation::OnClickContact); }

    void SetData(const CAssociationInfo& info);
    void OnClickContact();

private:
    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblDesc = part("lblDesc");
    Handle<Label> m_lblLeaderName = part("lblLeaderName");
    Handle<Label> m_lblFoundDate = part("lblFoundDate");
    Handle<Label> m_lblMemberCount = part("lblMemberCount");
    Handle<DownloadTextureEmblem> m_sprPicture = part("sprPicture");
    int m_nTargetAssociationID = 0;
};

/// One of the five buildings.
class OzmCtrlItemAssosiationBuff : public OzmCtrl {
public:
    // The panel passes true for the deputy as well as for the leader, so bLeader means either
    // office here.
    void SetData(const AssociationBuilding& building, bool bLeader);
    // The panel reads the level and time from here when upgrade or adjust is clicked. The
    // reference is into the row, so it must not outlive it.
    const AssociationBuilding& building() const { return m_building; }

private:
    // The string names the part to bind and need not resemble the field, so renaming a field
    // leaves the binding intact.
    Handle<Sprite> m_sprIcon = part("sprBuilding");
    Handle<Label> m_lblBuffName = part("lblBuffName");
    Handle<Label> m_lblBuffLevel = part("lblBuffLevel");
    Handle<Label> m_lblBuffTime = part("lblBuffTime");
    Handle<Label> m_blbBuffDesc = part("lblBuffDesc");
    Handle<SceneObject> m_running = part("running");
    Handle<Button> m_btnLearning = part("btnLearning");
    Handle<Button> m_btnUpgrade = part("btnUpgrade");
    Handle<Button> m_btnAdjust = part("btnAdjust");
    AssociationBuilding m_building;
};

// A member club's row, keyed by club ID. The panel asks it for GetItemName() when it needs the
// name for a question or a popup.
class OzmCtrlItemAssosiationMember : public OzmCtrl {
public:
    void SetData(const CAssociationMember& member);

private:
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Label> m_lblLastConn = part("lblLastConn");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Label> m_lblClubName = part("lblClubName");
    Handle<Label> m_lblClubLevel = part("lblClubLevel");
    Handle<Label> m_lblClubDesc = part("lblClubDesc");
    Handle<Label> m_lblState = part("lblState");
    Handle<Label> m_lblFunds = part("lblFunds");
    Handle<Button> m_btnDetail = part("btnDetail");
};

// One good, keyed by item ID. The row is kept between replies, so SetData must overwrite whatever
// an earlier reply left on it.
class OzmCtrlItemAssosiationShopList : public OzmCtrl {
public:
    void SetData(const CShop& shop, int myContribution);

private:
    Handle<Sprite> m_sprIcon = part("sprGood");
    Handle<Button> m_btnBuy = part("btnBuy");
    Handle<Label> m_lblItemDesc = part("lblItemDesc");
    Handle<Label> m_lblItemName = part("lblItemName");
    Handle<Label> m_lblPrice = part("lblPrice");
};

}  // namespace ozm
