#pragma once

#include <vector>

#include "foundation/rules/EventRules.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

struct sDataMission;

/// The daily missions, the achievements and the beginners' missions, each on a tab.
class OzmPanelMission : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Mission;
    using eTab = MissionKind;
    OzmPanelMission();

    void OnUpdatePanel() override;

    void SetMissionListAll(const CMissionDailyList& daily, const CMissionList& achieve,
                           const CMissionTutorialList& tutorial);
    /// A list that is not the shown tab's only sets its badge.
    template <class List>
    void SetMissionList(const List& list) {
        OnSetList(entriesOf(list));
        clearAlarmUnlessBadged();
    }
    void OnSuccessReward();

private:
    struct Entry {
        const sDataMission* mission;
        int count;
        bool collected;
    };
    struct Entries {
        eTab tab;
        std::vector<Entry> missions;

        /// Leaves out a mission that the table lacks.
        void add(int id, int count, bool collected);
    };

    static Entries entriesOf(const CMissionDailyList& daily);
    static Entries entriesOf(const CMissionList& chains);
    static Entries entriesOf(const CMissionTutorialList& tutorial);

    void OnClickTab(eTab tab);
    void OnClickReward(int id);
    void OnSetList(const Entries& entries);
    void SetMissionData(const Entry& entry);
    void clearAlarmUnlessBadged();

    Handle<OzmTabRow> m_tabs = part("tabs");
    Handle<OzmCtrlList> m_ctrlView = part("missions");
    std::vector<Handle<SceneObject>> m_tabIcon = parts("badge");
    eTab m_eCurTab = eTab::Daily;
    /// The next list updates the rows in place.
    bool m_bJustPropertyChanged = false;
};

}  // namespace ozm
