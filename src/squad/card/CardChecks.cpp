/*
 * Checks a card in a fixed order, first its lock, then its slot, then its equipment, and stops at
 * the first obstacle, so that one call shows at most one message.
 */
#include "squad/card/CardChecks.hpp"

#include "ui/Texts.hpp"

namespace ozm::OzmGlobal {
namespace {

constexpr int kCardIsLocked = 69;

}  // namespace

bool IsEquipped(const CPlayer& card) {
    using enum eOzmMSGPlayer;
    const bool wears =
        card.integer(Equip1Grade) > 0 || card.integer(Equip2Grade) > 0 || card.integer(Equip3Grade) > 0;
    if (wears) OzmCtrlManager::ActiveMessage(localText("label", "requiredDetach"));
    return wears;
}

bool IsDeleteablePlayer(const OzmCtrlCard& card, bool checksEquipment) {
    if (card.IsLock()) {
        toast(kCardIsLocked);
        return false;
    }
    if (card.GetFixedFormation() < eOzmFormation::Reserve) {
        toast("onlyReserve");
        return false;
    }
    // The equipment is looked at only on request, because IsEquipped itself shows a message when
    // it finds some.
    return !checksEquipment || !IsEquipped(card.temp);
}

}  // namespace ozm::OzmGlobal
