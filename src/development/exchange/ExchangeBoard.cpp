/*
 * Draws the exchange board and handles its re-roll and locks for the popups built on it. Opening
 * shows the board the club already holds, or requests one and keeps the field hidden until it
 * arrives. A received board first sets the counts of traded and locked slots, and the slots,
 * labels and buttons are then drawn from them. The derived popup supplies the grade to show and
 * the player to leave out, and may handle its own answers before passing the rest on.
 */
#include "development/exchange/ExchangeBoard.hpp"

#include "development/Questions.hpp"
#include "foundation/OzmDataManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "squad/pitch/OzmCtrlField.hpp"

namespace ozm {
namespace {

using Column = CExchangeInfo::Column;
using OzmGlobal::kExchangeSlots;

// A lock question carries its slot in the handle: slot 3 is asked as 23, and OnPopupOK takes 20
// off again. Derived popups must keep their own handles below 20.
constexpr int kFirstLockHandle = 20;
constexpr float kLatestTradeScale = 1.3f;
constexpr std::string_view kCountdown = "StartCoolTime";

int slotColumn(const CExchangeInfo& board, Column ofFirstSlot, int slot) {
    // The distance between the first two player columns serves as the step for every kind of slot
    // column, so slot 3 lies three such steps after the column of the first slot. The slot fields
    // must stay laid out at equal distances.
    return board.integer(columnAfter(ofFirstSlot, slot * (toInt(Column::Player2) - toInt(Column::Player1))));
}

int slotsWith(const CExchangeInfo& board, Column flag) {
    int count = 0;
    for (int slot = 0; slot < kExchangeSlots; ++slot) count += slotColumn(board, flag, slot) == 1 ? 1 : 0;
    return count;
}

/// A card that nobody owns. Without a grade it has the abilities of the lowest.
CPlayer candidate(int slot, int baseId, int grade) {
    using enum eOzmMSGPlayer;
    // Grade 0 looks up the license of grade 1, since the data is found by grade and base id
    // together; the card itself still gets grade 0 below.
    const sDataPlayer& player =
        OzmDataManager::inst().GetPlayer(OzmGlobal::makeLicense(std::max(grade, 1), baseId));
    CPlayer card;
    // The id is the slot number and not that of a card in the club.
    card.set(ID, slot);
    card.set(License, player.iID);
    card.set(CardType, player.iType);
    card.set(Grade, grade);
    card.set(Level, 1);
    card.set(Formation, toInt(eOzmFormation::Reserve));
    card.set(Position, player.iPosition);
    card.set(Nation, player.iNation);
    card.set(Height, player.iHeight);
    card.set(Weight, player.iWeight);
    // Fills consecutive columns from Attack on, so the order of abilities() has to match the order
    // of the columns.
    for (int stat = 0; const int ability : player.abilities()) card.set(columnAfter(Attack, stat++), ability);
    return card;
}

int locksHeld() {
    return OzmClubManager::inst().GetInvenCount(eOzmInventory::ShuffleLock);
}

}  // namespace

ExchangeBoard::ExchangeBoard() : m_ctrlField(part("board")) {
    on("OnClickShuffle", &ExchangeBoard::OnClickShuffle);
    on("OnClickShuffleLock", &ExchangeBoard::OnClickShuffleLock);
    on("OnPopupOK", &ExchangeBoard::OnPopupOK);
}

void ExchangeBoard::openBoard() {
    m_ctrlField->setActive(false);
    open();
    // A known board is drawn within this call, so a derived popup must have its own state ready
    // before it opens the board.
    if (const auto& board = OzmClubManager::inst().m_cExchangeInfo) return OnReciveExchange(*board);
    OzmWebServer::inst().RequestExchangeInfo();
}

void ExchangeBoard::OnReciveExchange(const CExchangeInfo& board) {
    // Both counts come before drawSlot, which uses them to decide whether slots are open and
    // whether more locks are allowed.
    impossibleCount = slotsWith(board, Column::Exchange1);
    m_lockedCount = slotsWith(board, Column::ShuffleLock1);
    m_ctrlField->setActive(true);
    for (int slot = 0; slot < kExchangeSlots; ++slot) drawSlot(board, slot);

    // A re-roll is possible only until the first trade of the cycle.
    m_btnShuffle->setEnabled(impossibleCount == 0);
    m_lblLockedCount->setText(std::to_string(m_lockedCount));
    OnUpdateShuffleLock();
    // Each new board brings a new end time, so the earlier countdown is stopped before another
    // starts on the same label.
    stopRoutine(kCountdown);
    startRoutine(kCountdown, StartCoolTime(OzmClubManager::inst().m_fLastUpdateTimeExchange +
                                           static_cast<float>(board.integer(Column::RefreshTime))));
}

void ExchangeBoard::drawSlot(const CExchangeInfo& board, int slot) {
    const bool isLocked = slotColumn(board, Column::ShuffleLock1, slot) == 1;
    const bool isTraded = slotColumn(board, Column::Exchange1, slot) == 1;
    // Select counts from 1 while slots count from 0: a value of 3 marks slot 2, and 0 matches no
    // slot.
    const bool isLatest = isTraded && slot == board.integer(Column::Select) - 1;
    const bool isOpen = impossibleCount == 0;

    OzmCtrlCard& card = m_ctrlField->addCard(slot);
    card.SetPlayerData(eDisplayCardType::Slot,
                       candidate(slot, slotColumn(board, Column::Player1, slot), shownGrade()));
    if (isOpen && !isLocked) card.PlayAnimation();

    SceneObject& place = m_ctrlField->GetChild(slot);
    place.find("Locked")->setActive(isOpen && isLocked);
    // Once the largest number of locks is reached, the remaining slots no longer offer one.
    place.find("Lockable")->setActive(isOpen && !isLocked && m_lockedCount < OzmGlobal::kMostShuffleLocks);
    place.find("Enable")->setActive(isLatest);
    place.find("Disable")->setActive(isTraded && !isLatest);
    place.scale = Vec3(isLatest ? kLatestTradeScale : 1);
}

void ExchangeBoard::OnUpdateShuffleLock() {
    m_lblLockCount->setText(std::to_string(locksHeld()));
}

Routine ExchangeBoard::StartCoolTime(float endTime) {
    while (endTime > 0) {
        m_lblCoolTime->setText(OzmGlobal::MakeRemainTimeFormat(endTime));
        co_await nextFrame();
    }
    co_await seconds(1);
    OzmWebServer::inst().RequestExchangeInfo();
}

void ExchangeBoard::OnClickShuffle() {
    if (canPaySP(OzmGlobal::kShuffleSP)) OzmWebServer::inst().RequestExchangePlayerShuffle(baseLicense());
}

void ExchangeBoard::OnClickShuffleLock(int slot) {
    // Without a lock in stock the question is not asked at all.
    if (locksHeld() == 0) return toast("notEnoughShuffleLock");
    OzmCtrlManager::ActivePopup(kFirstLockHandle + slot, &object(), ePopupType::UseItemLock,
                                formatText("{0}\n[30b7e3]{1} : {2}[-]", localText("popupMsg", "shufflelock"),
                                           localText("label", "ownShuffleLock"), locksHeld()));
}

void ExchangeBoard::OnPopupOK(int handle) {
    if (handle >= kFirstLockHandle)
        OzmWebServer::inst().RequestExchangeShuffleLock(handle - kFirstLockHandle, true);
}

}  // namespace ozm
