/*
 * Decides whether a received item gets a reveal and turns its fields into the card or equipment
 * record that the matching popup shows.
 */
#include "development/reveal/Received.hpp"

#include <algorithm>

#include "development/reveal/OzmCtrlPopupCardGet.hpp"
#include "development/reveal/OzmCtrlPopupEquipGet.hpp"
#include "foundation/OzmGlobal.hpp"
#include "foundation/rules/ItemKinds.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

using Received = eOzmMSGReceiveItem;

constexpr int kRevealedTypes[] = {ItemType::Card, ItemType::HeroCard, ItemType::Equipment,
                                  ItemType::MagicEquipment, ItemType::RareEquipment};

}  // namespace

bool hasReveal(const CReceiveItem& item) {
    // Both conditions must hold: an item of a listed type that carries an item ID is not revealed.
    return item.integer(Received::ItemID) == 0 &&
           std::ranges::count(kRevealedTypes, item.integer(Received::ItemType)) > 0;
}

void reveal(const CReceiveItem& item, bool maySkip) {
    const int license = item.integer(Received::LicenseID);
    const int grade = item.integer(Received::Grade);
    // The licence, not the item type, picks the popup: a LicenseID of 120 opens the card reveal,
    // and 0 the equipment reveal.
    if (license > 0) {
        const OzmClubManager& club = OzmClubManager::inst();
        // This record is built for display from the received fields and the club's own ID and
        // name; it is not looked up among the club's cards.
        CPlayer card;
        card.SetPlayerData(club.GetMyClubID(), club.GetClubName(),
                           OzmGlobal::GetRealPlayerCardName("", license), license, grade,
                           item.integer(Received::Param));
        OzmCtrlManager::GetCtrl<OzmCtrlPopupCardGet>().SetPopup(card, maySkip);
    } else {
        CCabinet piece;
        piece.SetCabinetData(item.integer(Received::CabinetType), item.integer(Received::CabinetWearType),
                             item.integer(Received::CabinetPosType), grade);
        OzmCtrlManager::GetCtrl<OzmCtrlPopupEquipGet>().SetPopup(piece, maySkip);
    }
}

}  // namespace ozm
