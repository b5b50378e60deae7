/*
 * Fills the level-up popup with pairs of old and new values, then shows it and plays a sound. The
 * card capacity is taken straight from the club copy and the incoming record, while stamina, cool
 * time and the social limit come from the level table, looked up once for each of the two levels.
 */
#include "club/profile/OzmCtrlPopupLevelup.hpp"

#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"
#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {

void OzmCtrlPopupLevelup::SetPopup(const CClubInfo& newClubInfo) {
    const OzmClubManager& club = OzmClubManager::inst();
    const int level = newClubInfo.integer(eOzmMSGClubInfo::Level);
    const sDataClubLevel& before = OzmDataManager::inst().GetClubLevel(club.GetClubLevel());
    const sDataClubLevel& after = OzmDataManager::inst().GetClubLevel(level);

    m_lblLevel->setText(std::to_string(level));
    m_lblContent1->setText(formatText("{0} ▶ {1}", club.GetClubPlayerCardMaxCount(),
                                      newClubInfo.integer(eOzmMSGClubInfo::PlayerCardMaxCount)));
    m_lblContent2->setText(formatText("{0} ▶ {1}", before.iStamina, after.iStamina));
    // Argument 2 is the unit and appears twice, so that both numbers carry it.
    m_lblContent3->setText(
        formatText("{0}{2} ▶ {1}{2}", before.iCondiCooltime, after.iCondiCooltime, localText("time", "sec")));
    m_lblContent4->setText(formatText("Lv.{0} ▶ Lv.{1}", before.iSocialLevelLimit, after.iSocialLevelLimit));
    // Hidden when the level leaves the limit alone: 3 to 4 shows it, 3 to 3 does not.
    m_objSubContent->setActive(before.iSocialLevelLimit != after.iSocialLevelLimit);

    setActive(true);
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Success);
}

}  // namespace ozm
