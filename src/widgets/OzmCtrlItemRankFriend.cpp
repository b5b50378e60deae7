/*
 * Fills one ranking row from a RankedClub, with the goal figures set separately for layouts that
 * have them. Everything is overwritten on each call, so a row can be reused for another club.
 */
#include "widgets/OzmCtrlItemRankFriend.hpp"

#include "foundation/OzmDataManager.hpp"
#include "foundation/OzmGlobal.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"
#include "widgets/Flags.hpp"

namespace ozm {

void OzmCtrlItemRankFriend::SetData(const RankedClub& club) {
    m_szItemName = club.name;
    m_ctrlEmblem->SetEmblem(club.emblem);
    m_lblClubName->setText(club.name);
    m_lblLevel->setText(levelText(club.level));
    m_lblNation->setText(nameOfCountry(OzmGlobal::ParseClubNation(club.nation)));
    m_lblScore->setText(club.score);

    const bool isMine = club.id == OzmClubManager::inst().GetMyClubID();
    m_lblRank->setText(club.rank == 0 ? "-" : std::to_string(club.rank));
    m_lblRank->setStyle(isMine ? "ownRank" : "rank");
    // The mark stays active and is merely made invisible.
    m_sprCheckMark->setAlpha(isMine ? 1 : 0);
    // The place is raised before it is compared, so the first trophy stands for rank 1. Rank 2
    // lights the second alone, and rank 0 lights none.
    for (int place = 0; const Handle<SceneObject>& trophy : m_trmTropy)
        trophy->setActive(++place == club.rank);
}

void OzmCtrlItemRankFriend::setGoals(int goals, int conceded) {
    const Handle<Label> lblGoal = part("lblGoal");
    const Handle<Label> lblLost = part("lblLost");
    lblGoal->setText(std::to_string(goals));
    lblLost->setText(std::to_string(conceded));
}

}  // namespace ozm
