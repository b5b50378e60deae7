/*
 * Fills the rows of the auction lists: the record types differ, but their club columns share the
 * same names, so one template shows them.
 */
#include "club/profile/AuctionRows.hpp"

#include "foundation/OzmDataManager.hpp"
#include "platform/toolkit/Markup.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"

namespace ozm {

template <class Entry>
void AuctionRow::showClub(const Entry& entry) {
    using Column = typename Entry::Column;
    const std::string country = OzmGlobal::ParseClubNation(entry.text(Column::ClubNation));
    m_szItemName = entry.text(Column::ClubName);
    m_club->setActive(true);
    m_ctrlEmblem->SetEmblem(entry.integer(Column::ClubEmblem));
    // `m_szItemName` keeps the name as received; the label gets an escaped copy.
    m_lblClubName->setText(escapeMarkup(m_szItemName));
    m_lblNation->setText(nameOfCountry(country));
    m_lblLevel->setText(levelText(entry.integer(Column::ClubLevel)));
}

void AuctionRow::hideClub() {
    m_szItemName.clear();
    m_club->setActive(false);
}

void AuctionRow::setButton(bool enabled, int parameter) {
    m_button->setEnabled(enabled);
    m_button->clickValue = parameter;
}

void OzmCtrlItemAuction::SetData(int nIndex, const CAuctionRegister& auction) {
    // A club id of 0 or less marks a free slot.
    const bool isEmpty = auction.integer(eOzmMSGAuctionRegister::ClubID) <= 0;
    isEmpty ? hideClub() : showClub(auction);
    // Slot 0 is never enabled, even when it is free; a free slot 2 is, and its button carries 2.
    setButton(isEmpty && nIndex != 0, nIndex);
}

void OzmCtrlItemAuctionRegister::SetData(const CAuctionRegister& auction) {
    showClub(auction);
    // Here the button carries the auction's id, not a slot index.
    setButton(true, auction.integer(eOzmMSGAuctionRegister::ID));
}

void OzmCtrlItemAuctionClose::SetData(const CAuctionClose& auction) {
    showClub(auction);
}

void OzmCtrlItemAuctionTender::SetData(const CAuctionTender& bid) {
    showClub(bid);
}

}  // namespace ozm
