/*
 * Runs what the slot popups share: the socket bar, the question before GP is spent, and the socket
 * popup beside them. openFor stores the socket that later clicks and requests rely on, and
 * switches the bar between a closed form with the key count and an open one with the level.
 * Confirmed answers come to OnPopupOK, where a derived popup picks out its own handles first.
 * Disabling the popup also closes the socket popup.
 */
#include "development/slots/SlotDescription.hpp"

#include "development/slots/OzmCtrlPopupSocketInfo.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

// Derived popups must use other handles than 0, or they would catch the answer meant for the
// expansion.
constexpr int kExpansionHandle = 0;
constexpr float kBuffDelay = 0.5f;

int socketKeys() {
    return OzmClubManager::inst().GetInvenCount(eOzmInventory::Socket);
}

// The result is null while the socket popup is not showing, so callers test it first.
OzmCtrlPopupSocketInfo* shownSocketPopup() {
    return OzmCtrlManager::GetEnableCtrl<OzmCtrlPopupSocketInfo>();
}

}  // namespace

SlotDescription::SlotDescription() {
    on("OnClickSocketExpantion", &SlotDescription::OnClickSocketExpantion);
    on("OnClickSocketInfo", &SlotDescription::OnClickSocketInfo);
    on("OnPopupOK", &SlotDescription::OnPopupOK);
}

// Here rather than on the close button, since the back key hides a popup without asking it.
void SlotDescription::onDisable() {
    if (OzmCtrlPopupSocketInfo* popup = shownSocketPopup()) popup->OnClickExit();
}

void SlotDescription::openWithoutSocket() {
    // m_socket is left as it was; hiding the bar takes away the buttons that would use it.
    m_socketBar->setActive(false);
    open();
}

void SlotDescription::openFor(const Socket& socket) {
    // Has to be read before open(), so that a mere refresh does not bring up the buff display
    // again.
    const bool wasShown = isActive();
    m_socketBar->setActive(true);
    m_socket = socket;
    m_btnSocketExpantion->setActive(!socket.isOpen());
    m_btnSocketExpantion->setEnabled(socketKeys() > 0);
    m_btnSocketInfo->setActive(socket.isOpen());
    m_lblSocket->setText(socket.isOpen() ? localText("detail", "socketLevel", socket.level, socket.maxLevel())
                                         : localText("detail", "socketClosed", socketKeys()));
    open();
    if (!socket.isOpen()) return;

    // Passes the new values on to a socket popup that is already showing, which would otherwise
    // keep its old copy, say level 2 after a rise to 3.
    if (OzmCtrlPopupSocketInfo* popup = shownSocketPopup()) popup->SetSocketInfo(socket, false);
    constexpr auto kEvent = eOzmBuffEventID::SocketEnhance;
    if (!wasShown && OzmClubManager::inst().IsEnableBuff(kEvent))
        OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>().SetPopupEventBuff(kEvent, kBuffDelay);
}

void SlotDescription::askToSpendGP(int handle, int price, std::string_view question, std::string_view title,
                                   const std::string& icon) {
    // An exact amount is enough: 300 GP pays a price of 300.
    if (OzmClubManager::inst().GetGP() < price) {
        return OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughGP, nullptr, ePopupType::Confirm,
                                           localText("popupMsg", "notEnoughGP"));
    }
    const std::string content = formatText("{0}\n[C73232]{1}[-]", localText("label", question),
                                           localText("shop", "getvippoint", price));
    OzmCtrlManager::ActivePopup(handle, &object(), ePopupType::Func, content, localText("label", title),
                                icon);
}

void SlotDescription::OnClickSocketExpantion() {
    OzmCtrlManager::ActivePopup(kExpansionHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "socketExtention", socketKeys()));
}

void SlotDescription::OnClickSocketInfo() {
    // The button works as a toggle: a second tap closes the socket popup.
    if (OzmCtrlPopupSocketInfo* popup = shownSocketPopup()) return popup->OnClickExit();
    OzmCtrlManager::GetCtrl<OzmCtrlPopupSocketInfo>().SetSocketInfo(m_socket, false);
}

void SlotDescription::OnPopupOK(int handle) {
    if (handle != kExpansionHandle) return;
    OzmWebServer::inst().RequestSocketExpansion(m_socket.playerID, m_socket.type, m_socket.slot);
}

}  // namespace ozm
