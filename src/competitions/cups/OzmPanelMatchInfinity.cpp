/*
 * Draws the challenge map and carries the club from choosing an area to starting a match there.
 * onEnable blanks the cells and asks for the season's state; OnSetAreaInfo takes the reply, stores
 * the joined area and the streak, and shows either the club's own standing or the hint for
 * joining. Selecting an area, selecting a group and changing the sort order share requestRanking,
 * whose replies come back through OnSetRankerList. The stored area and streak later decide where
 * an opponent is sought and how strong a generated one is, so they must be set before a match
 * starts.
 */
#include "competitions/cups/OzmPanelMatchInfinity.hpp"

#include "competitions/cups/ChallengePopups.hpp"
#include "competitions/hub/GeneratedClub.hpp"
#include "competitions/hub/KickOff.hpp"
#include "competitions/hub/OzmPopupFindOpponent.hpp"
#include "competitions/seasons/SeasonTexts.hpp"
#include "live/OzmLiveManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"

namespace ozm {
namespace {

using namespace CupRules;
using Info = eOzmMSGChallengeInfo;
using Area = eOzmMSGChallengeAreaInfo;

constexpr int kJoinHandle = 5;
constexpr int kSeasonOverMessage = 101;

// An area has no name of its own: its nation supplies both its name and its flag.
int nationOf(int area) {
    return OzmDataManager::inst().GetChallengeData(area).iNation;
}

std::string nameOfArea(int area) {
    return localText("nation", nationOf(area));
}

void write(SceneObject& view, std::string_view label, std::string text) {
    Part(view, label).as<Label>().setText(std::move(text));
}

void saySeasonIsOver() {
    OzmCtrlManager::ActiveMessage(localText("serverMsg", kSeasonOverMessage));
}

// The join count includes the own club, so one is taken off: 12 clubs leave 11 rivals. A count of
// 0 stays 0 instead of turning into -1, and an area that is not in the list also gives 0.
int rivalsIn(int area, const CChallengeAreaInfoList& areas) {
    for (const CChallengeAreaInfo& row : areas) {
        if (row.integer(Area::AreaID) == area) return std::max(row.integer(Area::AreaJoinCount) - 1, 0);
    }
    return 0;
}

}  // namespace

OzmPanelMatchInfinity::OzmPanelMatchInfinity() {
    using Self = OzmPanelMatchInfinity;
    on("OnClickSelectArea", &Self::OnClickSelectArea);
    on("OnClickGroupRank", &Self::OnClickGroupRank);
    on("OnClickRankingSort", &Self::OnClickRankingSort);
    on("OnClickTotalRank", &Self::OnClickTotalRank);
    on("OnClickReward", &Self::OnClickReward);
    on("OnClickJoinArea", &Self::OnClickJoinArea);
    on("OnClickStart", &Self::OnClickStart);
    on("OnClickExit", &Self::OnClickExit);
    on("OnPopupOK", &Self::OnPopupOK);
    // The remembered streak belongs to one club. Once it is forgotten, the first reply for the
    // next club sets a new starting point and raises no notice.
    OzmClubManager::inst().whenClubChanges([this] { m_oldCount.reset(); });
}

// Blanks the cells before asking, because the reply may fill only some of them.
void OzmPanelMatchInfinity::onEnable() {
    OzmPanel::onEnable();
    m_tabsSort->show(static_cast<int>(m_sortPos));
    resetCells();
    OzmWebServer::inst().RequestInfinityInfo();
}

// Returns null when the layout has no cell for the area; the callers check for that.
SceneObject* OzmPanelMatchInfinity::cellOf(int area) const {
    return m_rootGroup->find(formatText("SelectArea{0}", area));
}

void OzmPanelMatchInfinity::resetCells() {
    const auto& limits = OzmGlobal::m_challengeGroupLvLimit;
    // Neighbouring limits bound a group, the upper one exclusive: limits of 10 and 20 would give
    // group 1 the text Lv.10-19. Starting at 1 keeps limits[group - 1] inside the list.
    for (int group = 1; group < std::ssize(limits); ++group) {
        write(*m_rootGroup, formatText("lblLevels{0}", group),
              formatText("Lv.{0}-{1}", limits[group - 1], limits[group] - 1));
    }
    for (const sDataChallenge& area : OzmDataManager::inst().m_mapChallenge) {
        SceneObject* cell = cellOf(area.iID);
        if (!cell) continue;
        Part(*cell, "sprIcon").as<Sprite>().setSprite(flagOfNation(area.iNation));
        write(*cell, "lblAreaName", nameOfArea(area.iID));
        write(*cell, "lblCount", "0");
        write(*cell, "lblOwner", "-");
        write(*cell, "lblWin", "0");
        cell->find("sprMyZone")->setActive(false);
    }
}

// Leaves the owner and the win count as resetCells wrote them while nobody has a streak in the
// area.
void OzmPanelMatchInfinity::fillCell(const CChallengeAreaInfo& area) {
    SceneObject* cell = cellOf(area.integer(Area::AreaID));
    if (!cell) return;
    cell->find("sprMyZone")->setActive(area.integer(Area::AreaID) == m_iJoinArea);
    write(*cell, "lblCount", area.text(Area::AreaJoinCount));
    if (area.integer(Area::MaxCount) < 1) return;
    write(*cell, "lblOwner", area.text(Area::MaxCountClubName));
    write(*cell, "lblWin", area.text(Area::MaxCount));
}

// Stores the joined area before the cells are filled, since fillCell compares each area with it to
// mark the club's own zone. When the season is off it returns early, and the joined area and the
// streak keep their earlier values.
void OzmPanelMatchInfinity::OnSetAreaInfo(const CChallengeInfo& info, const CChallengeAreaInfoList& areas) {
    m_bIsOff = info.integer(Info::Off) == 1;
    if (m_bIsOff) return saySeasonIsOver();

    m_iJoinArea = info.integer(Info::AreaID);
    m_streak = info.integer(Info::CurCount);
    // Area 0 stands for no area joined. The start button and the join button are never shown
    // together.
    const bool hasJoined = m_iJoinArea != 0;
    m_lblTitle->setText(formatText("{0} {1}", seasonName(info.integer(Info::Year), info.integer(Info::Round)),
                                   hasJoined ? localText("group", groupRangeOf(m_iJoinArea)) : ""));
    m_objMyInfo->setActive(hasJoined);
    m_btnStart->setActive(hasJoined);
    m_objJoinInfo->setActive(!hasJoined);
    m_btnJoin->object().setActive(!hasJoined);
    for (const CChallengeAreaInfo& area : areas) fillCell(area);
    noticeStreak();

    if (hasJoined) return showMyInfo(info, areas);
    showJoinHint();
    // Without a joined area the first one in the challenge table is selected, so the table must
    // have at least one row.
    selectCell(OzmDataManager::inst().m_mapChallenge.rows().front().iID);
}

void OzmPanelMatchInfinity::showMyInfo(const CChallengeInfo& info, const CChallengeAreaInfoList& areas) {
    selectCell(m_iJoinArea);
    const std::string wins = localText("label", "winShot");
    m_sprArea->setSprite(flagOfNation(nationOf(m_iJoinArea)));
    // Argument 2 is the unit and is used twice: a streak of 3 with a best of 7 reads as 3 and 7,
    // each followed by the same word.
    m_lblWinStreak->setText(formatText("{0}{2}/{1}{2}", m_streak, info.integer(Info::MaxCount), wins));
    m_lblWins->setText(info.text(Info::Win) + wins);
    m_sprMyInfoBG->setStyle(formatText("challengeGroup{0}", groupOf(m_iJoinArea)));

    const int rivals = rivalsIn(m_iJoinArea, areas);
    const int baseLevel = GetGroupAILevel(groupOf(m_iJoinArea));
    m_lblDesc1->setText(localText("label", "infinityDecs1", rivals, rivals));
    // Shows the sum that SetOpponentTeam gives a generated club as its level: a base of 40 and a
    // streak of 3 make 43.
    m_lblDesc2->setText(localText("label", "infinityDecs2", baseLevel, m_streak, baseLevel + m_streak));
}

// Swaps the new streak in before any test, so each reply becomes the point of comparison for the
// next. Going from 3 to 4 shows the notice; the first reply, an unchanged streak and a streak of 0
// do not.
void OzmPanelMatchInfinity::noticeStreak() {
    const std::optional<int> before = std::exchange(m_oldCount, m_streak);
    if (!before || m_streak == 0 || m_streak == *before) return;
    m_lblWinningCount->setText(localText("label", "infinityAlram", m_streak));
    m_trmWinningAlram->setActive(true);
}

void OzmPanelMatchInfinity::showJoinHint() {
    // Below the lowest group every join button is disabled, and a disabled button does not say why.
    const std::string hint = localText("cup", "joinHint");
    const bool isTooEarly = OzmClubManager::inst().GetClubLevel() < OzmGlobal::LimitLvChallenger;
    m_lblJoinHint->setText(
        isTooEarly
            ? formatText("{0} {1}", localText("clientMsg", "limitLv", OzmGlobal::LimitLvChallenger), hint)
            : hint);
}

// Selects the area even if it has no cell, so the ranking and the join button still follow it.
void OzmPanelMatchInfinity::selectCell(int area) {
    if (SceneObject* cell = cellOf(area)) require<Toggle>(*cell).setOn(true);
    OnClickSelectArea(area);
}

// Remembers the area for OnClickJoinArea and OnPopupOK, which take no argument.
void OzmPanelMatchInfinity::OnClickSelectArea(int area) {
    m_iSelectedArea = area;
    requestRanking(area);
    m_lblRankType->setText(nameOfArea(area));
    m_sprSelected->setSprite(formatText("maps/area{0}", area));
    m_btnJoin->setEnabled(IsJoinEnable(area));
}

void OzmPanelMatchInfinity::OnClickGroupRank(int group) {
    requestRanking(group);
    m_lblRankType->setText(localText("group", group));
}

void OzmPanelMatchInfinity::OnClickRankingSort(RankType sort) {
    // The exchange returns the former order, so choosing the current one again sends nothing. With
    // range 0 no ranking has been asked for yet; the new order is kept for the first request.
    if (std::exchange(m_sortPos, sort) != sort && m_rankedRange != 0) requestRanking(m_rankedRange);
}

void OzmPanelMatchInfinity::requestRanking(int range) {
    m_rankedRange = range;
    OzmWebServer::inst().RequestChallengeRankerList(range, static_cast<int>(m_sortPos));
}

void OzmPanelMatchInfinity::OnSetRankerList(const CChallengeRankerList& rankers) {
    // The ranking of the whole map arrives through the same reply as those of areas and groups,
    // and only the range id in its first row tells them apart. An empty list has no such row and
    // goes to the panel's own list.
    if (!rankers.empty() && rankers.front().integer(eOzmMSGChallengeRanker::RangeID) == kWholeMap)
        return OzmCtrlManager::GetCtrl<OzmCtrlPopupRankInfinity>().OnSetList(rankers);
    listChallengeRankers(*m_ctrlView, rankers);
}

void OzmPanelMatchInfinity::OnClickTotalRank() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRankInfinity>().SetPopup();
}

