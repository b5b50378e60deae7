/*
 * Keeps the list of screens to return to, and shows or hides the bar as screens change.
 * UpdateBackButton() stores the screen being left on the way deeper, while Back() goes to the
 * newest entry and then removes it. Once a switch is recorded, m_eOldPanel holds the screen now
 * shown, which is why OnClickBack() asks that one first.
 */
#include "ui/controls/OzmCtrlBackButton.hpp"

#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kEndGameHandle = 2;

/// The three screens of a match have no back button and never enter the history.
bool isOfMatch(eOzmPanel panel) {
    return panel >= eOzmPanel::LivePrevious && panel <= eOzmPanel::LiveReward;
}

}  // namespace

OzmCtrlBackButton::OzmCtrlBackButton() {
    on("OnClickBack", &OzmCtrlBackButton::OnClickBack);
    on("OnPopupOK", &OzmCtrlBackButton::OnPopupOK);
}

void OzmCtrlBackButton::onEnable() {
    OzmCtrl::onEnable();
    // The currency bar lies on this bar.
    object().setSiblingIndex(0);
}

void OzmCtrlBackButton::UpdateBackButton(eOzmPanel panel) {
    using enum eOzmPanel;
    const bool matchHasBegun = panel == Live || panel == LiveReward;
    // Home, Squad, Player leaves {Home, Squad}: Home is already in the list and is not pushed
    // again, and Squad is pushed on the switch to Player.
    if (panel <= Home) {
        m_listHistory = {Home};
    } else if (m_bPushHistory && !matchHasBegun && m_eOldPanel > Home && !isOfMatch(m_eOldPanel)) {
        m_listHistory.push_back(m_eOldPanel);
    }
    m_bActive = panel > Home && !isOfMatch(panel);
    // Back() clears this flag for one switch, or the screen being left would be pushed and the
    // next step back would return to it.
    m_bPushHistory = true;
    m_eOldPanel = panel;

    m_rootTitle->setActive(m_bActive);
    if (m_bActive) m_lblTitle->setTextKey(formatText("panel/{0}", toInt(panel)));
}

void OzmCtrlBackButton::OnClickBack() {
    OzmPanel* panel = OzmPanelManager::GetEnablePanel(m_eOldPanel);
    if (panel && panel->interceptBack()) return;
    if (m_eOldPanel != eOzmPanel::Home) return Back();
    OzmCtrlManager::ActivePopup(kEndGameHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "endGameOK"));
}

void OzmCtrlBackButton::Back() {
    OzmPanelManager::SetCurPanel(m_listHistory.back());
    // The last entry stays, so back() has one to read.
    if (m_listHistory.size() > 1) m_listHistory.pop_back();
    m_bPushHistory = false;
}

void OzmCtrlBackButton::OnPopupOK(int handle) {
    if (handle == kEndGameHandle) scene().requestQuit();
}

}  // namespace ozm
