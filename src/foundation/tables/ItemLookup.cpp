/*
 * Translates the kind and grade keys of reward tables into item ids and amounts.
 */
#include "foundation/tables/ItemLookup.hpp"

#include <algorithm>

#include "platform/base/Strings.hpp"

namespace ozm {

int itemOfKind(const GameTables& tables, std::string_view keyType, std::string_view gradeKey) {
    // The first match in table order wins, and an item without a grade key matches any grade.
    const auto found = std::ranges::find_if(tables.m_mapItem, [&](const sDataItem& item) {
        return item.szKeyType == keyType && (item.szKeyDes1.empty() || item.szKeyDes1 == gradeKey);
    });
    return found == tables.m_mapItem.end() ? 0 : found->iID;
}

ItemAmount rewardOf(const GameTables& tables, const sDataEventBingo_Reward& step) {
    // For money, the first key holds the amount.
    return {itemOfKind(tables, step.szType, step.szStringKey2),
            parseInt(step.szStringKey1).value_or(step.iCount)};
}

}  // namespace ozm
