/*
 * Declares the panel for the challenge map, which holds the state that its server replies and its
 * buttons share. Replies enter through the public methods, while the private click handlers are
 * bound by name in the constructor. The joined area and the selected area are kept apart: the
 * first comes from the server, the second follows the player's choice.
 */
#pragma once

#include <optional>

#include "foundation/rules/CupRules.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The challenge map: sixteen areas, their rankings, and the club's streak in the one that it has joined.
class OzmPanelMatchInfinity : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::MatchChallenge;
    OzmPanelMatchInfinity();

    void onEnable() override;

    // Must have run before a match starts, since it sets the area and the streak that the
    // generated opponent is built from.
    void OnSetAreaInfo(const CChallengeInfo& info, const CChallengeAreaInfoList& areas);
    void OnSetRankerList(const CChallengeRankerList& rankers);
    void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players);
    /// Against a generated team, which grows stronger with the streak.
    void SetOpponentTeam(const CMatchAddStatsList& stats);

private:
    void OnClickSelectArea(int area);
    /// Takes the group's range id.
    void OnClickGroupRank(int group);
    void OnClickRankingSort(CupRules::RankType sort);
    void OnClickTotalRank();
    void OnClickReward();
    void OnClickJoinArea();
    void OnClickStart();
    // Closes only the streak notice; the panel itself stays open.
    void OnClickExit() { m_trmWinningAlram->setActive(false); }
    /// The answer to the question whether to join.
    void OnPopupOK();

    // Compares the area with the club's current level, so the result can change when the club
    // rises.
    static bool IsJoinEnable(int area);
    SceneObject* cellOf(int area) const;
    void resetCells();
    void fillCell(const CChallengeAreaInfo& area);
    void selectCell(int area);
    void showMyInfo(const CChallengeInfo& info, const CChallengeAreaInfoList& areas);
    void noticeStreak();
    void showJoinHint();
    void requestRanking(int range);

    Handle<SceneObject> m_rootGroup = part("groups");
    Handle<Sprite> m_sprSelected = part("sprSelected");
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblRankType = part("lblRankType");
    Handle<OzmTabRow> m_tabsSort = part("sort");
    Handle<OzmCtrlList> m_ctrlView = part("rankers");
    Handle<Button> m_btnJoin = part("btnJoin");
    Handle<SceneObject> m_btnStart = part("btnStart");
    Handle<SceneObject> m_objJoinInfo = part("joinInfo");
    Handle<Label> m_lblJoinHint = part("lblJoinHint");
    Handle<SceneObject> m_objMyInfo = part("myInfo");
    // The same part as m_objMyInfo, held as a widget because its style changes with the group.
    Handle<Widget> m_sprMyInfoBG = part("myInfo");
    Handle<Sprite> m_sprArea = part("sprArea");
    Handle<Label> m_lblWinStreak = part("lblWinStreak");
    Handle<Label> m_lblWins = part("lblWins");
    Handle<Label> m_lblDesc1 = part("lblDesc1");
    Handle<Label> m_lblDesc2 = part("lblDesc2");
    Handle<SceneObject> m_trmWinningAlram = part("streakNotice");
    Handle<Label> m_lblWinningCount = part("lblWinningCount");

    // Starts as true, so OnClickStart does nothing until a reply has said that the season is
    // running.
    bool m_bIsOff = true;
    // 0 while the club has joined no area.
    int m_iJoinArea = 0;
    int m_iSelectedArea = 0;
    /// The area or the group whose ranking is listed.
    int m_rankedRange = 0;
    // Outlives a change of range: the next area or group is listed in the same order.
    CupRules::RankType m_sortPos = CupRules::RankType::Streak;
    int m_streak = 0;
    // The streak of the reply before; empty until the first one and after a change of club.
    std::optional<int> m_oldCount;
};

}  // namespace ozm
