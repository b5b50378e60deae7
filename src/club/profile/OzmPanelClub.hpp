/*
 * Declares the club screen, whose tab numbers tie together the tab row, the pages and the category
 * a guide passes in.
 */
#pragma once

#include <vector>

#include "club/profile/OzmCtrlHistory.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The player's own club, in four tabs.
class OzmPanelClub : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::ClubManage;
    // The values index m_pages, so their order must match page0 to page3.
    enum Tab { Information, History, Inventory, Collection };

    OzmPanelClub();

    void SetGuideEnter(int iCategory) override;
    void OnClickTab(int idx);
    void OnUpdatePanel() override;

    Handle<OzmCtrlHistory> m_ctrlHistory = part("page1");

private:
    Handle<OzmTabRow> m_tabs = part("mainTabs");
    /// By Tab.
    std::vector<Handle<SceneObject>> m_pages{part("page0"), part("page1"), part("page2"), part("page3")};
    // The same part as m_pages[0], held as a control so that it can be told to update.
    Handle<OzmCtrl> m_ctrlMyInfo = part("page0");
    int m_iCurrentMainTab = Information;
    int m_iCurCategory = Information;
    bool m_bIsGuide = false;
};

}  // namespace ozm
