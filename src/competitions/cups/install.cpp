/*
 * Registers the screens and popups of the three cup modes and connects each server reply to the
 * method that takes it. Every mode has its own function, which first adds its panels and controls
 * and then its reply rows; installCups runs them all on the web server's one table. The rows must
 * be in place before replies of these kinds can reach a screen. Most rows name a method directly,
 * and a function stands between where the reply's parameter matters as well.
 */
#include "competitions/cups/install.hpp"

#include "competitions/cups/ChallengePopups.hpp"
#include "competitions/cups/OzmPanelMatchAMatch.hpp"
#include "competitions/cups/OzmPanelMatchInfinity.hpp"
#include "competitions/cups/OzmPanelMatchTournament.hpp"
#include "competitions/cups/TournamentPopups.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;

// Passed with every panel and popup here, so their layouts are all looked up under the same name.
constexpr std::string_view kLayouts = "competitions/cups";

void installNationalTeams(ReplyRows& replies) {
    using Screen = OzmPanelMatchAMatch;
    OzmPanelManager::inst().add<Screen>(kLayouts);

    // A lambda is needed because the remaining time comes in the reply's parameter and not in a
    // record.
    replies.onSuccess(ATeamInfo).toShown(
        [](Screen& screen, const CATeamInfoList& teams, const CATeamRankerList& rankers, const Reply& reply) {
            screen.SetAMatchList(teams, rankers, reply.param());
        });
    replies.onSuccess(ATeamMatchTeamInfo).toShown(&Screen::SetOpponentTeam);
}

// Chooses between the two kinds of opponent. The club and its cards are optional in the signature,
// because a reply that calls for a generated team needs neither.
void meetChallenger(OzmPanelMatchInfinity& screen, const CMatchAddStatsList& stats,
                    const std::optional<CClubInfo>& club, const std::optional<CPlayerList>& players,
                    const Reply& reply) {
    // Parameters 1 and 2 announce a real club; any other value leads to the generated team, even
    // if records came along.
    const bool isClubFound = reply.param() == 1 || reply.param() == 2;
    if (!isClubFound) return screen.SetOpponentTeam(stats);
    // Which records are needed depends on the param, so only here can their absence be told.
    if (!club || !players) throw BadReply("a challenger's club comes without its record or its cards");
    // Both optionals are known to hold a value here, as the check above throws otherwise.
    screen.SetOpponentTeam(stats, *club, *players);
}

void installChallenge(ReplyRows& replies) {
    using Screen = OzmPanelMatchInfinity;
    OzmPanelManager::inst().add<Screen>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlPopupRankInfinity>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlPopupRewardInfinity>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlPopupInfinityResult>(kLayouts);

    replies.onSuccess(InfinityInfo).toShown(&Screen::OnSetAreaInfo);
    // Serves the panel's list and the popup for the whole map; the panel sorts them out by range
    // id.
    replies.onSuccess(InfinityRankerList).toShown(&Screen::OnSetRankerList);
    replies.onSuccess(InfinityMatchTeamInfo).toShown(&meetChallenger);
}

void installTournaments(ReplyRows& replies) {
    using Screen = OzmPanelMatchTournament;
    // The bracket popup collects its slots as objects of this class, so the class is registered
    // before the popup is added.
    Layouts::current().registerClasses<OzmCtrlItemTourVS>();
    OzmPanelManager::inst().add<Screen>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlPopupTourVS>(kLayouts);
    OzmCtrlManager::inst().add<OzmCtrlPopupRewardTour>(kLayouts);

    replies.onSuccess(TournamentInfo).toShown(&Screen::OnSetInfo);
    // One reply has two receivers: the panel reports the entry and reloads its cards, and the club
    // manager takes over the club record that came with it.
    replies.onSuccess(TournamentJoin).toShown(&Screen::OnSuccessJoin).to(&OzmClubManager::ReplaceMyClub);
    // Goes to the popup and not to the panel, since the popup itself sends the request.
    replies.onSuccess(TournamentMatchResultList).to(&OzmCtrlPopupTourVS::OnSetList);
}

}  // namespace

void installCups() {
    ReplyRows& replies = OzmWebServer::inst().replies();
    installNationalTeams(replies);
    installChallenge(replies);
    installTournaments(replies);
}

}  // namespace ozm
