/*
 * Prices a purchase as unit price times count, with a flat price for a club's first rename and a
 * discount for packs bought with GP in twos or more.
 */
#include "foundation/rules/ShopRules.hpp"

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/ItemKinds.hpp"

namespace ozm::ShopRules {
namespace {

constexpr int kNeverRenamed = -1;
constexpr int kFirstRenamePrice = 3;

bool isPack(const sDataItem& good) {
    return good.szKeyType == "card" || good.szKeyType == "equip";
}

}  // namespace

bool isSoldInBulk(const sDataItem& good, std::string_view payKey) {
    return payKey != "FREE" && (isPack(good) || good.szKeyType == "MP" || good.szKeyType == "CP");
}

int totalPrice(const sDataItem& good, std::string_view payKey, int count, int renameFlag) {
    if (good.iType == ItemType::Rename && renameFlag == kNeverRenamed) return kFirstRenamePrice;

    const int total = good.iPrice * count;
    if (!isPack(good) || payKey != "GP" || count < 2) return total;
    // A count of exactly kMostAtOnce takes entry 2; other counts from two up take entry 1.
    const float rate = OzmGlobal::m_shopDiscount[count == kMostAtOnce ? 2 : 1];
    // The cast drops fractions of the discount: at a rate of 0.25, a total of 30 loses 7, not 7.5,
    // and costs 23.
    return total - static_cast<int>(rate * static_cast<float>(total));
}

}  // namespace ozm::ShopRules
