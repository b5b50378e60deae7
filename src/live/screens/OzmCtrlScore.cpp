/*
 * Fills the score bar in two parts: showSides once for a match, SetData for each new state of the
 * game.
 */
#include "live/screens/OzmCtrlScore.hpp"

#include "live/OzmLiveManager.hpp"
#include "live/screens/SideLooks.hpp"
#include "ui/Texts.hpp"

namespace ozm {

void OzmCtrlScore::showSides() {
    for (const int side : {kUserSide, kOpponentSide}) {
        showEmblemOfSide(*m_ctrlEmblem[side], side);
        m_lblName[side]->setText(nameOfSide(side));
        m_shirts[side]->setColor(OzmLiveManager::inst().shirtColor(side));
    }
}

void OzmCtrlScore::SetData(const sGameState& state) {
    // The labels are indexed by side, but the engine's scores need pairIndexOf.
    for (const int side : {kUserSide, kOpponentSide})
        m_lblScore[side]->setText(std::to_string(state.iScore[pairIndexOf(side)]));
    m_lblTime1->setText(localText("match", state.bSecondHalf ? "secondhalf" : "firsthalf"));
    // Both numbers are padded to two digits: 7 and 5 give 07:05.
    m_lblTime2->setText(formatText("{0:D2}:{1:D2}", state.iMin, state.iSec));
}

}  // namespace ozm
