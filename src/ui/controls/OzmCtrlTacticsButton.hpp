#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A <stepper>: arrows that step through the texts `keys` of the category "label".
class OzmCtrlTacticsButton : public OzmCtrl {
public:
    explicit OzmCtrlTacticsButton(Attributes& attributes);

    /// Shows a choice, counted from 1, and sends it in the message `change`. Any other index is ignored.
    void SetSelected(int index);
    int selected() const { return m_iCurSelected; }
    void OnClickLeft() { SetSelected(m_iCurSelected - 1); }
    void OnClickRight() { SetSelected(m_iCurSelected + 1); }

private:
    void showSelected();

    Handle<SceneObject> m_btnLeft = part("btnLeft");
    Handle<SceneObject> m_btnRight = part("btnRight");
    Handle<Label> m_lblSelected = part("lblSelected");
    std::vector<std::string> m_strLabelParam;
    Action m_change;
    int m_iCurSelected = 1;
};

}  // namespace ozm
