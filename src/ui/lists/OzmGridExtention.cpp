/*
 * Removes grid rows in two stages: a row is renamed and hidden at once, and stays a child until
 * its destruction takes effect.
 */
#include "ui/lists/OzmGridExtention.hpp"

#include "ui/lists/OzmGridController.hpp"

namespace ozm {

std::vector<SceneObject*> OzmGridExtention::rows() const {
    std::vector<SceneObject*> rows = object().children();
    std::erase_if(rows, [](const SceneObject* row) { return row->name() == kRemoved; });
    return rows;
}

void OzmGridExtention::DeleteAllItem() {
    for (SceneObject* row : rows()) DeleteItem(*row);
    if (ScrollView* view = OzmGridController::GetDraggablePanel(require<Grid>(object())))
        view->setPosition(0);
}

void OzmGridExtention::DeleteItem(SceneObject& row) {
    // The new name frees the old one, so a refill in the same frame can reuse the id.
    row.setName(std::string(kRemoved));
    row.setActive(false);
    row.destroy();
}

void OzmGridExtention::DeleteFirstItem(int limit) {
    const std::vector<SceneObject*> all = rows();
    // With a limit of 10, 12 rows lose 3 and keep 9.
    for (int i = 0; i < std::ssize(all) && i <= std::ssize(all) - limit; ++i) DeleteItem(*all[i]);
}

}  // namespace ozm
