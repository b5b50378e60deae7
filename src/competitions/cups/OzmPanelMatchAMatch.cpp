/*
 * Lets the player pick a national team and start a match against it, beside a ranking of clubs.
 * onEnable requests the teams, and SetAMatchList stores them, fills both lists and restores the
 * selection. The selected index into the stored teams drives the large card, the request for a
 * match and the opponent built from the reply. One nation, the all-star team, is an event that has
 * a row only while its timer runs.
 */
#include "competitions/cups/OzmPanelMatchAMatch.hpp"

#include "competitions/hub/GeneratedClub.hpp"
#include "competitions/hub/KickOff.hpp"
#include "foundation/rules/CupRules.hpp"
#include "live/OzmLiveManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"
#include "widgets/OzmCtrlItemRankFriend.hpp"

namespace ozm {
namespace {

using CupRules::kAllStarNation;

constexpr int kPodiumPlaces = 3;
constexpr float kLesserEmblemScale = 0.8f;
/// A uniform code is three sets of three digits, with the home set first.
constexpr int kHomeSetDivisor = 1'000'000;

int nationOf(const CATeamInfo& team) {
    return team.integer(eOzmMSGATeamInfo::ATeamID);
}

// One star for each grade of the nation's coach; a grade of 0 gives an empty text.
std::string starsOf(int nation) {
    std::string stars;
    for (int star = 0; star < OzmDataManager::inst().GetAMatch_Coach(nation).iGrade; ++star) stars += "★";
    return stars;
}

/// Fills a row of the list, or the large card over the map.
void describe(SceneObject& view, const CATeamInfo& team, const std::string& name, const std::string& grade) {
    Part(view, "sprFlag").as<Sprite>().setSprite(flagOfNation(nationOf(team)));
    Part(view, "lblNation").as<Label>().setText(name);
    Part(view, "lblGrade").as<Label>().setText(grade);
    Part(view, "lblLevel")
        .as<Label>()
        .setText(formatText("[d0e700]STAGE.[-]{0}", team.integer(eOzmMSGATeamInfo::ATeamLevel)));
}

std::string winsOf(const CATeamRanker& ranker) {
    return formatText("{0} Win", ranker.integer(eOzmMSGATeamRanker::TotalLevel));
}

}  // namespace

OzmPanelMatchAMatch::OzmPanelMatchAMatch() {
    on("OnClickSelectNation", &OzmPanelMatchAMatch::OnClickSelectNation);
    on("OnClickStart", &OzmPanelMatchAMatch::OnClickStart);
}

void OzmPanelMatchAMatch::onEnable() {
    OzmPanel::onEnable();
    m_lblRewardGP->setText(localText("label", "amatchWin", CupRules::kNationalWinGP));
    OzmWebServer::inst().RequestATeamInfo();
}

void OzmPanelMatchAMatch::SetAMatchList(const CATeamInfoList& teams, const CATeamRankerList& rankers,
                                        int iEventTimer) {
    m_cATeamInfoList = teams;
    // The event has ended but its row is still there. Clearing the list removes it, and the
    // selection returns to the first team because the rows move up.
    if (iEventTimer == 0 && m_listNation->GetListItem(kAllStarNation)) {
        m_listNation->DeleteAllItem();
        m_iSelectedItem = 0;
    }
    // showNation reads the stored teams by index, so they are assigned before this loop.
    for (int index = 0; index < teams.size(); ++index) showNation(index, iEventTimer);
    m_listNation->checkbox().Init(m_iSelectedItem);
    OnClickSelectNation(m_iSelectedItem);
    showRankers(rankers);
}

void OzmPanelMatchAMatch::showNation(int index, int iEventTimer) {
    const CATeamInfo& team = m_cATeamInfoList[index];
    const int nation = nationOf(team);
    if (nation != kAllStarNation)
        return describe(m_listNation->showOrAdd(index), team, localText("nation", nation), starsOf(nation));
    if (iEventTimer == 0) return;

    // The row is looked up by the nation's number, which setName gives it below. Later replies
    // therefore refill the same row instead of adding another, and it stays first in the list.
    SceneObject* row = m_listNation->GetListItem(kAllStarNation);
    if (!row) {
        row = &m_listNation->add(index);
        row->setName(std::to_string(kAllStarNation));
        row->setSiblingIndex(0);
    }
    float endTime = scene().time() + static_cast<float>(iEventTimer);
    // The remaining time takes the place of the stars. It is written once per reply and does not
    // count down here.
    describe(*row, team, localText("label", "event"), OzmGlobal::MakeRemainTimeFormat(endTime));
}

void OzmPanelMatchAMatch::showRankers(const CATeamRankerList& rankers) {
    using enum eOzmMSGATeamRanker;
    m_ctrlView->DeleteAllItem();
    // Leaving early keeps the last-record lookup below from using index -1.
    if (rankers.empty()) return;

    // The last record is the club's own and goes to the label below, not into the list. Of 11
    // records, 10 become rows.
    for (int index = 0; index < rankers.size() - 1; ++index) {
        const CATeamRanker& ranker = rankers[index];
        auto& row = m_ctrlView->add<OzmCtrlItemRankFriend>(ranker.integer(ClubID));
        row.SetData({ranker.integer(Rank), ranker.integer(ClubID), ranker.text(ClubName),
                     ranker.text(ClubNation), ranker.integer(ClubLevel), ranker.integer(Emblem),
                     winsOf(ranker)});
        // The place comes from the record, not from the row's position: rank 3 keeps the full
        // size, rank 4 is drawn at 0.8.
        if (ranker.integer(Rank) > kPodiumPlaces)
            row.object().find("emblem")->scale = {kLesserEmblemScale, kLesserEmblemScale, 1};
    }
    m_lblMyLevel->setText(winsOf(rankers[rankers.size() - 1]));
}

const CATeamInfo* OzmPanelMatchAMatch::selectedTeam() const {
    // Null when the index lies past the teams, as with an empty list. The pointer leads into the
    // stored list, so it must not be kept once a new list is assigned.
    return m_iSelectedItem < m_cATeamInfoList.size() ? &m_cATeamInfoList[m_iSelectedItem] : nullptr;
}

void OzmPanelMatchAMatch::OnClickSelectNation(int index) {
    m_iSelectedItem = index;
    const CATeamInfo* team = selectedTeam();
    // Without a team the large card is hidden, so it cannot show the previous one.
    m_opponent->setActive(team != nullptr);
    if (!team) return;

    const int nation = nationOf(*team);
    const sDataAMatch_Coach& coach = OzmDataManager::inst().GetAMatch_Coach(nation);
    describe(*m_opponent, *team, localText("nation", nation), starsOf(nation));
    m_sprMap->setSprite(formatText("maps/nation{0}", nation));
    m_lblCoach->setText(localText("cup", "coach", OzmDataManager::GetStringName("coach", coach.szName)));
    // Integer division keeps the first three digits: 123456789 gives 123.
    m_uniform->SetUniform(coach.iUniformSet / kHomeSetDivisor);
}

void OzmPanelMatchAMatch::OnClickStart() {
    if (!selectedTeam()) return;
    KickOff::ask(
        {eOzmMatchPointDecrement::AMatch, eOzmMatchConditionDecrement::AMatch},
        [nation = nationOf(*selectedTeam())] { OzmWebServer::inst().RequestATeamMatchTeamInfo(nation); });
}

void OzmPanelMatchAMatch::SetOpponentTeam(const CMatchAddStatsList& stats) {
    const CATeamInfo* team = selectedTeam();
    if (!team) return;

    const int nation = nationOf(*team);
    // Written for each match, true or false, so an ordinary match does not inherit the flag from
    // an event before it.
    OzmLiveTeam::inst().m_OpponentTeam.isAMatchEvent = nation == kAllStarNation;
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::AMatch, stats,
                                         generatedNation(nation, team->integer(eOzmMSGATeamInfo::ATeamLevel),
                                                         OzmDataManager::inst().GetAMatch_Coach(nation)));
}

}  // namespace ozm
