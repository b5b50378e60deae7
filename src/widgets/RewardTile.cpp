/*
 * Fills a tile with the picture, name, amount and grade of one row of the Item table. The overload
 * that takes a kind and a grade key only looks up the id and hands over to the other. Each call
 * sets all four parts again, so nothing of an earlier reward remains.
 */
#include "widgets/RewardTile.hpp"

#include <algorithm>
#include <array>

#include "foundation/OzmGlobal.hpp"
#include "foundation/tables/ItemLookup.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr std::array<std::string_view, 6> kGradeLetters{"D", "C", "B", "A", "S", "SS"};
constexpr std::array<std::string_view, 4> kCurrencies{"SP", "GP", "TP", "HP"};

// Grades count from 1 and the array from 0: grade 4 gives index 3, "A". Out of range, 0 gives "D"
// and 9 gives "SS".
std::string_view gradeLetter(int grade) {
    return kGradeLetters[std::clamp<int>(grade, 1, kGradeLetters.size()) - 1];
}

/// Money is a sum, and anything else a number of pieces.
std::string amountText(const sDataItem& item, int count) {
    const bool isMoney = std::ranges::count(kCurrencies, item.szKeyType) > 0;
    // Three cards show as "×3", while a sum of SP shows as the bare number.
    return formatText(isMoney ? "{0}" : "×{0}", OzmGlobal::MakeNumFormat(count));
}

}  // namespace

std::string RewardTile::pictureOf(const sDataItem& item) {
    return item.iID == 0 ? "" : "items/Icon_Item_" + item.szKeyType;
}

void RewardTile::setReward(int itemId, int count) {
    const sDataItem& item = OzmDataManager::inst().GetItem(itemId);
    m_sprItem->setSprite(pictureOf(item));
    m_lblName->setText(item.iID == 0 ? "" : localText("item", item.szKeyName));
    m_lblAmount->setText(item.iID == 0 ? "" : amountText(item, count));
    showGrade(item);
}

void RewardTile::setReward(std::string_view keyType, std::string_view gradeKey, int count) {
    setReward(itemOfKind(OzmDataManager::inst(), keyType, gradeKey), count);
}

void RewardTile::showGrade(const sDataItem& item) {
    // Only a description key that starts with "grade" marks an item as graded.
    m_lblGrade->setActive(item.szKeyDes1.starts_with("grade"));
    if (!m_lblGrade->isSwitchedOn()) return;

    // G3 and G4 bound the grades that the item can have: 2 and 4 show as "C–A", 3 and 3 as "B".
    // The label's colour follows the upper one.
    const int lowest = item.G3;
    const int highest = item.G4;
    m_lblGrade->setText(
        formatText(lowest == highest ? "{0}" : "{0}–{1}", gradeLetter(lowest), gradeLetter(highest)));
    m_lblGrade->surface.fill = OzmColorManager::gradeColor(highest);
}

}  // namespace ozm
