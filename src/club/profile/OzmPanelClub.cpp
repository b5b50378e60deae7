/*
 * Switches the pages of the club screen and picks the tab it opens on, which is the information
 * tab unless a guide has asked for another.
 */
#include "club/profile/OzmPanelClub.hpp"

#include "ui/OzmPanelManager.hpp"

namespace ozm {

OzmPanelClub::OzmPanelClub() {
    m_BGM = eOzmBGM::NONE;
    on("OnClickTab", &OzmPanelClub::OnClickTab);
}

void OzmPanelClub::SetGuideEnter(int iCategory) {
    m_bIsGuide = true;
    m_iCurCategory = iCategory;
    OzmPanelManager::SetCurPanel(kId);
}

void OzmPanelClub::OnClickTab(int idx) {
    m_iCurrentMainTab = idx;
    for (int tab = 0; tab < std::ssize(m_pages); ++tab) m_pages[tab]->setActive(tab == idx);
    if (idx == Information) m_ctrlMyInfo->reserveUpdate();
    if (idx == History) m_ctrlHistory->reserveUpdate();
}

void OzmPanelClub::OnUpdatePanel() {
    // Both flags are cleared as they are read, so a guide's category decides one opening and later
    // updates keep the current tab.
    if (std::exchange(m_bInit, false))
        m_iCurrentMainTab = std::exchange(m_bIsGuide, false) ? m_iCurCategory : Information;
    m_tabs->select(m_iCurrentMainTab);
}

}  // namespace ozm
