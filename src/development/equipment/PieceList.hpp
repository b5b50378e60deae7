#pragma once

#include "development/equipment/OzmCtrlItemCabinet.hpp"
#include "ui/Controls.hpp"

namespace ozm {

/// A <list> of cabinet pieces, of which one may be selected and described.
class PieceList : public Component {
public:
    static constexpr int kNone = -1;

    /// Lists the pieces that `accepts` takes, with nothing selected.
    void fill(const CCabinetList& pieces, const std::function<bool(const EquipmentLook&)>& accepts = {});
    /// After `change(Properties)` the next pieces only update their rows and the description, and this is
    /// true.
    bool refreshInPlace(const CCabinetList& pieces, SceneObject& owner);
    /// Follows what the description has done to the selected piece.
    void change(eCabinetChange what);
    void clear() { fill({}); }

    void select(int id);
    int selectedId() const { return m_iSelectedItem; }
    /// Selects the piece and opens its description, which reports to the owner.
    void describe(int id, SceneObject& owner);

    OzmCtrlItemCabinet* row(int id) const { return m_ctrlView->find<OzmCtrlItemCabinet>(id); }
    std::vector<OzmCtrlItemCabinet*> rows() const { return m_ctrlView->rows<OzmCtrlItemCabinet>(); }
    void scrollToStart() { m_ctrlView->scrollView().setPosition(0); }

private:
    Handle<OzmCtrlList> m_ctrlView = part("rows");
    int m_iSelectedItem = kNone;
    bool m_bJustPropertyChanged = false;
};

}  // namespace ozm
