/*
 * Declares a row whose widgets also hold part of its state. SetData has to run before the queries
 * mean anything, because canTakeGift and isReMatch read back what it showed or enabled.
 */
#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "server/records/SocialRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// A friend, a request, or a club that could be asked. Its buttons follow from which it is.
class OzmCtrlItemFriend : public OzmCtrl {
public:
    void SetData(const CFriend& club);

    int clubId() const { return m_clubId; }
    // Both tests are needed: a club that is not a friend has the button hidden, though its record
    // may still enable it.
    bool canTakeGift() const { return m_btnTrophy->isSwitchedOn() && m_btnTrophy->isEnabled(); }
    // Decides the price of the match that the friend screen starts.
    bool isReMatch() const { return m_lblReMatch->isSwitchedOn(); }

private:
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Label> m_lblClubName = part("lblClubName");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Label> m_lblClubLevel = part("lblClubLevel");
    Handle<Label> m_lblClubDesc = part("lblClubDesc");
    Handle<Label> m_lblLastConn = part("lblLastConn");
    Handle<Label> m_lblState = part("lblState");
    Handle<Button> m_btnAdd = part("btnAdd");
    Handle<Button> m_btnCancel = part("btnCancel");
    Handle<Button> m_btnAccept = part("btnAccept");
    Handle<Button> m_btnReject = part("btnReject");
    Handle<Button> m_btnTrophy = part("btnTrophy");
    Handle<Button> m_btnMatch = part("btnMatch");
    Handle<Label> m_lblReMatch = part("btnMatch/lblState");
    // Zero until SetData has run.
    int m_clubId = 0;
};

}  // namespace ozm
