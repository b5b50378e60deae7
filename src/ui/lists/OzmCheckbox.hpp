#pragma once

#include "platform/toolkit/Widget.hpp"

namespace ozm {

class OzmCheckboxOption;

/// A radio group over the options below it. Layout attributes: `choose`, the message that carries the id of
/// a new selection, and `chosen`, the id that is selected at first.
class OzmCheckbox : public Component {
public:
    explicit OzmCheckbox(Attributes& attributes);

    int iSelected() const { return m_iSelected; }
    void setSelectedId(int id) { m_iSelected = id; }
    /// The object of the selected option, if there is one.
    SceneObject* kSelected() const;
    /// Only remembers the option: neither the marks nor the selected id change.
    void setSelected(SceneObject* option);

    /// Selects the option with that id without sending the message. An unknown id selects none.
    void Init(int id);
    /// Selects an option as a tap does.
    void OnChecked(int id, OzmCheckboxOption& option);
    /// Hides the mark; the selection itself stays.
    void ClearSelected();

    void update() override;

    Action change;

private:
    /// The group initialises again in its next frame.
    bool m_bChanged = false;
    int m_iSelected = -1;
    Handle<OzmCheckboxOption> m_kSelected;
};

/// An option of a radio group. Its descendant "checkmark", if it has one, shows while it is selected.
/// Its id is its widget's `value`.
class OzmCheckboxOption : public Component {
public:
    OzmCheckboxOption();

    /// Selects this option as a tap would.
    void OnActivateCheckMark();
    void TurnCheckMark(bool on);

    bool hearsPointerFirst() const override { return true; }
    void onClick() override { OnActivateCheckMark(); }

    /// Without one, it belongs to the nearest group above it.
    Handle<OzmCheckbox> m_listRoot;
    int m_iID = require<Widget>(object()).clickValue;

private:
    Handle<SceneObject> m_trmCheckmark = object().find("checkmark");
};

}  // namespace ozm
