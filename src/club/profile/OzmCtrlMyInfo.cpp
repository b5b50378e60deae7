/*
 * Fills the club page from the record that the club manager holds, and passes clicks on to popups,
 * the shop or the server. The click handlers do not change that record themselves; the page shows
 * new values when `UpdateControl` runs again. Facility numbers start at 1 and choose both the slot
 * and the beginners' mission.
 */
#include "club/profile/OzmCtrlMyInfo.hpp"

#include "club/looks/OzmCtrlPopupEmblem.hpp"
#include "club/looks/OzmCtrlPopupUniform.hpp"
#include "club/profile/OzmCtrlPopupChangeClubName.hpp"
#include "club/profile/OzmCtrlPopupSocialDesc.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"

namespace ozm {
namespace {

// Reported to the server as cleared when an introduction is submitted.
constexpr int kIntroductionMission = 5001;
/// Plus the facility.
constexpr int kFacilityMissions = 5002;

}  // namespace

OzmCtrlMyInfo::OzmCtrlMyInfo() {
    on("OnClickClubIntroduce", &OzmCtrlMyInfo::OnClickClubIntroduce);
    on("OnClickChangeClubName", &OzmCtrlMyInfo::OnClickChangeClubName);
    on("OnClickEmblemEdit", &OzmCtrlMyInfo::OnClickEmblemEdit);
    on("OnClickUniformEdit", &OzmCtrlMyInfo::OnClickUniformEdit);
    on("OnClickHonorShopOpen", &OzmCtrlMyInfo::OnClickHonorShopOpen);
    on("OnClickSocialUpgrade", &OzmCtrlMyInfo::OnClickSocialUpgrade);
    on("OnClickSocialUpgradeComplete", &OzmCtrlMyInfo::OnClickSocialUpgradeComplete);
}

void OzmCtrlMyInfo::UpdateControl() {
    showIdentity();
    showProgress();
    showLooks();
    showFacilities();
}

void OzmCtrlMyInfo::OnClickClubIntroduce() {
    const std::string text = m_inpIntroduce->text();
    // An empty text skips the check and is sent too; any other is dropped if the check finds a
    // fault.
    if (!text.empty() && OzmGlobal::checkFreeText(text) != TextFault::None) return;
    OzmWebServer::inst().RequestClubIntroduce(text);
    OzmWebServer::inst().RequestMissionTutorialClear(kIntroductionMission);
}

void OzmCtrlMyInfo::OnClickChangeClubName() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupChangeClubName>().SetPopup();
}

void OzmCtrlMyInfo::OnClickEmblemEdit() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupEmblem>().SetPopup();
}

void OzmCtrlMyInfo::OnClickUniformEdit() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupUniform>().SetPopup();
}

void OzmCtrlMyInfo::OnClickHonorShopOpen() {
    // A null panel makes the click do nothing.
    if (OzmPanel* shop = OzmPanelManager::GetPanel(eOzmPanel::Shop))
        shop->SetGuideEnter(OzmGlobal::iShopHonorTab);
}

void OzmCtrlMyInfo::OnClickSocialUpgrade(eOzmClubSocial facility) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupSocialDesc>().SetPopup(facility);
}

void OzmCtrlMyInfo::OnClickSocialUpgradeComplete(eOzmClubSocial facility) {
    OzmWebServer::inst().RequestUpgradeSocialComplete(facility);
    // The facility's number is added to the base: facility 2 reports mission 5004.
    OzmWebServer::inst().RequestMissionTutorialClear(kFacilityMissions + toInt(facility));
}

void OzmCtrlMyInfo::showIdentity() {
    const OzmClubManager& club = OzmClubManager::inst();
    // The name is free text, so its markup is escaped before the label reads it.
    m_lblClubName->setText(escapeMarkup(club.GetClubName()));
    // The rename button appears only while the flag is exactly 1.
    m_trmChangeClubName->setActive(club.GetChangeClubNameFlag() == 1);
    m_lblCreateDay->setText(localText("club", "founded", club.GetClubCreateTime()));

    m_lblNation->setText(nameOfCountry(club.GetClubNation()));
    m_sprNation->setSprite(flagOfCountry(club.GetClubNation()));
    // The club record may be replaced in the middle of a sentence.
    if (!m_inpIntroduce->hasFocus()) m_inpIntroduce->setText(club.GetClubIntroduce());
}

void OzmCtrlMyInfo::showProgress() {
    const OzmClubManager& club = OzmClubManager::inst();
    // A level's row holds the experience needed to reach it, so the next level's row is read: at
    // level 4, that of level 5.
    const int needed = OzmDataManager::inst().GetClubLevel(club.GetClubLevel() + 1).iEXP;
    m_lblClubLevel->setText(levelText(club.GetClubLevel()));
    m_lblCurExp->setText(formatText("EXP {0}", club.GetClubLevelExp()));
    m_lblNeedExp->setText(formatText("/ {0}", needed));
    // 150 of 600 gives 0.25. A requirement of 0 shows a full bar and avoids dividing by zero.
    m_ctrlSliderClub->setValue(
        needed > 0 ? static_cast<float>(club.GetClubLevelExp()) / static_cast<float>(needed) : 1);
    m_lblHonorPoint->setText(formatText("{0} HP", OzmGlobal::MakeNumFormat(club.GetHP())));
}

void OzmCtrlMyInfo::showLooks() {
    const OzmClubManager& club = OzmClubManager::inst();
    m_ctrlMyEmblem->SetEmblem(club.GetTeamEmblem());
    const UniformSets sets = uniformSetsOf(club.GetTeamUniform());
    // The sets and the pictures share the order of `eUniformSets`, so there must be a picture for
    // each set.
    for (std::size_t kind = 0; kind < sets.size(); ++kind) m_ctrlMyUniform[kind]->SetUniform(sets[kind]);
}

void OzmCtrlMyInfo::showFacilities() {
    const OzmClubManager& club = OzmClubManager::inst();
    for (const eOzmClubSocial facility :
         {eOzmClubSocial::Sponser, eOzmClubSocial::Stadium, eOzmClubSocial::Staff}) {
        // Slots count from 0 and facilities from 1, so facility 3 fills slot 2.
        m_ctrlFieldUpgrade[toInt(facility) - 1]->SetData(club.GetClubSocial(facility),
                                                         club.GetClubSocialCool(facility),
                                                         club.GetClubSocialSuccess(facility));
    }
}

}  // namespace ozm
