#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Enum.hpp"
#include "platform/scene/Singleton.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/ServerLink.hpp"
#include "ui/Slot.hpp"
#include "ui/eCtrl.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/ePopupType.hpp"

namespace ozm {

class ChatTicker;
class OzmPointer;

/// Owns the controls and popups that all screens share. A shared control's class names its slot in
/// `static constexpr eCtrl kId`. Each is built, hidden, when it is first asked for.
class OzmCtrlManager : public Singleton<OzmCtrlManager> {
public:
    OzmCtrlManager();

    /// Fills T's slot. Its layout is assets/layouts/<folder>/<class name>.xml.
    template <class T>
    void add(std::string_view folder) {
        m_ctrlList[toInt(T::kId)].template fill<T>(folder);
    }

    /// The control, shown or hidden. Its slot must be filled.
    template <class T>
    static T& GetCtrl() {
        return dynamic_cast<T&>(inst().requireCtrl(T::kId));
    }
    /// The control while it is shown, else null.
    template <class T>
    static T* GetEnableCtrl() {
        return dynamic_cast<T*>(GetEnableCtrl(T::kId));
    }
    /// Null for a slot that is not filled.
    static OzmCtrl* GetCtrl(eCtrl id);
    static OzmCtrl* GetEnableCtrl(eCtrl id);
    static bool isShown(eCtrl id) { return GetEnableCtrl(id) != nullptr; }
    static void ToggleCtrl(eCtrl id);

    /// Gives a popup a blocker that takes every tap beside it and sends the popup "OnClickBlocker".
    static void SetCollider(SceneObject& popup);
    static void ReleaseCollider(SceneObject& popup);

    /// Opens the message box in place of any open question. The receiver, or else this manager, later gets
    /// "OnPopupOK" or "OnPopupCancel" with the handle. Only `Func` uses the title and the icon.
    static void ActivePopup(int handle, SceneObject* receiver, ePopupType type, const std::string& content,
                            const std::string& title = {}, const std::string& icon = {});
    static bool IsActivePopup() { return isShown(eCtrl::PopupMsg); }
    /// Shows a toast, unless the text is empty.
    static void ActiveMessage(const std::string& text);

    static void AddChatList(const std::string& text, Color color);
    static void AddSystemChatList(const std::string& text);
    static void IncreseChatTimer();
    static void ResetChatTimer();

    static void SetBackgroundColor(Color color);
    /// Has every shown control redraw in its next frame.
    void UpdateVisible();
    /// Shows and hides the background, the bars and the ticker for a screen.
    void UpdateCtrl(eOzmPanel panel);
    /// Offers the back key to boxes and popups. True when none took it, so that it is the screen's.
    bool IsEnableBack();

    // Handlers that the buttons of any layout may name.

    void OnPopupOK(int handle);
    /// Leads to the shop's tab for one of the three `PopupHandle::NotEnough...` handles.
    void OnClickGoBuy(int handle);
    void OnClickUseMatchPointRecovery();
    void OnClickUseConditionPointRecovery();
    /// Shows a tip where the player last pressed.
    void OnClickPopupTip(int tip);

    void update() override;

private:
    static void show(eCtrl id, bool shown);
    static ChatTicker* ticker();
    static void closeTip();

    OzmCtrl& requireCtrl(eCtrl id);
    void closeAllPopups();
    void offerRecovery(const ServerLink::Gauge& gauge, const std::string& itemName, int handle);

    std::array<Slot<OzmCtrl>, toInt(eCtrl::Num)> m_ctrlList;
    /// The blockers, oldest first. Each is a child of its popup.
    std::vector<Handle<SceneObject>> m_mapCollider;
    Handle<OzmPointer> m_ctrlPointer;
    Vec2 m_clickPosition{0};
};

}  // namespace ozm
