/*
 * Shows a single good with its price, the money left afterwards and any reason it cannot be
 * bought. SetPopup stores the item, currency, count and limit flag, and SetPopupData derives
 * everything on display from them; a change of count runs SetPopupData again. Buying hands the
 * item and count to the shared purchase functions, and the reply comes back through OnSuccessBuy,
 * which presents the result and closes the popup.
 */
#include "club/shop/OzmCtrlPopupShopDesc.hpp"

#include <algorithm>
#include <optional>

#include "foundation/rules/ItemKinds.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using OzmGlobal::MakeNumFormat;
using namespace ShopRules;

// Any other key, FREE among them, counts as 0, so such a good can be bought only if its total is 0
// as well.
int moneyHeld(std::string_view payKey) {
    const OzmClubManager& club = OzmClubManager::inst();
    if (payKey == "GP") return club.GetGP();
    if (payKey == "SP") return club.GetSP();
    if (payKey == "TP") return club.GetTP();
    return payKey == "HP" ? club.GetHP() : 0;
}

/// Why the club could not hold that many of the good, if it could not.
std::optional<eOzmServerErrorMessage> lackOfRoom(const sDataItem& good, int count) {
    using enum eOzmServerErrorMessage;
    const OzmClubManager& club = OzmClubManager::inst();
    const std::string& kind = good.szKeyType;
    // Filling the last place is allowed: with 48 of 50 cards, 2 more fit and 3 are refused.
    if (kind == "card" && club.GetClubPlayerCardCount() + count > club.GetClubPlayerCardMaxCount())
        return BuyPlayerCard_PlayerCardFull;
    if (kind == "equip" && club.GetClubCabinetCount() + count > club.GetClubCabinetMaxCount())
        return BuyEquipment_CabinetFull;
    // Recovery items have a fixed ceiling from the shop rules instead of a capacity that belongs
    // to the club.
    if (kind == "MP" && club.GetClubMatchPointCount() + count > kMostRecoveryItems)
        return BuyETC_AlreadyMatchPointMax;
    if (kind == "CP" && club.GetClubConditionPointCount() + count > kMostRecoveryItems)
        return BuyETC_AlreadyCondtionPointMax;
    return std::nullopt;
}

/// None for a good that is no expansion.
std::optional<int> expansionsLeft(const sDataItem& good) {
    const OzmClubManager& club = OzmClubManager::inst();
    // Never below 0, so a club at or past the maximum reads as having none left.
    if (good.szKeyType == "SlotExtent")
        return std::max(0, kMostCardExpansions - club.GetClubExpansionPlayerCardCount());
    if (good.szKeyType == "CabientExtent")
        return std::max(0, kMostCabinetExpansions - club.GetClubExpansionCabinetCount());
    return std::nullopt;
}

}  // namespace

OzmCtrlPopupShopDesc::OzmCtrlPopupShopDesc() {
    on("OnClickItemCount", &OzmCtrlPopupShopDesc::OnClickItemCount);
    on("OnClickBuy", &OzmCtrlPopupShopDesc::OnClickBuy);
}

// Looked up by id at each use, so the popup keeps a number and no reference into the table.
const sDataItem& OzmCtrlPopupShopDesc::selected() const {
    return OzmDataManager::inst().GetItem(m_nSelectedIndex);
}

void OzmCtrlPopupShopDesc::SetPopup(int idx, const std::string& szKeyPay, int nCount, bool bEnable) {
    open();
    m_nSelectedIndex = idx;
    m_szKeyPay = szKeyPay;
    m_nItemCount = nCount;
    m_bEnable = bEnable;
    // The fields above must be set by now, since selected() and SetPopupData read them.
    m_trmItemCount->setActive(isSoldInBulk(selected(), szKeyPay));
    // Puts the count tabs back to the first one, as the popup may still show the choice made for
    // an earlier good.
    m_firstCount->setOn(true);
    SetPopupData(selected());
}

void OzmCtrlPopupShopDesc::SetPopupData(const sDataItem& good) {
    const int total =
        totalPrice(good, m_szKeyPay, m_nItemCount, OzmClubManager::inst().GetChangeClubNameFlag());
    const std::optional<int> expansions = expansionsLeft(good);
    m_sprGood->setSprite(OzmDataManager::inst().GetShopItem(good.iID).szPrefab);
    m_lblTitle->setText(localText("item", good.szKeyName));
    m_lblDesc->setText(localText("shopitem", good.iID, expansions.value_or(0)));
    showPayment(good, total);

    const auto refusal = lackOfRoom(good, m_nItemCount);
    // This runs for every count that is tried, so picking a larger count can bring the message up
    // while a smaller one did not.
    if (refusal) OzmCtrlManager::ActiveMessage(OzmDataManager::GetServerErrorMessage(*refusal));
    // An empty optional is unequal to 0, so goods that are no expansion pass this test; an
    // expansion with none left fails it.
    const bool fits = !refusal && expansions != 0 && !isHeldRenameRight(good);
    m_btnBuy->setEnabled(m_bEnable && fits && moneyHeld(m_szKeyPay) >= total);
    // Tells of the purchase limit alone. Lack of money or room disables the button without this
    // label.
    m_lblDisable->setActive(!m_bEnable);
}

// Captions and amounts are two labels set side by side, so each line added to one needs its
// partner in the other.
void OzmCtrlPopupShopDesc::showPayment(const sDataItem& good, int total) {
    const std::string currency = localText("item", m_szKeyPay);
    const bool isFree = m_szKeyPay == "FREE";
    const bool isGP = m_szKeyPay == "GP";
    m_lblPrice->setText(isFree ? currency : formatText("{0} {1}", MakeNumFormat(total), currency));
    m_lblVIPPoint->setText(isGP ? localText("shop", "getvippoint", total) : "");

    std::string captions;
    std::string amounts;
    // Only goods paid in GP can have a bonus line, and it comes before the balance.
    if (isGP && !good.szKeyDes2.empty()) {
        captions = localText("item", "bonus") + "\n";
        amounts = formatText("+{0} {1}\n", MakeNumFormat(good.G2), localText("item", good.szKeyDes2));
    }
    if (!isFree) {
        const int held = moneyHeld(m_szKeyPay);
        captions += localText("shop", "beforemoney") + "\n" + localText("shop", "postmoney");
        amounts += formatText("{0} {1}\n", MakeNumFormat(held), currency);
        // The balance after buying may be negative and is then red: 500 held against a total of
        // 800 shows -300.
        amounts += formatText("{0}{1}[-] {2}", held < total ? "[ff0000]" : "[ffffff]",
                              MakeNumFormat(held - total), currency);
    }
    m_lblContent1->setText(captions);
    m_lblContent2->setText(amounts);
}

void OzmCtrlPopupShopDesc::OnClickItemCount(int idx) {
    // The tab's index is used as the count itself, with no table in between.
    m_nItemCount = idx;
    SetPopupData(selected());
}

void OzmCtrlPopupShopDesc::OnClickBuy() {
    requestPurchase(selected(), m_nItemCount);
}

void OzmCtrlPopupShopDesc::OnSuccessBuy(const Bought& bought) {
    // Runs before close() and relies on the selection being the good that was bought.
    presentPurchase(selected(), bought);
    close();
}

}  // namespace ozm
