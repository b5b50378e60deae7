/*
 * Shows the level, price and bonus of one socket, and asks the server to enhance or remove it.
 * SetSocketInfo copies the socket and later steps work on that copy, so a new level appears only
 * when it is called again. The enhancement routine leaves its button disabled; enableEnhancement,
 * run by SetSocketInfo or from outside, brings it back.
 */
#include "development/slots/OzmCtrlPopupSocketInfo.hpp"

#include "development/Questions.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

constexpr int kRemoveHandle = 1;
constexpr float kSuspenseSeconds = 0.5f;
constexpr float kFadeSpeed = 2;
/// By eOzmSocketType.
constexpr std::array kPictures{"sockets/item", "sockets/skill", "sockets/training"};

}  // namespace

OzmCtrlPopupSocketInfo::OzmCtrlPopupSocketInfo() {
    on("OnClickSocketEnhance", &OzmCtrlPopupSocketInfo::OnClickSocketEnhance);
    on("OnClickSocketRemove", &OzmCtrlPopupSocketInfo::OnClickSocketRemove);
    on("OnPopupOK", &OzmCtrlPopupSocketInfo::OnPopupOK);
}

void OzmCtrlPopupSocketInfo::onEnable() {
    OzmCtrlModal::onEnable();
    m_rtEffect->SetEnable(false);
}

void OzmCtrlPopupSocketInfo::SetSocketInfo(const Socket& socket, bool withBlocker) {
    withBlocker ? open() : setActive(true);
    object().moveToFront();
    m_scrim->setActive(withBlocker);
    m_frame->setStyle(withBlocker ? "socketAlone" : "socketBeside");

    // Has to precede the cost, since price() reads the member and not the argument.
    m_socket = socket;
    m_sprSocket->setSprite(kPictures.at(toInt(socket.type)));
    // price() looks up the level after the present one: level 3 reads entry 4. At the limit there
    // is no next level to price, so "MAX" is shown instead.
    m_lblCost->setText(socket.level < socket.maxLevel() ? OzmGlobal::MakeNumFormat(price()) : "MAX");
    m_ctrlSokectIcon->SetProgress(socket.maxLevel(), socket.level);
    enableEnhancement();
    describeBonus();
}

void OzmCtrlPopupSocketInfo::enableEnhancement() {
    m_btnSocketEnhance->setEnabled(m_socket.level < m_socket.maxLevel());
}

void OzmCtrlPopupSocketInfo::describeBonus() {
    const int level = m_socket.level;
    const float perLevel = OzmGlobal::SocketBounus(m_socket.cardType);
    // Each level adds the same amount: level 3 at 0.5 per level gives 1.5.
    const float bonus = perLevel * static_cast<float>(level);
    const bool isNormal = m_socket.cardType == toInt(eOzmCardType::Normal);
    m_lblEffects->setText(localText("label", "socketDesc", bonus));
    m_lblCalc->setText(
        localText("label", isNormal ? "socketEffects" : "socketEffects_Hero", level, perLevel, bonus));
}

void OzmCtrlPopupSocketInfo::OnClickSocketEnhance() {
    if (canPaySP(price())) startRoutine(enhance());
}

Routine OzmCtrlPopupSocketInfo::enhance() {
    // Finds the pip that is about to be gained, "sprProgressBack3" at level 2, so that the flash
    // can be centred on it. The result is dereferenced, so the layout must have a pip for each
    // level that can be reached.
    SceneObject& nextPip =
        *m_ctrlSokectIcon->object().find(formatText("sprProgressBack{0}", m_socket.level + 1));
    m_rtEffect->SetEnable(true);
    m_rtEffect->SetPosition(Widget::of(nextPip)->screenRect().centre());
    m_btnSocketEnhance->setEnabled(false);
    co_await seconds(kSuspenseSeconds);
    OzmWebServer::inst().RequestSocketEnhance(m_socket.playerID, m_socket.type, m_socket.slot);
    while (m_rtEffect->SetEffect(kFadeSpeed)) co_await nextFrame();
}

void OzmCtrlPopupSocketInfo::OnClickSocketRemove() {
    OzmCtrlManager::ActivePopup(kRemoveHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "socketRemove", OzmGlobal::m_removeReturnHP));
}

void OzmCtrlPopupSocketInfo::OnPopupOK(int handle) {
    // Any other handle leaves the popup open and the socket as it is.
    if (handle != kRemoveHandle) return;
    OzmWebServer::inst().RequestSocketRemove(m_socket.playerID, m_socket.type, m_socket.slot);
    OnClickExit();
}

}  // namespace ozm
