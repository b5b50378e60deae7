#pragma once

#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// An <auctionRow>: a club in an auction list. No screen lists auctions, so its button sends nothing.
class AuctionRow : public OzmCtrl {
protected:
    template <class Entry>
    void showClub(const Entry& entry);
    void hideClub();
    void setButton(bool enabled, int parameter);

private:
    Handle<SceneObject> m_club = part("club");
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Label> m_lblClubName = part("lblClubName");
    Handle<Label> m_lblNation = part("lblNation");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Button> m_button = part("btnAction");
};

/// One of a club's auction slots. An empty one, except the first, may be registered in.
class OzmCtrlItemAuction : public AuctionRow {
public:
    void SetData(int nIndex, const CAuctionRegister& auction);
};

/// A running auction, which may be bid in.
class OzmCtrlItemAuctionRegister : public AuctionRow {
public:
    void SetData(const CAuctionRegister& auction);
};

class OzmCtrlItemAuctionClose : public AuctionRow {
public:
    void SetData(const CAuctionClose& auction);
};

class OzmCtrlItemAuctionTender : public AuctionRow {
public:
    void SetData(const CAuctionTender& bid);
};

}  // namespace ozm
