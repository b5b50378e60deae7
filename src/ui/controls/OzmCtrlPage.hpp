#pragma once

#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A <pager>: the page number between a previous and a next button.
class OzmCtrlPage : public OzmCtrl {
public:
    /// Both count from 0.
    void SetPage(int page, int last);

private:
    Handle<Button> m_btnPrevious = part("btnPrevious");
    Handle<Button> m_btnNext = part("btnNext");
    Handle<Label> m_lblPage = part("lblPage");
};

}  // namespace ozm
