/*
 * Binds a row of tabs into one toggle group and turns taps into values. A tap calls select(),
 * which switches the tab on before it sends the message, so a handler can already read the new
 * choice. The constructor uses show() and sends nothing.
 */
#include "ui/controls/OzmTabRow.hpp"

#include <algorithm>

#include "platform/scene/Singleton.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

/// Hands out toggle groups below zero, where no layout numbers its own.
class ToggleGroups : public Singleton<ToggleGroups> {
public:
    // The first call returns -1, the second -2.
    int next() { return --m_last; }

private:
    int m_last = 0;
};

}  // namespace

OzmTabRow::OzmTabRow(Attributes& attributes) {
    if (m_tabs.empty()) attributes.fail("a row of tabs needs a tab");
    attributes.read("first", m_first);
    attributes.read("select", m_select);
    const int group = attributes.get("group", ToggleGroups::inst().next());

    for (int place = 0; place < std::ssize(m_tabs); ++place) {
        Toggle& toggle = m_tabs[place]->toggle();
        toggle.group = group;
        toggle.object().setName(tabName(place + 1));
        // The callback holds `this`, so the row must live as long as its tabs can be tapped.
        toggle.click.callback = [this, place] { select(m_first + place); };
    }
    show(m_first);
}

void OzmTabRow::select(int value) {
    show(value);
    m_select.fire(object(), value);
}

int OzmTabRow::selected() const {
    const auto isOn = [](const OzmCtrlTabButton* tab) { return tab->toggle().isOn(); };
    // With `first` 1, the third tab gives 1 + 2 = 3. If no tab is on, the result is one past the
    // last value.
    return m_first + static_cast<int>(std::ranges::find_if(m_tabs, isOn) - m_tabs.begin());
}

}  // namespace ozm
