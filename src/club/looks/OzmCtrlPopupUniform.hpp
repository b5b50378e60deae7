#pragma once

#include <vector>

#include "foundation/rules/LookCodes.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"
#include "widgets/looks/OzmCtrlUniform.hpp"

namespace ozm {

/// The kit editor: one list each for the home, away and goalkeeper's set. Home and away always differ.
class OzmCtrlPopupUniform : public OzmCtrlPopup {
public:
    static constexpr eCtrl kId = eCtrl::PopupUniform;

    OzmCtrlPopupUniform();

    void SetPopup();
    void OnClickTab(int kind);
    void OnClickUniformSets1(int setId);
    void OnClickUniformSets2(int setId);
    void OnClickUniformSets3(int setId);
    void OnClickRandom();
    void OnClickApply();

private:
    void fillList(int kind);
    void choose(int kind, int setId);
    /// If the other kit holds that set, it takes the one that is given up.
    void chooseOrSwap(int kind, int otherKind, int setId);

    Handle<OzmTabRow> m_tabs = part("tabs");
    // By eUniformSets.
    std::vector<Handle<OzmCtrlList>> m_ctrlView = parts("list");
    std::vector<Handle<OzmCtrlUniform>> m_ctrlPreivew = parts("preview");
    UniformSets m_iCurSet{};
};

}  // namespace ozm
