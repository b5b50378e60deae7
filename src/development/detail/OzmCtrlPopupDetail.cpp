/*
 * Runs the detail view of a card, which is a part of the player screen and otherwise a popup.
 * SetDetailData opens it, and `fill` puts the card's record into the big card, the sheet and the
 * buttons. Changes to the card are not made here: clicks send a request or open another popup, and
 * the new values show once `fill` gets the changed record. OnUpdatePopupData waits for that moment
 * through m_bIsUpdating, which `fill` clears. A live view opens on the tactics page, and `update`
 * does not refill it.
 */
#include "development/detail/OzmCtrlPopupDetail.hpp"

#include "development/detail/CardSheet.hpp"
#include "development/detail/PrivateTacticsPage.hpp"
#include "development/equipment/OzmCtrlPopupCabinet.hpp"
#include "development/equipment/OzmCtrlPopupItemDesc.hpp"
#include "development/growth/OzmCtrlPopupHeroUpgrade.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "development/slots/OzmCtrlPopupSkillDesc.hpp"
#include "development/slots/OzmCtrlPopupSocketInfo.hpp"
#include "development/slots/OzmCtrlPopupTraining.hpp"
#include "development/slots/OzmCtrlPopupTrainingDesc.hpp"
#include "platform/toolkit/Markup.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardChecks.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "ui/audio/OzmAudioManager.hpp"
#include "widgets/openPopup.hpp"

