#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The hub, from which the player enters the six competitions.
class OzmPanelMatch : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Match;
    enum class eMatchIndex { None = -1, Arcade, AMatch, World, Lumen, Tour, Challenge, Num };

    OzmPanelMatch() { on("OnClickSelectMatch", &OzmPanelMatch::OnClickSelectMatch); }

    void setEvents(const CEventMatchCool& events);
    void OnUpdatePanel() override;
    /// The first tap selects a competition, and the second enters it.
    void OnClickSelectMatch(eMatchIndex index);

private:
    void enter(eMatchIndex index);

    std::vector<Handle<SceneObject>> m_matchBtn = parts("btnMatch");
    Handle<Label> m_lblContent = part("lblContent");
    Handle<SceneObject> m_trmEventArcadeEmblem = part("btnMatch0/eventMark");
    Handle<SceneObject> m_trmEventAMatchEmblem = part("btnMatch1/eventMark");
    eMatchIndex curSelected = eMatchIndex::None;
    /// The seconds that each event still runs; 0 while there is none.
    int arcadeCool = 0;
    int amatchCool = 0;
};

}  // namespace ozm
