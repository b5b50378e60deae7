/*
 * Holds the controls that lie over the screens, in slots numbered by eCtrl, and is the way in for
 * showing, hiding and reaching them. Popups register a blocker with SetCollider, and the order of
 * m_mapCollider tells the back key which popup was opened last. UpdateCtrl sets the standing
 * controls for a new screen. Confirmed message boxes come back as numeric handles to OnPopupOK,
 * which starts the request, the shop visit or the exit they stand for.
 */
#include "ui/OzmCtrlManager.hpp"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/scene/Input.hpp"
#include "ui/ChatTicker.hpp"
#include "ui/Links.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"
#include "ui/controls/OzmCtrlBackButton.hpp"
#include "ui/controls/OzmCtrlBackground.hpp"
#include "ui/effects/OzmPointer.hpp"
#include "ui/popups/OzmCtrlPopupMsg.hpp"
#include "ui/popups/OzmCtrlPopupTip.hpp"
#include "ui/popups/OzmCtrlSystemMsg.hpp"
#include "ui/web/OzmCtrlWebView.hpp"

namespace ozm {
namespace {

constexpr Color kSystemLineColor = Color::rgb(0xDCDCDC);
/// The handle of a shortage, less this, is the shop's tab that helps.
constexpr int kShopTabOffset = 98;
constexpr int kMatchPointItem = 40005;
constexpr int kConditionItem = 40006;
constexpr int kAlreadyFullMessage = 2;

constexpr eCtrl kReveals[] = {eCtrl::PopupCardGet, eCtrl::PopupEquipGet, eCtrl::PopupEquipUpgrade,
                              eCtrl::PopupEventBox3D};
/// Like the reveals, these must be seen to their end.
constexpr eCtrl kDeafToBackKey[] = {eCtrl::PopupLiveResult, eCtrl::PopupTutorial, eCtrl::Loading,
                                    eCtrl::PopupCheckMacro};

template <class Range, class Value>
bool contains(const Range& range, Value value) {
    return std::ranges::find(range, value) != std::end(range);
}

/// Where a control is drawn, unless its layout names a layer.
Layer layerOf(eCtrl id) {
    switch (id) {
        case eCtrl::Background: return Layer::Background;
        case eCtrl::StateBar:
        case eCtrl::BackButton:
        case eCtrl::Chat: return Layer::Bars;
        case eCtrl::PopupTutorial: return Layer::Tutorial;
        case eCtrl::Loading: return Layer::Loading;
        // The maintenance box stays open under the page that its link opens.
        case eCtrl::PopupWebView:
        case eCtrl::PopupMsg: return Layer::MessageBox;
        case eCtrl::SystemMsg: return Layer::Toasts;
        default: return contains(kReveals, id) ? Layer::Reveals : Layer::Popups;
    }
}

}  // namespace

OzmCtrlManager::OzmCtrlManager()
    : m_ctrlPointer(require<OzmPointer>(Layouts::current().instantiate("ui/OzmPointer", object()))) {
    // Messages sent to this object by name end up in these methods, so the strings must match the
    // senders'.
    on("OnPopupOK", &OzmCtrlManager::OnPopupOK);
    on("OnClickGoBuy", &OzmCtrlManager::OnClickGoBuy);
    on("OnClickUseMatchPointRecovery", &OzmCtrlManager::OnClickUseMatchPointRecovery);
    on("OnClickUseConditionPointRecovery", &OzmCtrlManager::OnClickUseConditionPointRecovery);
    on("OnClickPopupTip", &OzmCtrlManager::OnClickPopupTip);
}

OzmCtrl* OzmCtrlManager::GetCtrl(eCtrl id) {
    OzmCtrl* ctrl = inst().m_ctrlList.at(toInt(id)).get(inst().object());
    if (!ctrl) return nullptr;
    std::optional<Layer>& layer = Widget::of(ctrl->object())->layer;
    // Only an empty layer is filled in, so one named in the layout wins and later calls change
    // nothing.
    if (!layer) layer = layerOf(id);
    return ctrl;
}

OzmCtrl* OzmCtrlManager::GetEnableCtrl(eCtrl id) {
    return inst().m_ctrlList.at(toInt(id)).shown();
}

// For controls that the caller can't do without: a null becomes an exception that names the
// control.
OzmCtrl& OzmCtrlManager::requireCtrl(eCtrl id) {
    OzmCtrl* ctrl = GetCtrl(id);
    if (!ctrl) throw std::logic_error(formatText("the control {0} is not installed", nameOf(id)));
    return *ctrl;
}

void OzmCtrlManager::show(eCtrl id, bool shown) {
    // Showing goes through GetCtrl, which also settles the layer; hiding looks only among the
    // shown controls and leaves others untouched.
    if (OzmCtrl* ctrl = shown ? GetCtrl(id) : GetEnableCtrl(id)) ctrl->setActive(shown);
}

void OzmCtrlManager::ToggleCtrl(eCtrl id) {
    show(id, !isShown(id));
}

void OzmCtrlManager::SetCollider(SceneObject& popup) {
    // A popup that is opened again has come to the front, so its one blocker becomes the newest.
    ReleaseCollider(popup);
    SceneObject& blocker = Layouts::current().instantiate("ui/Blocker", popup);
    const SceneObject* scrim = popup.child("scrim");
    // Puts the blocker right after the scrim, at index 1 if the scrim is at 0, or before all other
    // children if there is no scrim.
    blocker.setSiblingIndex(scrim ? scrim->siblingIndex() + 1 : 0);
    Widget::of(blocker)->click.callback = [&popup] { popup.send("OnClickBlocker"); };
    inst().m_mapCollider.emplace_back(blocker);
}

void OzmCtrlManager::ReleaseCollider(SceneObject& popup) {
    std::vector<Handle<SceneObject>>& blockers = inst().m_mapCollider;
    for (const Handle<SceneObject>& blocker : blockers) {
        if (blocker && blocker->parent() == &popup) blocker->destroyNow();
    }
    // destroyNow has left the handles of the destroyed blockers null, so this drops them along
    // with those of blockers that went with their popup.
    std::erase(blockers, nullptr);
}

// Tries the claimants to the back key in turn and returns true only if none took it. Each press
// deals with one thing: the message box first, then the controls that ignore the key, the web
// view, and at last the newest popup with an active blocker.
bool OzmCtrlManager::IsEnableBack() {
    if (IsActivePopup()) {
        show(eCtrl::PopupMsg, false);
        return false;
    }
    if (std::ranges::any_of(kDeafToBackKey, isShown) || std::ranges::any_of(kReveals, isShown)) return false;
    if (auto* webView = GetEnableCtrl<OzmCtrlWebView>()) {
        webView->OnBackKey();
        return false;
    }
    for (const Handle<SceneObject>& blocker : m_mapCollider | std::views::reverse) {
        // The blocker of a popup that was hidden without releasing it must not swallow the key.
        if (!blocker || !blocker->isActive()) continue;
        // The popup is fetched first because releasing destroys the blocker. Releasing also
        // changes the list being walked, so the loop has to return straight after.
        SceneObject& popup = *blocker->parent();
        ReleaseCollider(popup);
        popup.setActive(false);
        return false;
    }
    return true;
}

void OzmCtrlManager::UpdateCtrl(eOzmPanel panel) {
    const bool isLive = panel == eOzmPanel::Live;
    // Relies on the order of eOzmPanel: Login and the panels before it get no background.
    show(eCtrl::Background, panel > eOzmPanel::Login && !isLive);
    show(eCtrl::PopupDetail, false);

    OzmCtrlBackButton& backButton = GetCtrl<OzmCtrlBackButton>();
    backButton.UpdateBackButton(panel);
    const bool hasBars = backButton.isWanted() || panel == eOzmPanel::Home;
    show(eCtrl::BackButton, hasBars);
    show(eCtrl::StateBar, hasBars);
    show(eCtrl::Chat, hasBars || isLive);
}

void OzmCtrlManager::UpdateVisible() {
    for (const Slot<OzmCtrl>& slot : m_ctrlList) {
        if (slot.shown()) slot.shown()->reserveUpdate();
    }
}

void OzmCtrlManager::SetBackgroundColor(Color color) {
    GetCtrl<OzmCtrlBackground>().SetColor(color);
}

void OzmCtrlManager::ActivePopup(int handle, SceneObject* receiver, ePopupType type,
                                 const std::string& content, const std::string& title,
                                 const std::string& icon) {
    // Without a receiver the manager's own object gets the answer, in OnPopupOK.
    GetCtrl<OzmCtrlPopupMsg>().ActivePopup(handle, receiver ? *receiver : inst().object(), type, content,
                                           title, icon);
}

void OzmCtrlManager::ActiveMessage(const std::string& text) {
    GetCtrl<OzmCtrlSystemMsg>().ActiveMessage(text);
}

ChatTicker* OzmCtrlManager::ticker() {
    // Gives null when there is no chat control or it is no ChatTicker; the callers then silently
    // drop the line or the timer change.
    return dynamic_cast<ChatTicker*>(GetCtrl(eCtrl::Chat));
}

void OzmCtrlManager::AddChatList(const std::string& text, Color color) {
    if (ChatTicker* chat = ticker()) chat->AddChatListCtrl(text, color);
}

void OzmCtrlManager::AddSystemChatList(const std::string& text) {
    AddChatList("(SYS) " + text, kSystemLineColor);
}

void OzmCtrlManager::IncreseChatTimer() {
    if (ChatTicker* chat = ticker()) chat->IncreseChatTimer();
}

void OzmCtrlManager::ResetChatTimer() {
    if (ChatTicker* chat = ticker()) chat->ResetChatTimer();
}

void OzmCtrlManager::OnPopupOK(int handle) {
    using namespace PopupHandle;
    switch (handle) {
        case UseMatchPointRecovery: return scene().service<ServerLink>().RequestUsingMatchPoints();
        case UseConditionRecovery: return scene().service<ServerLink>().RequestUsingConditions();
        case NotEnoughGP:
        case NotEnoughSP:
        // Popups are closed first, so that they are not left lying over the shop.
        case NotEnoughItem: closeAllPopups(); return OnClickGoBuy(handle);
        case UpdateNotice: return OzmGlobal::GoMarket();
        default:
            // Of the remaining handles only the fatal notices end the game; others are ignored.
            if (contains(FatalNotices, handle)) scene().requestQuit();
    }
}

void OzmCtrlManager::closeAllPopups() {
    for (const Slot<OzmCtrl>& slot : m_ctrlList) {
        OzmCtrl* ctrl = slot.built();
        // Popups are recognised by their object's name, so an object without "Popup" in its name
        // stays open.
        if (!ctrl || ctrl->object().name().find("Popup") == std::string::npos) continue;
        ctrl->setActive(false);
        ReleaseCollider(ctrl->object());
    }
}

void OzmCtrlManager::OnClickGoBuy(int handle) {
    if (OzmPanel* shop = OzmPanelManager::GetPanel(eOzmPanel::Shop))
        shop->SetGuideEnter(handle - kShopTabOffset);
    closeTip();
}

void OzmCtrlManager::OnClickUseMatchPointRecovery() {
    offerRecovery(scene().service<ServerLink>().matchPoints(),
                  formatText("[30b7e3]{0}[-]", localText("item", kMatchPointItem)),
                  PopupHandle::UseMatchPointRecovery);
}

void OzmCtrlManager::OnClickUseConditionPointRecovery() {
    offerRecovery(scene().service<ServerLink>().conditionPoints(),
                  formatText("[b3e330]{0}[-]", localText("item", kConditionItem)),
                  PopupHandle::UseConditionRecovery);
}

void OzmCtrlManager::offerRecovery(const ServerLink::Gauge& gauge, const std::string& itemName, int handle) {
    closeTip();
    // Having no item is tested before the gauge. At 5 of 5 points without an item the player gets
    // the box that leads to the shop; with one item the message says that the gauge is full; at 3
    // of 5 with one item a box asks whether to use it, and a yes returns to OnPopupOK under the
    // given handle.
    if (gauge.recoveryItems <= 0) {
        ActivePopup(PopupHandle::NotEnoughItem, nullptr, ePopupType::Confirm,
                    localText("popupMsg", "notEnoughItem", itemName));
    } else if (gauge.points < gauge.maximum) {
        ActivePopup(handle, nullptr, ePopupType::Confirm, localText("popupMsg", "usingItem", itemName));
    } else {
        ActiveMessage(localText("serverMsg", kAlreadyFullMessage));
    }
}

void OzmCtrlManager::OnClickPopupTip(int tip) {
    GetCtrl<OzmCtrlPopupTip>().SetPopup(tip, scene().input().pointer());
}

void OzmCtrlManager::closeTip() {
    if (auto* tip = GetEnableCtrl<OzmCtrlPopupTip>()) tip->OnClickExit();
}

void OzmCtrlManager::update() {
    const Input& input = scene().input();
    if (input.pressBegan()) {
        // Kept from the start of the press, so the position handed to the pointer effect stays
        // there while the finger moves.
        m_clickPosition = input.pointer();
        if (input.pressedObject() && !isShown(eCtrl::Loading)) m_ctrlPointer->Init();
    }
    // Runs on every update, so that the release reaches the pointer effect too.
    m_ctrlPointer->SetPressed(m_clickPosition, input.isPressed());
}

}  // namespace ozm