namespace ozm {
namespace {

constexpr int kSellHandle = 3;
constexpr int kDetailSeenMission = 5009;
constexpr int kRenamedMission = 5010;
constexpr int kSkillChangedMission = 5011;
constexpr int kSocketsPerType = 10;
constexpr std::string_view kCountdown = "CalcTraining";
/// Where the view stands, by eDetailPopupType.
constexpr std::array kPlaces{"detailOnPlayer", "detailOnSquad", "detailOnMatch"};

OzmWebServer& server() {
    return OzmWebServer::inst();
}

/// Has the screen keep its order and its selection when the changed card arrives.
void expectSameCards() {
    OzmCardManager::inst().m_bChangedJustProperty = true;
}

// Only SocketEnhance looks at the result, where 0 is success; messages without a case pass in
// silence.
void announce(eOzmMessage message, int result) {
    const auto play = [](eOzmAudioClip clip) { OzmAudioManager::inst().PlayAudioClip(clip); };
    switch (message) {
        case eOzmMessage::ChangePlayerSkill:
            play(eOzmAudioClip::Button3);
            return server().RequestMissionTutorialClear(kSkillChangedMission);
        case eOzmMessage::SocketExpansion: return play(eOzmAudioClip::Success);
        case eOzmMessage::SocketEnhance:
            if (result != 0) toast("socketFailed");
            return play(result == 0 ? eOzmAudioClip::Success : eOzmAudioClip::Fail);
        case eOzmMessage::SocketRemove: return toast("delete", localText("label", "socket"));
        default: return;
    }
}

}  // namespace

// The events are bound by name as strings, so renaming a method does not rename its event. Some
// handlers are also called directly, such as OnClickEquipItem by reopenSlotPopup.
OzmCtrlPopupDetail::OzmCtrlPopupDetail()
    : m_ctrlDetail(part("sheet")),
      m_ctrlTactics(part("tactics")),
      m_btnUpgrade(part("btnUpgrade")),
      m_btnExchange(part("btnExchange")),
      m_btnRelease(part("btnRelease")) {
    using Self = OzmCtrlPopupDetail;
    on("OnClickExit", &Self::OnClickExit);
    on("OnClickCard", &Self::OnClickCard);
    on("OnClickChangeName", &Self::OnClickChangeName);
    on("OnClickRestoreName", &Self::OnClickRestoreName);
    on("OnClickLock", &Self::OnClickLock);
    on("OnClickSell", &Self::OnClickSell);
    on("OnPopupOK", &Self::OnPopupOK);
    on("OnClickExchange", &Self::OnClickExchange);
    on("OnClickUpgrade", &Self::OnClickUpgrade);
    on("OnClickEquipField", &Self::OnClickEquipField);
    on("OnClickEquipItem", &Self::OnClickEquipItem);
    on("OnClickSkillItem", &Self::OnClickSkillItem);
    on("OnClickEquipDetach", &Self::OnClickEquipDetach);
    on("OnClickTrainingField", &Self::OnClickTrainingField);
    on("OnClickTrainingItem", &Self::OnClickTrainingItem);
    on("OnClickTrainingComplete", &Self::OnClickTrainingComplete);
    on("OnClickSocketInfo", &Self::OnClickSocketInfo);
    on("OnClickPrivateTacticsOpen", &Self::OnClickPrivateTacticsOpen);
    on("OnClickPrivateTacticsClose", &Self::OnClickPrivateTacticsClose);
    on("OnClickPrivateTacticsApply", &Self::OnClickPrivateTacticsApply);
    on("OnClickPrivateTacticsSave", &Self::OnClickPrivateTacticsSave);
    m_fpCardDetail->SetButtonTarget(object());
}

// While the player screen is enabled its own view is used, even if that is inactive at the moment;
// otherwise it is the shared popup. The screen's view is dereferenced at once, so its layout has
// to contain one.
OzmCtrlPopupDetail& OzmCtrlPopupDetail::current() {
    const auto* screen = OzmPanelManager::GetEnablePanel<OzmPanelPlayer>();
    return screen ? *screen->object().getInChildren<OzmCtrlPopupDetail>(SceneObject::Among::All)
                  : OzmCtrlManager::GetCtrl<OzmCtrlPopupDetail>();
}

void OzmCtrlPopupDetail::SetDetailData(OzmCtrlCard& card, eDetailPopupType type) {
    // The type comes first, because OnClickExit and UpdateMode read it. It is also the index into
    // kPlaces.
    m_type = type;
    m_cardOwner = card.owner();
    m_fpCardDetail->m_bSubLineup = card.m_bSubLineup;
    Widget::of(object())->setStyle(kPlaces.at(toInt(type)));
    m_scrim->setActive(isLive());
    m_objHistory->setActive(false);
    // A goalkeeper has no private tactics, which is what a live view opens on, so the view closes
    // instead.
    if (isLive() && card.GetPosition() == eOzmPosition::GK) return OnClickExit();

    setActive(true);
    UpdateMode(Page::Detail);
    // This has to come before the tactics page is opened, which reads the name and the code from
    // the card filled here.
    fill(card.temp);
    if (isLive()) {
        object().moveToFront();
        // OnClickExit releases this again.
        OzmCtrlManager::SetCollider(object());
        OnClickPrivateTacticsOpen();
    } else {
        server().RequestMissionTutorialClear(kDetailSeenMission);
    }
}

void OzmCtrlPopupDetail::OnClickExit() {
    // On the player screen the view is a fixed part and stays open.
    if (m_type == eDetailPopupType::Player) return;
    setActive(false);
    OzmCtrlManager::ReleaseCollider(object());
}

// A screen refills the view for its selected card, but a redraw may have cost it the selection.
void OzmCtrlPopupDetail::update() {
    OzmCtrl::update();
    // `fill` notes the revision, so one change leads to one refill. If the card is not found, the
    // old revision stays and the next frame looks again.
    if (isLive() || m_revision == OzmCardManager::inst().revision()) return;
    if (const CPlayer* record = OzmClubManager::inst().findPlayer(cardID())) fill(*record);
}

void OzmCtrlPopupDetail::fill(const CPlayer& record) {
    m_revision = OzmCardManager::inst().revision();
    // The big card is filled first, since the buttons, the trade and the countdown below all read
    // from it.
    m_fpCardDetail->SetPlayerData(eDisplayCardType::Detail, record);
    m_ctrlDetail->show(record);
    m_btnLock->setActive(!m_fpCardDetail->IsLock());
    m_btnUnlock->setActive(m_fpCardDetail->IsLock());
    m_btnTactics->setActive(m_fpCardDetail->GetPosition() != eOzmPosition::GK);
    showTrade();
    // The old countdown belongs to the previous record and would go on writing to the same label.
    stopRoutine(kCountdown);
    startRoutine(kCountdown, CalcTraining());
    // Lets a waiting OnUpdatePopupData go on, now that the view shows the new record.
    m_bIsUpdating = false;
}

int OzmCtrlPopupDetail::cardIndex() const {
    return OzmClubManager::inst().GetPlayerIndexbyPlayerID(cardID());
}

bool OzmCtrlPopupDetail::isForSale() const {
    return !m_fpCardDetail->IsLineup() && !m_fpCardDetail->IsLock();
}

void OzmCtrlPopupDetail::showTrade() {
    const bool isHero = m_fpCardDetail->GetCardType() == eOzmCardType::Hero;
    // An upgrade price of 0 means that a hero of this grade cannot be upgraded. Upgrade and
    // exchange exclude each other: a hero with a price gets the first, and any other card for sale
    // the second.
    const bool isUpgradable = isHero && OzmGlobal::m_heroUpgradeSP.at(m_fpCardDetail->GetGrade()) != 0;
    m_rootTrade->setActive(m_type == eDetailPopupType::Player && !m_fpCardDetail->IsLock());
    m_btnRelease->setEnabled(isForSale());
    m_btnUpgrade->setEnabled(isForSale() && isUpgradable);
    m_btnExchange->setEnabled(isForSale() && !isUpgradable);
}

void OzmCtrlPopupDetail::UpdateMode(Page page) {
    m_ctrlDetail->setActive(page == Page::Detail);
    m_ctrlTactics->setActive(page == Page::Tactics);
    m_btnExit->setActive(m_type != eDetailPopupType::Player);
    m_btnApply->setActive(isLive());
}

// Only a card in the training camp gets a countdown. For the others the label tells whether
// training is possible, which takes a place in the reserve.
Routine OzmCtrlPopupDetail::CalcTraining() {
    const eOzmFormation slot = m_fpCardDetail->GetFixedFormation();
    m_btnTrainingComplete->setActive(false);
    m_lblTrainingState->setText(
        localText("player", slot == eOzmFormation::Reserve ? "trainingstateEnable" : "trainingstateDisable"));
    if (slot != eOzmFormation::TrainingCamp) co_return;

    // Despite its name this is a point in time on the scene's clock: at 100 with an end of 130,
    // the loop runs until the clock reads 130. The reference lets a changed end count from the
    // next frame.
    float& end = m_fpCardDetail->m_fTrainingRemainTime;
    while (end > scene().time()) {
        m_lblTrainingState->setText(OzmGlobal::MakeRemainTimeFormat(end));
        co_await nextFrame();
    }
    m_lblTrainingState->setText(localText("player", "trainingcomplete"));
    m_btnTrainingComplete->setActive(true);
}

// Called when a request has changed the card. The sound and the reopened popup wait for `fill`, so
// that the popup is set up again with the new record in place.
Routine OzmCtrlPopupDetail::OnUpdatePopupData(eOzmMessage message, int result) {
    m_bIsUpdating = true;
    expectSameCards();
    while (m_bIsUpdating) co_await nextFrame();
    announce(message, result);
    reopenSlotPopup();
}

// Sets up the open popup again for the slot noted at the last click. That number is a plain slot
// for the first three, but for the socket popup it also holds the type, as OnClickSocketInfo reads
// it. If several are open, only the first in this order is renewed.
void OzmCtrlPopupDetail::reopenSlotPopup() {
    if (OzmCtrlManager::isShown(eCtrl::PopupItemDesc)) return OnClickEquipItem(m_iSelectedSocketIndex);
    if (OzmCtrlManager::isShown(eCtrl::PopupSkillDesc)) return OnClickSkillItem(m_iSelectedSocketIndex);
    if (OzmCtrlManager::isShown(eCtrl::PopupTrainingDesc)) return OnClickTrainingItem(m_iSelectedSocketIndex);
    if (OzmCtrlManager::isShown(eCtrl::PopupSocketInfo)) OnClickSocketInfo(m_iSelectedSocketIndex);
}

void OzmCtrlPopupDetail::OnClickCard() {
    m_objHistory->setActive(!m_objHistory->isSwitchedOn());
}

void OzmCtrlPopupDetail::OnClickChangeName() {
    const std::string name = m_ctrlDetail->m_inpName->text();
    // A name that fails the check is not sent, and the text stays in the field.
    if (!OzmGlobal::IsValidString(name, false)) return;
    server().RequestChangePlayerName(cardID(), name);
    server().RequestMissionTutorialClear(kRenamedMission);
    expectSameCards();
}

void OzmCtrlPopupDetail::OnClickRestoreName() {
    // An empty name takes the given one away, and the sheet then shows the footballer's own.
    server().RequestChangePlayerName(cardID(), "");
    expectSameCards();
}

void OzmCtrlPopupDetail::OnClickLock() {
    server().RequestLockPlayerCard(cardID(), !m_fpCardDetail->IsLock());
    expectSameCards();
}

void OzmCtrlPopupDetail::OnClickSell() {
    // A card that still wears something is not offered for sale.
    if (OzmGlobal::IsEquipped(m_fpCardDetail->temp)) return;
    const int price = OzmGlobal::m_playerSellSP.at(m_fpCardDetail->GetGrade());
    // The answer comes back to OnPopupOK with kSellHandle.
    OzmCtrlManager::ActivePopup(kSellHandle, &object(), ePopupType::Func,
                                localText("popupMsg", "sellPlayer", OzmGlobal::MakeNumFormat(price)),
                                localText("label", "release"), "detail/Icon_player_sell");
}

// Only the player screen offers the sale.
void OzmCtrlPopupDetail::OnPopupOK(int handle) {
    if (handle == kSellHandle) OzmPanelManager::GetPanel<OzmPanelPlayer>().OnSellCurrentPlayer();
}

void OzmCtrlPopupDetail::OnClickExchange() {
    // This popup and the one for the upgrade take the card's index in the club's list, not its id.
    // The index is looked up at the click, as it may shift when the list changes.
    openPopup(eCtrl::PopupExchange, cardIndex());
}

void OzmCtrlPopupDetail::OnClickUpgrade() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupHeroUpgrade>().SetPopup(cardIndex());
}