void OzmPanelMatchInfinity::OnClickReward() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupRewardInfinity>().SetPopup(groupOf(m_iJoinArea));
}

bool OzmPanelMatchInfinity::IsJoinEnable(int area) {
    return OzmGlobal::isChallengeAreaOpen(area, OzmClubManager::inst().GetClubLevel());
}

void OzmPanelMatchInfinity::OnClickJoinArea() {
    if (m_bIsOff) return saySeasonIsOver();
    if (!IsJoinEnable(m_iSelectedArea)) return;
    // The box gets this object as its receiver, and its answer comes back as OnPopupOK.
    OzmCtrlManager::ActivePopup(kJoinHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "areaJoin", nameOfArea(m_iSelectedArea)));
}

void OzmPanelMatchInfinity::OnPopupOK() {
    OzmWebServer::inst().RequestInfinityAreaJoin(m_iSelectedArea);
}

void OzmPanelMatchInfinity::OnClickStart() {
    if (m_iJoinArea == 0 || m_bIsOff) return;
    // The area is captured by value, so the search uses the one that was joined when the button
    // was pressed.
    startRoutine(KickOff::CheckMacroAndStart(
        {eOzmMatchPointDecrement::Challenge, eOzmMatchConditionDecrement::Challenge}, [area = m_iJoinArea] {
            OzmCtrlManager::GetCtrl<OzmPopupFindOpponent>().StartFindGame(eOzmMatchType::Challenge, area);
        }));
}

void OzmPanelMatchInfinity::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                            const CPlayerList& players) {
    // Both overloads write this flag, so the value from the match before cannot remain.
    OzmLiveTeam::inst().m_OpponentTeam.isAI = false;
    OzmLiveManager::inst().BeginLiveMode(eOzmMatchType::Challenge, stats, club, players);
}

// Builds the opponent from the streak of the last area reply. With no wins it is number 1 at the
// group's base level; after 4 wins it is number 5, four levels above the base.
void OzmPanelMatchInfinity::SetOpponentTeam(const CMatchAddStatsList& stats) {
    OzmLiveTeam::inst().m_OpponentTeam.isAI = true;
    OzmLiveManager::inst().BeginLiveMode(
        eOzmMatchType::Challenge, stats,
        generatedClub(m_iJoinArea, localText("label", "infinityAI", m_streak + 1),
                      GetGroupAILevel(groupOf(m_iJoinArea)) + m_streak));
}

}  // namespace ozm
