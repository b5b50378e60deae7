/*
 * Fills the attendance calendar from the daily table, giving each tile one day in table order. The
 * popup passes the same day count and reward flag to all the tiles, and each tile works out from
 * its own day number whether it is past, today or still to come.
 */
#include "club/events/OzmCtrlPopupDailyCheck.hpp"

#include "foundation/OzmGlobal.hpp"
#include "ui/Texts.hpp"
#include "widgets/RewardTile.hpp"

namespace ozm {
namespace {

/// Money and recovery items have the ids below this one.
constexpr int kFirstNamedItem = 100;
constexpr float kCheckMarkAlpha = 0.8f;
constexpr float kPastDayAlpha = 0.5f;
constexpr float kTodayScale = 1.2f;

// Below kFirstNamedItem the amount stands on a line above the name and the description is skipped.
// Other items read as name, description in brackets, then the count, so 3 of one end in "x3" and a
// single one shows no count.
std::string rewardText(const sDataItem& item, int count) {
    std::string text = localText("item", item.szKeyName);
    if (item.iID < kFirstNamedItem) return formatText("{0}\n{1}", OzmGlobal::MakeNumFormat(count), text);
    if (!item.szKeyDes1.empty()) text += formatText(" ({0})", localText("item", item.szKeyDes1));
    return count == 1 ? text : formatText("{0} x{1}", text, OzmGlobal::MakeNumFormat(count));
}

}  // namespace

void OzmCtrlItemDaily::SetData(const sDataDaily& day, bool bIsReward, int nDailyCount) {
    const sDataItem& item = OzmDataManager::inst().GetItem(day.iReward);
    // An item id of 0 ends the call before any part of the tile is changed.
    if (item.iID == 0) return;
    m_lblDay->setText(localText("label", "days", day.iID));
    m_lblName->setText(rewardText(item, day.iCount));
    m_sprIcon->setSprite(RewardTile::pictureOf(item));

    const bool isToday = day.iID == nDailyCount;
    const bool isPast = day.iID < nDailyCount;
    m_sprReward->setActive(isToday);
    // With a day count of 5, days 1 to 4 are marked and day 6 is not. Day 5 is marked only when
    // its reward was granted earlier, so a fresh reward is shown without the mark.
    m_sprCheckMark->setAlpha(isPast || (isToday && !bIsReward) ? kCheckMarkAlpha : 0);
    // Scale and alpha are set in both cases, because a tile keeps its look from the last time the
    // popup was opened.
    object().scale = isToday ? Vec3(kTodayScale, kTodayScale, 1) : Vec3(1);
    require<Widget>(object()).setAlpha(isPast ? kPastDayAlpha : 1);
}

void OzmCtrlPopupDailyCheck::SetPopup(bool bIsReward, int nDailyCount) {
    open();
    const std::vector<sDataDaily> days = OzmDataManager::inst().GetDailyList();
    for (std::size_t i = 0; i < m_ctrlItemDaily.size(); ++i) {
        // Tiles beyond the end of the table are hidden, and days beyond the last tile are not
        // shown.
        m_ctrlItemDaily[i]->setActive(i < days.size());
        if (i < days.size()) m_ctrlItemDaily[i]->SetData(days[i], bIsReward, nDailyCount);
    }
}

}  // namespace ozm