void OzmCtrlPopupDetail::OnClickEquipField(int slot) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupCabinet>().SetPopup(cardID(), slot);
}

void OzmCtrlPopupDetail::OnClickEquipItem(int slot) {
    // Noted for reopenSlotPopup, as in the other handlers that open a description. The handlers
    // for choosing something new do not note their slot.
    m_iSelectedSocketIndex = slot;
    OzmCtrlManager::GetCtrl<OzmCtrlPopupItemDesc>().SetPopupByPlayer(object(), cardID(), slot);
}

void OzmCtrlPopupDetail::OnClickSkillItem(int slot) {
    m_iSelectedSocketIndex = slot;
    OzmCtrlManager::GetCtrl<OzmCtrlPopupSkillDesc>().SetPopup(cardID(), slot);
}

void OzmCtrlPopupDetail::OnClickEquipDetach(int slot) {
    const OzmClubManager& club = OzmClubManager::inst();
    // The detached piece needs a free place in the cabinet. With 50 of 50 taken, the server's own
    // message is shown without asking the server.
    if (club.GetClubCabinetCount() >= club.GetClubCabinetMaxCount()) {
        return OzmCtrlManager::ActiveMessage(
            OzmDataManager::GetServerErrorMessage(eOzmServerErrorMessage::DetachEquipment_CabinetFull));
    }
    server().RequestDetachEquipment(cardID(), slot);
    expectSameCards();
}

