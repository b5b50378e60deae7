#pragma once

#include <string>
#include <vector>

#include "ui/controls/OzmCtrlTabButton.hpp"

namespace ozm {

/// A <tabs> or <lineTabs> row. Its tabs become one toggle group and are named "btnTab1", "btnTab2"...
/// A tap sends the message `select` with the tab's value: its place counted from `first` (0).
/// The row has a toggle group of its own unless `group` gives it a number.
class OzmTabRow : public Component {
public:
    explicit OzmTabRow(Attributes& attributes);

    static std::string tabName(int number) { return "btnTab" + std::to_string(number); }

    /// Shows a tab as the selected one. No message is sent.
    void show(int value) { tab(value).toggle().setOn(true); }
    /// The same, and sends the message as a tap would.
    void select(int value);
    int selected() const;
    OzmCtrlTabButton& tab(int value) const { return *m_tabs.at(value - m_first); }

private:
    std::vector<OzmCtrlTabButton*> m_tabs = object().getAll<OzmCtrlTabButton>(SceneObject::Among::All);
    int m_first = 0;
    Action m_select;
};

}  // namespace ozm
