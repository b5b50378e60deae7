/*
 * Keeps one option of a group selected, as an id together with a handle to the option. A tap goes
 * from the option to its group's OnChecked, which moves the mark and sends the message, while Init
 * finds the option by id and stays silent.
 */
#include "ui/lists/OzmCheckbox.hpp"

#include <utility>

#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/widgets/Toggle.hpp"

namespace ozm {

OzmCheckbox::OzmCheckbox(Attributes& attributes) {
    attributes.read("choose", change);
    m_bChanged = attributes.read("chosen", m_iSelected);
}

SceneObject* OzmCheckbox::kSelected() const {
    return m_kSelected ? &m_kSelected->object() : nullptr;
}

void OzmCheckbox::setSelected(SceneObject* option) {
    m_kSelected = option ? option->get<OzmCheckboxOption>() : nullptr;
}

void OzmCheckbox::Init(int id) {
    // An Init on an inactive group leaves the flag set, so update repeats it with the same id.
    m_bChanged = !isActive();
    m_iSelected = id;
    m_kSelected = nullptr;
    for (OzmCheckboxOption* option : object().getAll<OzmCheckboxOption>(SceneObject::Among::All)) {
        // If two active options share the id, both are marked and the one visited last is
        // remembered.
        const bool matches = option->m_iID == id && option->isActive();
        if (matches) m_kSelected = option;
        option->TurnCheckMark(matches);
        if (Toggle* toggle = option->object().get<Toggle>()) toggle->setOn(matches);
    }
}

void OzmCheckbox::OnChecked(int id, OzmCheckboxOption& option) {
    // This is compared before the fields are overwritten. A second tap on the selected option
    // sends nothing, but another option with the same id counts as a change.
    const bool changes = id != m_iSelected || &option != m_kSelected;
    ClearSelected();
    option.TurnCheckMark(true);
    m_kSelected = option;
    m_iSelected = id;
    if (changes) change.fire(object(), id);
}

void OzmCheckbox::ClearSelected() {
    if (m_kSelected) m_kSelected->TurnCheckMark(false);
}

void OzmCheckbox::update() {
    if (m_bChanged) Init(m_iSelected);
}

OzmCheckboxOption::OzmCheckboxOption() {
    TurnCheckMark(false);
}

void OzmCheckboxOption::OnActivateCheckMark() {
    OzmCheckbox* group = m_listRoot ? m_listRoot.get() : object().getInParents<OzmCheckbox>();
    if (group) group->OnChecked(m_iID, *this);
}

void OzmCheckboxOption::TurnCheckMark(bool on) {
    if (m_trmCheckmark) m_trmCheckmark->setActive(on);
}

}  // namespace ozm
