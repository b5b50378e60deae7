/*
 * Puts the club's name, level and emblem on display.
 */
#include "app/home/OzmCtrlLevel.hpp"

#include "platform/base/Format.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

void OzmCtrlLevel::SetControl() {
    const OzmClubManager& club = OzmClubManager::inst();
    // Markup characters in the name are shown as they are.
    m_lblID->setText(escapeMarkup(club.GetClubName()));
    m_lblLv->setText(levelText(club.GetClubLevel()));
    m_ctrlEmblem->SetEmblem(club.GetTeamEmblem());
}

}  // namespace ozm
