#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/widgets/Button.hpp"

namespace ozm {

/// A button that shows one of several texts and opens a list to choose from.
class DropDown : public Button {
public:
    /// Carries the chosen index, also when it was set from code.
    Action change;

    /// The items as texts, or as text keys that follow the language. The selection stays where it can.
    void setItems(std::vector<std::string> texts);
    void setItemKeys(std::vector<std::string> keys);
    const std::vector<std::string>& items() const { return m_items; }

    int selected() const { return m_selected; }
    /// An index outside the items is ignored.
    void select(int index);

    void configure(Attributes& attributes) override;
    void onClick() override;
    void onDisable() override;

private:
    void replaceItems(std::vector<std::string> items, bool areKeys);
    void showItem(Label& label, int index) const;
    void open();
    void close();

    std::vector<std::string> m_items;
    bool m_itemsAreKeys = false;
    int m_selected = 0;
    Handle<SceneObject> m_list;
};

}  // namespace ozm
