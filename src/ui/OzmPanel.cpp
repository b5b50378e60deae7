/*
 * Collects redraw requests as flags, so that however many come in before a frame, update makes one
 * call for each flag.
 */
#include "ui/OzmPanel.hpp"

#include "platform/toolkit/widgets/Toggle.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/controls/OzmTabRow.hpp"

namespace ozm {

void OzmPanel::InitToggle() {
    for (Toggle* toggle : Scene::current().findAll<Toggle>()) {
        if (toggle->object().name() == OzmTabRow::tabName(1)) toggle->setOn(true);
    }
}

void OzmPanel::SetToggle(int group, int number) {
    for (Toggle* toggle : Toggle::ofGroup(Scene::current(), group)) {
        if (toggle->object().name() == OzmTabRow::tabName(number)) toggle->setOn(true);
    }
}

void OzmPanel::onEnable() {
    m_bInit = m_bUpdatePanel = m_bUpdateCard = true;
    OzmCtrlManager::SetBackgroundColor(m_BgColor);
}

void OzmPanel::update() {
    // The flag drops before the call, so a redraw that raises it again is served next frame. A
    // page flag raised here still counts below.
    if (std::exchange(m_bUpdateCard, false)) OnUpdateCard();
    if (std::exchange(m_bUpdatePanel, false)) OnUpdatePanel();
}

}  // namespace ozm
