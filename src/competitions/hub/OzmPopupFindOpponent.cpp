/*
 * Runs the search as one routine that counts seconds, sends the request once and hides the popup
 * when m_bFinding turns false, either through a reply or through the emptied request queue.
 */
#include "competitions/hub/OzmPopupFindOpponent.hpp"

#include "platform/scene/Scene.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {

void OzmPopupFindOpponent::StartFindGame(eOzmMatchType eType, int iJoinArea) {
    // Ends an earlier search, which would otherwise count and send beside the new one.
    stopAllRoutines();
    setActive(true);
    m_eType = eType;
    m_iParam = iJoinArea;
    m_bFinding = true;
    startRoutine(StartGame());
}

Routine OzmPopupFindOpponent::StartGame() {
    const float start = scene().time();
    bool isSent = false;
    while (m_bFinding) {
        const int count = static_cast<int>(scene().time() - start);
        m_lblFindCount->setText(std::to_string(count));
        // At 0.9 seconds the count is still 0 and nothing leaves; from 1.0 on, the exchange lets
        // the request through once. Testing isSent below keeps a queue that is empty before the
        // request from ending the search.
        if (count > 0 && !std::exchange(isSent, true)) requestOpponent();
        co_await nextFrame();
        // A failure of the server reaches no receiver, but it does take the request out of the queue.
        if (isSent && OzmWebServer::inst().IsValidRequest()) m_bFinding = false;
    }
    setActive(false);
}

void OzmPopupFindOpponent::requestOpponent() const {
    OzmWebServer& server = OzmWebServer::inst();
    if (m_eType == eOzmMatchType::WorldRanking) server.RequestWorldRankingMatchTeamSearch();
    if (m_eType == eOzmMatchType::Challenge) server.RequestChallengeMatchTeamInfo(m_iParam);
}

}  // namespace ozm
