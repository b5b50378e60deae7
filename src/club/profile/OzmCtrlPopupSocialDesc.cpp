/*
 * Shows what upgrading one club facility would bring and sends the upgrade request. The chosen
 * facility is the one thing kept between opening and the click; both steps look up the table row
 * of the next level from the club's present level.
 */
#include "club/profile/OzmCtrlPopupSocialDesc.hpp"

#include "club/profile/OzmCtrlItemClubSocial.hpp"
#include "foundation/OzmGlobal.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

const sDataSocial& nextLevelOf(eOzmClubSocial facility) {
    return OzmDataManager::inst().GetSocial(OzmClubManager::inst().GetClubSocial(facility) + 1);
}

// Hours are neither padded nor turned into days: 3725 seconds give 1:02:05 and 90000 give
// 25:00:00.
std::string durationText(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    return formatText("{0}:{1:D2}:{2:D2}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace

void OzmCtrlPopupSocialDesc::SetPopup(eOzmClubSocial facility) {
    m_index = facility;
    const sDataSocial& next = nextLevelOf(facility);
    m_lblTitle->setText(
        localText("social", "upgradeTitle", localText("social", toInt(facility)), next.iLevel));
    m_sprPicture->setSprite(formatText("club/facility{0}", toInt(facility)));
    // The level before the offered one, so the two texts stand for now and after the upgrade.
    m_lblContent1->setText(OzmCtrlItemClubSocial::proceedsText(next.iLevel - 1));
    m_lblContent2->setText(OzmCtrlItemClubSocial::proceedsText(next.iLevel));
    m_lblContent3->setText(formatText("{0} SP", OzmGlobal::MakeNumFormat(next.iCommission)));
    m_lblContent4->setText(durationText(next.iSecond));
    open();
}

void OzmCtrlPopupSocialDesc::OnClickUpgrade() {
    // Holding exactly the commission is enough. On a shortage the popup stays open behind the
    // message and nothing is sent.
    if (OzmClubManager::inst().GetSP() < nextLevelOf(m_index).iCommission) {
        OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughSP, nullptr, ePopupType::Confirm,
                                    OzmDataManager::GetPopupMessage("notEnoughSP"));
        return;
    }
    OzmWebServer::inst().RequestUpgradeSocial(m_index);
    close();
}

}  // namespace ozm
