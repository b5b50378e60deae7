/*
 * Fills the entries of the home screen's side lists and hides them once their time is up. The
 * server's records give seconds left, which are turned into an end time by adding them either to
 * the present game time or to the time at which the club copy was last updated. Entries are hidden
 * and not destroyed, so a later call with fresh data can show the same one again.
 */
#include "app/home/ListEntries.hpp"

#include <utility>

#include "app/home/Menus.hpp"
#include "app/home/OzmCtrlHomeListItem.hpp"
#include "foundation/OzmGlobal.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"
#include "widgets/RewardTile.hpp"
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"

namespace ozm {
namespace {

constexpr int kAdvertPassItem = 21000;
/// Gives the server's clock time to reach the new board.
constexpr float kExchangeGraceSeconds = 1;

constexpr std::pair<std::string_view, std::string_view> kNoticeIcons[] = {
    {"compUpgrade", "items/Mission_Facility"},
    {"newRegister", "items/Mission_Collection"},
    {"newEmblem", "items/Mission_Club"},
    {"newUniform", "items/Icon_Item_upper"},
};

}  // namespace

OzmCtrlNoticesItem::OzmCtrlNoticesItem() {
    on("OnClickNotice", &OzmCtrlNoticesItem::OnClickNotice);
    on("OnClickExit", &OzmCtrlNoticesItem::OnClickExit);
}

void OzmCtrlNoticesItem::SetNoticesData(int tab, const std::string& key) {
    m_tab = tab;
    // The key is part of the text's name: newEmblem gives notices/newEmblem1. A key that is
    // missing from kNoticeIcons gets its title but keeps the icon it had.
    m_title->setTextKey(formatText("notices/{0}1", key));
    for (const auto& [notice, icon] : kNoticeIcons) {
        if (notice == key) m_icon->setSprite(icon);
    }
}

void OzmCtrlNoticesItem::OnClickNotice() {
    enterOnTab(eOzmPanel::ClubManage, m_tab);
}

OzmCtrlEventBuff::OzmCtrlEventBuff() {
    on("OnClickBuffInfo", &OzmCtrlEventBuff::OnClickBuffInfo);
}

void OzmCtrlEventBuff::SetEventBuffData(const CBuffEventInfo& buff) {
    show(buff.integer(eOzmMSGBuffEventInfo::BuffEventID), buff.integer(eOzmMSGBuffEventInfo::BuffEventCool));
}

void OzmCtrlEventBuff::SetAssosiationBuffData(int id, int level, int secondsLeft) {
    m_iBuffLevel = level;
    show(id, secondsLeft);
}

void OzmCtrlEventBuff::show(int id, int secondsLeft) {
    m_iBuffType = id;
    // At game time 100 with 30 seconds left the end is 130, and update hides the icon from then
    // on.
    m_fRemainTime = scene().time() + static_cast<float>(secondsLeft);
    m_sprIcon->setSprite(OzmCtrlBuffDesc::iconOf(id));
    setActive(true);
}

void OzmCtrlEventBuff::OnClickBuffInfo() {
    OzmCtrlBuffDesc& bubble = object().getInParents<OzmCtrlHomeListItem>()->buffBubble();
    const std::string timeLeft = OzmGlobal::MakeRemainTimeFormat(m_fRemainTime);
    // IDs from kNewPlayer upwards are shown with a level; the others are events, for which
    // m_iBuffLevel is not set.
    if (m_iBuffType >= OzmCtrlBuffDesc::kNewPlayer) {
        bubble.SetAssosiationBuff(m_iBuffType, timeLeft, m_iBuffLevel, 0);
    } else {
        bubble.SetEventBuff(m_iBuffType, timeLeft, 0);
    }
}

void OzmCtrlEventBuff::update() {
    if (scene().time() >= m_fRemainTime) setActive(false);
}

void OzmCtrlExchangeInfo::SetExchangeInfo() {
    using enum eOzmMSGExchangeInfo;
    const OzmClubManager& club = OzmClubManager::inst();
    const std::optional<CExchangeInfo>& board = club.m_cExchangeInfo;
    // Ends the countdown of an earlier call; with two running, each would ask for the board.
    stopAllRoutines();
    setActive(board && board->integer(ExchangePlayerID) != 0);
    if (board)
        startRoutine(
            StartCoolTime(club.m_fLastUpdateTimeExchange + static_cast<float>(board->integer(RefreshTime))));
}

Routine OzmCtrlExchangeInfo::StartCoolTime(float endTime) {
    while (endTime > 0) {
        m_lblItemDesc->setText(OzmGlobal::MakeRemainTimeFormat(endTime));
        co_await nextFrame();
    }
    co_await seconds(kExchangeGraceSeconds);
    OzmWebServer::inst().RequestExchangeInfo();
    setActive(false);
}

void OzmCtrlUsingItemInfo::SetUsingItemInfo(eOzmMSGClubInfo column) {
    const OzmClubManager& club = OzmClubManager::inst();
    const bool isAdvertPass = column == eOzmMSGClubInfo::SubscriptionDay;
    // The advert pass has a fixed item and a time column of its own. For the others the column
    // holds the item's ID and the one after it the seconds left.
    const int itemID = isAdvertPass ? kAdvertPassItem : club.m_cMyClubInfo.integer(column);
    const int secondsLeft =
        club.m_cMyClubInfo.integer(isAdvertPass ? eOzmMSGClubInfo::SubscriptionCool : columnAfter(column, 1));
    m_fRemainTime = club.m_fLastUpdateTimeClub + static_cast<float>(secondsLeft);
    // The club copy may have been read a while ago: updated at 50 with 30 seconds left, the item
    // ends at 80 and stays hidden at 90.
    setActive(itemID != 0 && m_fRemainTime > scene().time());
    if (!isSwitchedOn()) return;

    const sDataItem& item = OzmDataManager::inst().GetItem(itemID);
    m_sprIcon->setSprite(RewardTile::pictureOf(item));
    m_lblName->setText(localText("item", item.szKeyName));
}

void OzmCtrlUsingItemInfo::update() {
    m_lblDesc->setText(OzmGlobal::MakeRemainTimeFormat(m_fRemainTime));
    if (m_fRemainTime <= 0) setActive(false);
}

}  // namespace ozm
