/*
 * Shows the best players of a competition, by goals or by assists. SetPopup and each tap on a tab
 * only send a request; the reply opens the popup if needed and rebuilds the rows. The competition
 * and tab kept in between decide both the request and the column shown.
 */
#include "competitions/seasons/OzmCtrlPopupRankPlayer.hpp"

#include "foundation/rules/SeasonRules.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr int kGoalsTab = static_cast<int>(PlayerRecordType::Goals);

}  // namespace

void OzmCtrlItemPlayerRank::SetData(const CPlayer& card, int index, eOzmMSGPlayer figure) {
    m_ctrlPlayer->SetPlayerData(eDisplayCardType::List, card);
    m_lblRank->setText(std::to_string(index + 1));
    m_lblClubName->setText(card.text(eOzmMSGPlayer::ClubName));
    m_lblPoint->setText(card.text(figure));
}

OzmCtrlPopupRankPlayer::OzmCtrlPopupRankPlayer() {
    on("OnClickTab", &OzmCtrlPopupRankPlayer::OnClickTab);
}

void OzmCtrlPopupRankPlayer::SetPopup(eOzmMatchType competition) {
    // Must be set before the call below, which chooses the request by it.
    m_iLeagueType = competition;
    OnClickTab(kGoalsTab);
}

void OzmCtrlPopupRankPlayer::OnClickTab(int tab) {
    // Kept for the reply: OnSetList marks this tab and rankedFigure picks the column by it.
    m_iCurrentMainTab = tab;
    if (m_iLeagueType == eOzmMatchType::LumenLeague) {
        OzmWebServer::inst().RequestLumenLeaguePlayerRecordList(tab);
    } else {
        OzmWebServer::inst().RequestWorldRankingPlayerRecordList(tab);
    }
}

void OzmCtrlPopupRankPlayer::OnSetList(const CRecordPlayerList& players) {
    if (!OzmCtrlManager::isShown(kId)) open();
    m_btnTabs->show(m_iCurrentMainTab);
    m_ctrlView->DeleteAllItem();
    for (int index = 0; const CRecordPlayer& player : players) {
        // The row's card widget takes a CPlayer, so each record is first turned into one.
        CPlayer card;
        card.SetRecordPlayer(player);
        m_ctrlView->add<OzmCtrlItemPlayerRank>(card.integer(eOzmMSGPlayer::ID))
            .SetData(card, index++, rankedFigure());
    }
}

eOzmMSGPlayer OzmCtrlPopupRankPlayer::rankedFigure() const {
    using enum eOzmMSGPlayer;
    // Any tab other than the goals tab counts as assists.
    const bool byGoals = m_iCurrentMainTab == kGoalsTab;
    if (m_iLeagueType == eOzmMatchType::LumenLeague)
        return byGoals ? LumenLeagueSeasonGoal : LumenLeagueSeasonAssist;
    return byGoals ? WorldRankingSeasonGoal : WorldRankingSeasonAssist;
}

}  // namespace ozm
