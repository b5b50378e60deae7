/*
 * Shows the bingo board and its reward steps from two lists sent by the server. Opening the popup
 * only sends a request, and SetPlayerList later draws the cells, counts the finished lines, lists
 * the rewards and sets the claim button from the two counts. A claim is sent without naming a
 * line.
 */
#include "club/events/OzmCtrlPopupEventBingo.hpp"

#include "foundation/rules/EventRules.hpp"
#include "foundation/tables/ItemLookup.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

// Taken from the table of lines, so the layout needs at least this many line parts.
constexpr int kLines = OzmGlobal::m_bingoLineComplete.size();

// The board knows a player only by license, so the name and grade are derived from it and the
// record's id is left at 0.
void showCard(OzmCtrlCard& card, int license) {
    CPlayer record;
    record.SetPlayerData(0, "", OzmGlobal::GetRealPlayerCardName("", license), license,
                         OzmGlobal::gradeOfLicense(license), toInt(eOzmCardType::Normal));
    card.SetPlayerData(eDisplayCardType::Slot, record);
    card.SetRollPosition(eOzmRolePos::None);
}

}  // namespace

void OzmCtrlItemEventBingoReward::SetData(const sDataEventBingo_Reward& step, bool taken) {
    const ItemAmount reward = rewardOf(OzmDataManager::inst(), step);
    m_lblLine->setText(localText("label", "bingoLineComp", step.iIndex));
    m_reward->setReward(reward.itemId, reward.count);
    m_objResult->setActive(taken);
}

OzmCtrlPopupEventBingo::OzmCtrlPopupEventBingo() {
    on("SetPopup", &OzmCtrlPopupEventBingo::SetPopup);
    on("OnClickGetReward", &OzmCtrlPopupEventBingo::OnClickGetReward);
}

void OzmCtrlPopupEventBingo::SetPopup() {
    // Until the reply arrives, the board keeps what it showed before.
    open();
    OzmWebServer::inst().RequestEventBingoInfo();
}

void OzmCtrlPopupEventBingo::SetPlayerList(const CBingoPlayerList& cells, const CBingoLineList& steps) {
    // showBoard sets m_completedLines and showRewards sets m_takenRewards, so both must run before
    // the button and its text are updated.
    showBoard(cells);
    showRewards(steps);
    updateClaimButton();
    // With 2 rewards taken the text names step 3. The limit keeps it on the last line once all the
    // rewards are taken.
    const std::string nextStep = localText("label", "bingoLineComp", std::min(kLines, m_takenRewards + 1));
    m_lblCompleteCount->setText(formatText("[{0}] {1}", nextStep, localText("label", "getReward")));
}

void OzmCtrlPopupEventBingo::showBoard(const CBingoPlayerList& cells) {
    // One bit for each cell, so a finished cell 7 adds 128. The lines are tested against this mask
    // below.
    unsigned doneCells = 0;
    for (int cell = 0; cell < kBingoCells; ++cell) {
        // A list shorter than the board is allowed: the cells left over hide their card and count
        // as not done.
        const bool isFilled = cell < cells.size();
        const bool isDone = isFilled && cells[cell].integer(eOzmMSGBingoPlayer::Complete) == 1;
        OzmCtrlCard& card = *m_cards[cell];
        card.setActive(isFilled);
        if (isFilled) showCard(card, cells[cell].integer(eOzmMSGBingoPlayer::License));
        m_doneMarks[cell]->setActive(isDone);
        if (isDone) doneCells |= 1u << cell;
    }

    // Finished lines are counted here from the cells and not read from the reply, starting at zero
    // each time so that a second reply does not add to the first.
    m_completedLines = 0;
    for (int line = 0; line < kLines; ++line) {
        const bool isDone = isLineDone(OzmGlobal::m_bingoLineComplete[line], doneCells);
        m_objLines[line]->setActive(isDone);
        if (isDone) ++m_completedLines;
    }
}

void OzmCtrlPopupEventBingo::showRewards(const CBingoLineList& steps) {
    const auto& table = OzmDataManager::inst().m_mapEventBingo;
    m_takenRewards = 0;
    m_ctrlView->DeleteAllItem();
    // Stops at the shortest of the reply, the number of lines and the unbroken run of table
    // entries from 0. Only the steps shown here count as taken.
    for (int step = 0; step < std::min(steps.size(), kLines) && table.contains(step); ++step) {
        const bool taken = steps[step].integer(eOzmMSGBingoLine::Complete) == 1;
        m_ctrlView->add<OzmCtrlItemEventBingoReward>(step).SetData(table[step], taken);
        if (taken) ++m_takenRewards;
    }
}

void OzmCtrlPopupEventBingo::OnClickGetReward() {
    // Disabled before sending so that a second tap cannot claim again. A failed claim enables it
    // through updateClaimButton.
    m_btnReward->setEnabled(false);
    OzmWebServer::inst().RequestBingoLineComplete();
}

}  // namespace ozm
