#pragma once

#include <vector>

#include "platform/scene/Singleton.hpp"
#include "platform/toolkit/widgets/Grid.hpp"
#include "platform/toolkit/widgets/ScrollView.hpp"

namespace ozm {

class OzmCtrlList;

/// Scrolls lists in the frame after they were filled, when they are shown and know their size.
class OzmGridController : public Singleton<OzmGridController> {
public:
    /// Sorts a `sorted` grid, and scrolls to the start if asked to.
    static void ArrangeGrid(Grid& grid, bool bInitPos);
    /// The same with a position from 0 to 1 for each way. Within `threshold` of an end it is that end.
    static void ArrangeGrid(Grid& grid, float x, float y, float threshold);
    /// Scrolls so that a row is in view; without one, to the start.
    static void ArrangeAndPositioningGrid(OzmCtrlList& list, const SceneObject* target,
                                          float threshold = 0.05f);
    static void Reposition(Grid& grid) { grid.reposition(); }
    /// The scroll view that holds the grid, if one does.
    static ScrollView* GetDraggablePanel(const Grid& grid) {
        return grid.object().parent()->get<ScrollView>();
    }

    void update() override;

private:
    struct sGrid {
        Handle<ScrollView> drag;
        float position;
    };

    std::vector<sGrid> m_listGrid;
};

}  // namespace ozm