void OzmCtrlPopupDetail::OnClickTrainingField(int slot) {
    // Unsaved changes are tested first, because until they are saved the line-up shown here may
    // differ from the server's.
    if (OzmCardManager::inst().m_bChangedLineup) return toast("needSave");
    if (m_fpCardDetail->IsLineup()) return toast("onlyReserve");
    OzmCtrlManager::GetCtrl<OzmCtrlPopupTraining>().SetPopup(cardID(), slot);
}

void OzmCtrlPopupDetail::OnClickTrainingItem(int slot) {
    m_iSelectedSocketIndex = slot;
    OzmCtrlManager::GetCtrl<OzmCtrlPopupTrainingDesc>().SetPopup(object(), cardID(), slot);
}

void OzmCtrlPopupDetail::OnClickTrainingComplete() {
    server().RequestTrainingCampComplete(cardID());
}

void OzmCtrlPopupDetail::OnClickSocketInfo(int number) {
    m_iSelectedSocketIndex = number;
    // The number holds type and slot: 23 gives type 23 / 10 - 1 = 1 and slot 3, and the lowest
    // one, 10, gives type 0 and slot 0.
    const auto type = static_cast<eOzmSocketType>(number / kSocketsPerType - 1);
    OzmCtrlManager::GetCtrl<OzmCtrlPopupSocketInfo>().SetSocketInfo(
        Socket::of(m_fpCardDetail->temp, type, number % kSocketsPerType), true);
}

void OzmCtrlPopupDetail::OnClickPrivateTacticsOpen() {
    UpdateMode(Page::Tactics);
    // The player can choose this name, so any markup in it is escaped and shown as plain text.
    m_lblTacticsName->setText(escapeMarkup(m_fpCardDetail->GetName()));
    // The page starts from the card's stored code each time, so edits that were not saved are
    // dropped.
    m_ctrlTactics->setCode(m_fpCardDetail->temp.text(eOzmMSGPlayer::PrivateTactics));
}

void OzmCtrlPopupDetail::OnClickPrivateTacticsClose() {
    // A live view has no detail page to go back to, so closing the tactics closes all of it.
    isLive() ? OnClickExit() : UpdateMode(Page::Detail);
}

void OzmCtrlPopupDetail::OnClickPrivateTacticsApply() {
    // The code goes to the owner of the card that opened the view, if there is one. Outside a live
    // view nothing is sent, and the page just closes.
    if (isLive() && m_cardOwner) m_cardOwner->send("OnUpdatePersonalTactics", m_ctrlTactics->code());
    OnClickPrivateTacticsClose();
}

void OzmCtrlPopupDetail::OnClickPrivateTacticsSave() {
    // Saving includes applying, so in a live view the owner gets the code as well as the server.
    OnClickPrivateTacticsApply();
    server().RequestChangePrivateTactics(cardID(), m_ctrlTactics->code());
    expectSameCards();
}

}  // namespace ozm
