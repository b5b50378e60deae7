/*
 * Lays out a grid at once but queues the scrolling in the singleton, whose next update applies it.
 * The overloads all end in that queue, unless the grid has no scroll view.
 */
#include "ui/lists/OzmGridController.hpp"

#include <algorithm>
#include <utility>

#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

void OzmGridController::ArrangeGrid(Grid& grid, bool bInitPos) {
    bInitPos ? ArrangeGrid(grid, 0, 0, 0) : Reposition(grid);
}

void OzmGridController::ArrangeGrid(Grid& grid, float x, float y, float threshold) {
    Reposition(grid);
    ScrollView* view = GetDraggablePanel(grid);
    if (!view) return;

    float position = view->isHorizontal() ? x : y;
    // With a threshold of 0.05, 0.03 becomes 0 and 0.97 becomes 1.
    if (position < threshold) position = 0;
    if (position > 1 - threshold) position = 1;
    inst().m_listGrid.push_back({view, position});
}

void OzmGridController::ArrangeAndPositioningGrid(OzmCtrlList& list, const SceneObject* target,
                                                  float threshold) {
    Reposition(list.grid());
    const std::vector<SceneObject*> shown = list.shownRows();
    const auto place = std::ranges::find(shown, target);
    // A single row must leave here, since the division below would be by zero.
    if (place == shown.end() || shown.size() == 1) return ArrangeGrid(list.grid(), true);

    // The third of five shown rows gives 2 / 4 = 0.5.
    const float position = static_cast<float>(place - shown.begin()) / static_cast<float>(shown.size() - 1);
    ArrangeGrid(list.grid(), position, position, threshold);
}

void OzmGridController::update() {
    // The queue is emptied first, so a request made during the loop waits for the next update.
    for (const sGrid& pending : std::exchange(m_listGrid, {})) {
        if (pending.drag) pending.drag->setPosition(pending.position);
    }
}

}  // namespace ozm
