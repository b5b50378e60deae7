/*
 * Clamps the page into 0 to `last`; a `last` of -1 shows page 1 with both buttons off.
 */
#include "ui/controls/OzmCtrlPage.hpp"

#include <algorithm>

namespace ozm {

void OzmCtrlPage::SetPage(int page, int last) {
    const int shown = std::max(0, std::min(page, last));
    m_btnPrevious->setEnabled(shown > 0);
    m_btnNext->setEnabled(shown < last);
    m_lblPage->setText(std::to_string(shown + 1));
}

}  // namespace ozm
