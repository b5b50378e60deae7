/*
 * Switches screens by comparing two ids. SetCurPanel only writes m_eCurPanel; update finds that it
 * differs from m_ePrevPanel, hides every built screen and shows the new one. Between the two,
 * GetCurPanel already names a screen that is still hidden, so redraw requests reach neither
 * screen. The back key is handled before the switch, so a screen that it asks for appears in the
 * same frame.
 */
#include "ui/OzmPanelManager.hpp"

#include <stdexcept>

#include "platform/base/Format.hpp"
#include "platform/scene/Input.hpp"
#include "ui/Fade.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/controls/OzmCtrlBackButton.hpp"

namespace ozm {
namespace {

constexpr float kArrivalAlpha = 0.5f;
// From 0.5 to 1 takes a third of a second at this rate.
constexpr float kScreenFadePerSecond = 1.5f;

}  // namespace

OzmPanelManager::OzmPanelManager() {
    on("OnClickHelp", &OzmPanelManager::OnClickHelp);
    on("MovePanel_Setpieces", &OzmPanelManager::MovePanel_Setpieces);
    on("OnClickBack",
       [](const MessageValue&) { OzmCtrlManager::GetCtrl<OzmCtrlBackButton>().OnClickBack(); });
}

OzmPanel* OzmPanelManager::GetPanel(eOzmPanel id) {
    return id == eOzmPanel::None ? nullptr : inst().m_pnlList.at(toInt(id)).get(inst().object());
}

// Unlike GetPanel, this builds nothing, so asking after a screen that was never opened loads no
// layout.
OzmPanel* OzmPanelManager::GetEnablePanel(eOzmPanel id) {
    return id == eOzmPanel::None ? nullptr : inst().m_pnlList.at(toInt(id)).shown();
}

OzmPanel& OzmPanelManager::requirePanel(eOzmPanel id) {
    OzmPanel* panel = GetPanel(id);
    if (!panel) throw std::logic_error(formatText("the screen {0} is not installed", nameOf(id)));
    return *panel;
}

// A screen that is not shown yet needs no reminder: it redraws everything when it appears.
void OzmPanelManager::ReserveUpdateCard() {
    if (OzmPanel* panel = GetEnablePanel(GetCurPanel())) panel->reserveUpdateCard();
}

void OzmPanelManager::ReserveUpdatePanel() {
    if (OzmPanel* panel = GetEnablePanel(GetCurPanel())) panel->reserveUpdatePanel();
    OzmCtrlManager::inst().UpdateVisible();
}

void OzmPanelManager::OnClickHelp(int stage) {
    // Calling an empty std::function throws, so help is ignored until the tutorial has set it.
    if (beginTutorial) beginTutorial(stage);
}

void OzmPanelManager::MovePanel_Setpieces() {
    startRoutine(openSetPieces());
}

Routine OzmPanelManager::openSetPieces() {
    m_eCurPanel = eOzmPanel::Squad;
    while (m_eCurPanel == eOzmPanel::Squad && !GetEnablePanel(eOzmPanel::Squad)) co_await nextFrame();
    // The wait also ends when another screen is asked for meanwhile. The squad screen is then
    // usually not shown, and the message is dropped.
    if (OzmPanel* squad = GetEnablePanel(eOzmPanel::Squad)) squad->receive("OnClickSetPieces");
}

void OzmPanelManager::update() {
    ServerLink* link = scene().findService<ServerLink>();
    // The call uses up the change, so a second reader elsewhere would take redraws away from this
    // one.
    if (link && link->takeClubChange()) ReserveUpdatePanel();
    if (scene().input().keyWentUp(Key::Escape)) handleBackKey();
    if (OzmPanel* panel = GetEnablePanel(m_eCurPanel)) fadeInStep(panel->object(), kScreenFadePerSecond);
    // The ids start as Login and None, so the first frame already switches, to the login screen.
    if (m_eCurPanel != m_ePrevPanel) switchPanel();
}

void OzmPanelManager::handleBackKey() {
    if (!OzmCtrlManager::inst().IsEnableBack()) return;
    if (auto* backButton = OzmCtrlManager::GetEnableCtrl<OzmCtrlBackButton>()) {
        backButton->OnClickBack();
    } else if (OzmPanel* panel = GetEnablePanel(m_eCurPanel)) {
        panel->onBackKey();
    }
}

void OzmPanelManager::switchPanel() {
    // The new screen may itself ask for another one, which is then the next frame's switch.
    const eOzmPanel next = m_eCurPanel;
    const eOzmPanel previous = std::exchange(m_ePrevPanel, next);
    for (const Slot<OzmPanel>& slot : m_pnlList) {
        if (slot.built()) slot.built()->setActive(false);
    }

    OzmPanel* panel = GetPanel(next);
    // For None or an unfilled slot all screens stay hidden and the music plays on, but the shared
    // controls are still updated.
    if (panel) {
        panel->setActive(true);
        panel->EnableControl(true);
        const bool fades = next != eOzmPanel::Login && previous != eOzmPanel::Live;
        Widget::of(panel->object())->setAlpha(fades ? kArrivalAlpha : 1);
    }
    OzmCtrlManager::inst().UpdateCtrl(next);
    if (panel) OzmAudioManager::inst().UpdateBGM(panel->music());
}

}  // namespace ozm
