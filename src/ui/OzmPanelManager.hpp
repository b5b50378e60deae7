#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/base/Enum.hpp"
#include "platform/scene/Singleton.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/Slot.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// Owns the screens and shows one of them. A screen's class names its slot in
/// `static constexpr eOzmPanel kId`. Each is built, hidden, when it is first asked for.
class OzmPanelManager : public Singleton<OzmPanelManager> {
public:
    OzmPanelManager();

    /// Fills T's slot. Its layout is assets/layouts/<folder>/<class name>.xml.
    template <class T>
    void add(std::string_view folder) {
        m_pnlList[toInt(T::kId)].template fill<T>(folder);
    }

    /// The screen, shown or hidden. Its slot must be filled.
    template <class T>
    static T& GetPanel() {
        return dynamic_cast<T&>(inst().requirePanel(T::kId));
    }
    /// The screen while it is shown, else null. Replies come this way, so a screen that was left gets none.
    template <class T>
    static T* GetEnablePanel() {
        return dynamic_cast<T*>(GetEnablePanel(T::kId));
    }
    /// Null for a slot that is not filled.
    static OzmPanel* GetPanel(eOzmPanel id);
    static OzmPanel* GetEnablePanel(eOzmPanel id);

    /// Asks for a screen. The switch happens in the manager's next frame.
    static void SetCurPanel(eOzmPanel id) { inst().m_eCurPanel = id; }
    static eOzmPanel GetCurPanel() { return inst().m_eCurPanel; }
    static bool IsVaildPanel(eOzmPanel id) { return GetCurPanel() == id; }

    static void ReserveUpdateCard();
    /// Has the screen's page and every shown control redraw.
    static void ReserveUpdatePanel();

    // Handlers that the buttons of any layout may name.

    /// Plays a tutorial stage again.
    void OnClickHelp(int stage);
    /// Goes to the squad screen and sends it "OnClickSetPieces".
    void MovePanel_Setpieces();

    void update() override;
    /// What the device back key does, when the control manager lets it: the back button's action, or else the
    /// shown screen's own. The developer's F12 does the same.
    void handleBackKey();

    /// Set by the tutorial.
    std::function<void(int stage)> beginTutorial;
    bool m_IsEcoMode = false;

private:
    OzmPanel& requirePanel(eOzmPanel id);
    void switchPanel();
    Routine openSetPieces();

    std::array<Slot<OzmPanel>, toInt(eOzmPanel::Count)> m_pnlList;
    eOzmPanel m_eCurPanel = eOzmPanel::Login;
    eOzmPanel m_ePrevPanel = eOzmPanel::None;
};

}  // namespace ozm
