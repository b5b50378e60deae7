#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

struct sGameState;

/// The score bar.
class OzmCtrlScore : public OzmCtrl {
public:
    /// Names, emblems and the colours of the shirts, which stay for a whole match.
    void showSides();
    void SetData(const sGameState& state);

private:
    std::vector<Handle<OzmCtrlEmblem>> m_ctrlEmblem = parts("emblem");
    std::vector<Handle<Label>> m_lblName = parts("lblName");
    std::vector<Handle<Widget>> m_shirts = parts("shirt");
    std::vector<Handle<Label>> m_lblScore = parts("lblScore");
    Handle<Label> m_lblTime1 = part("lblHalf");
    Handle<Label> m_lblTime2 = part("lblClock");
};

}  // namespace ozm
