/*
 * Drives the mission screen through the web server: a click sends a request, and the list in a
 * reply becomes entries that set a tab's badge and, for the shown tab, its rows. Three kinds of
 * server record are first brought to one shape, so that badges and rows follow the same rules.
 * After a reward, the next list for the shown tab is drawn over the existing rows instead of
 * rebuilding them.
 */
#include "club/missions/OzmPanelMission.hpp"

#include "club/missions/OzmCtrlItemMission.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {

OzmPanelMission::OzmPanelMission() {
    on("OnClickTab", &OzmPanelMission::OnClickTab);
    on("OnClickReward", &OzmPanelMission::OnClickReward);
}

// `std::exchange` returns the old flag and lowers it, so the reset and the request run once each
// time `m_bInit` is raised.
void OzmPanelMission::OnUpdatePanel() {
    if (!std::exchange(m_bInit, false)) return;
    m_eCurTab = eTab::Daily;
    m_bJustPropertyChanged = false;
    m_tabs->show(toInt(m_eCurTab));
    OzmWebServer::inst().RequestMyMissionList();
}

// The old rows stay until the new list arrives; lowering the flag makes that list replace them.
void OzmPanelMission::OnClickTab(eTab tab) {
    m_eCurTab = tab;
    m_bJustPropertyChanged = false;
    switch (tab) {
        case eTab::Daily: return OzmWebServer::inst().RequestMissionDailyList();
        case eTab::Achieve: return OzmWebServer::inst().RequestMissionList();
        case eTab::Tutorial: return OzmWebServer::inst().RequestMissionTutorialList();
    }
}

void OzmPanelMission::OnClickReward(int id) {
    switch (missionKind(id)) {
        case MissionKind::Daily: return OzmWebServer::inst().RequestMissionDailyComplete(id);
        case MissionKind::Achieve: return OzmWebServer::inst().RequestMissionComplete(id);
        case MissionKind::Tutorial: return OzmWebServer::inst().RequestMissionTutorialComplete(id);
    }
}

void OzmPanelMission::OnSuccessReward() {
    toast("receiveMail");
    m_bJustPropertyChanged = true;
}

// An entry points into the mission table instead of copying the record, so it must not outlive the
// table.
void OzmPanelMission::Entries::add(int id, int count, bool collected) {
    const auto& table = OzmDataManager::inst().m_mapMission;
    if (table.contains(id)) missions.push_back({&table[id], count, collected});
}

OzmPanelMission::Entries OzmPanelMission::entriesOf(const CMissionDailyList& daily) {
    using enum eOzmMSGMissionDaily;
    Entries entries{eTab::Daily};
    for (const CMissionDaily& row : daily)
        entries.add(row.integer(ID), row.integer(Count), row.integer(Complete) != 0);
    return entries;
}

/// Each chain shows its next mission, or its last one when it is finished.
OzmPanelMission::Entries OzmPanelMission::entriesOf(const CMissionList& chains) {
    using enum eOzmMSGMission;
    Entries entries{eTab::Achieve};
    for (const CMission& chain : chains) {
        const int last = chain.integer(MaxID);
        const int collected = chain.integer(CompleteID);
        // With a last id of 305, a collected id of 302 shows 303, and 305 shows 305 as collected.
        // A collected id of 0 means that none is yet, so the chain's start is shown.
        const int next = collected == 0 ? chainStart(last) : collected + 1;
        entries.add(collected == last ? last : next, chain.integer(Count), collected == last);
    }
    return entries;
}

OzmPanelMission::Entries OzmPanelMission::entriesOf(const CMissionTutorialList& tutorial) {
    using enum eOzmMSGMissionTutorial;
    Entries entries{eTab::Tutorial};
    for (const CMissionTutorial& row : tutorial)
        entries.add(row.integer(ID), row.integer(Clear), row.integer(Complete) != 0);
    return entries;
}

void OzmPanelMission::SetMissionListAll(const CMissionDailyList& daily, const CMissionList& achieve,
                                        const CMissionTutorialList& tutorial) {
    OnSetList(entriesOf(daily));
    OnSetList(entriesOf(achieve));
    OnSetList(entriesOf(tutorial));
    clearAlarmUnlessBadged();
}

void OzmPanelMission::OnSetList(const Entries& entries) {
    const auto isClaimable = [](const Entry& entry) {
        return !entry.collected && entry.count >= entry.mission->iCount;
    };
    m_tabIcon[toInt(entries.tab)]->setActive(std::ranges::any_of(entries.missions, isClaimable));
    // An empty tutorial list also disables the tab, since `all_of` is true for no entries.
    if (entries.tab == eTab::Tutorial) {
        m_tabs->tab(toInt(eTab::Tutorial))
            .SetEnable(!std::ranges::all_of(entries.missions, &Entry::collected));
    }
    if (entries.tab != m_eCurTab) return;

    // Read after the tab check, so that another tab's list cannot use up the flag.
    if (!std::exchange(m_bJustPropertyChanged, false)) m_ctrlView->DeleteAllItem();
    for (const Entry& entry : entries.missions) SetMissionData(entry);
}

void OzmPanelMission::SetMissionData(const Entry& entry) {
    // An achievement takes over the row of the one before it.
    const int id = entry.mission->iID;
    // `OnSetList` lets through only the shown tab's entries, so `m_eCurTab` tells their kind.
    const bool isAchievement = m_eCurTab == eTab::Achieve;
    OzmCtrlItemMission& row = m_ctrlView->showOrAdd<OzmCtrlItemMission>(isAchievement ? chainStart(id) : id);
    row.SetData(*entry.mission, entry.count, entry.collected);
    // A collected achievement is the last of its chain and stays visible; a collected row of the
    // other tabs is hidden.
    row.setActive(isAchievement || !entry.collected);
}

// Looks at the badges of all tabs, so it must follow `OnSetList`; one badge still on leaves the
// alarm as it is.
void OzmPanelMission::clearAlarmUnlessBadged() {
    if (std::ranges::none_of(m_tabIcon, [](const auto& badge) { return badge->isSwitchedOn(); })) {
        OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::Mission);
    }
}

}  // namespace ozm
