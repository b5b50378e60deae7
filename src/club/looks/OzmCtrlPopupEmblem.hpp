#pragma once

#include <vector>

#include "foundation/rules/LookCodes.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// The emblem editor: one list for each of the four layers, and the result beside them.
class OzmCtrlPopupEmblem : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupEmblem;

    OzmCtrlPopupEmblem();

    void SetPopup();
    void OnClickTab(int kind);
    void OnClickRandom();
    void OnClickApply();

private:
    void fillList(int kind);
    void choose(int kind, int index);
    void preview();

    Handle<OzmTabRow> m_tabs = part("tabs");
    /// By eEmblemPart.
    std::vector<Handle<OzmCtrlList>> m_ctrlView = parts("list");
    Handle<OzmCtrlEmblem> m_ctrlPreivew = part("preview");
    EmblemParts m_iCurPart{};
};

}  // namespace ozm
