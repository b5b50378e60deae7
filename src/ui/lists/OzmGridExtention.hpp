#pragma once

#include <string_view>
#include <vector>

#include "platform/toolkit/layout/Prefab.hpp"
#include "platform/toolkit/widgets/Grid.hpp"

namespace ozm {

/// Adds and destroys the rows of the grid on its object. The grid lays itself out whenever they change.
class OzmGridExtention : public Component {
public:
    /// A destroyed row stays a child until the frame ends, hidden and under this name.
    static constexpr std::string_view kRemoved = "remove";

    /// Every row that has not been destroyed, hidden or not.
    std::vector<SceneObject*> rows() const;

    SceneObject& AddItem(const Prefab& row) { return row.instantiate(object()); }
    /// A batch starts from an empty grid, and is sorted at its end if the grid is `sorted`.
    void Begin() { DeleteAllItem(); }
    void End() { require<Grid>(object()).reposition(); }

    /// Also scrolls back to the start.
    void DeleteAllItem();
    void DeleteItem(SceneObject& row);
    /// Keeps a log short: destroys the oldest rows until one more would make `limit`.
    void DeleteFirstItem(int limit);
};

}  // namespace ozm
