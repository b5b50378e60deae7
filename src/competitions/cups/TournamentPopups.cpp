/*
 * Fills the bracket of a cup and the table of its rewards. Opening the bracket empties its slots,
 * shows the cup's trophy and requests the ties, which arrive later in OnSetList and are spread
 * over the slots in order. Each slot draws its home and away side with the same function and fades
 * the loser. The reward popup needs no request: it lists rows of a local table and passes the
 * club's own rank only to those of the cup that it plays in.
 */
#include "competitions/cups/TournamentPopups.hpp"

#include "platform/base/Enum.hpp"
#include "platform/base/Strings.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"
#include "widgets/OzmCtrlItemReward.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGTournamentMatchResult;

constexpr float kLoserAlpha = 0.5f;

// Names the columns of one side of a tie, so that showSide and goalsOf serve home and away alike.
struct Side {
    Column id, name, nation, emblem, score;
};
constexpr Side kHome{Column::HomeClubID, Column::HomeClubName, Column::HomeClubNation, Column::HomeClubEmblem,
                     Column::HomeScore};
constexpr Side kAway{Column::AwayClubID, Column::AwayClubName, Column::AwayClubNation, Column::AwayClubEmblem,
                     Column::AwayScore};

/// A tie that is still being played has a dash for each score.
int goalsOf(const CTournamentMatchResult& tie, const Side& side) {
    // Two dashes therefore count as 0 to 0, and neither side is faded as the loser.
    return parseInt(tie.text(side.score)).value_or(0);
}

void showSide(SceneObject& view, const CTournamentMatchResult& tie, const Side& side, bool hasLost) {
    const std::string country = OzmGlobal::ParseClubNation(tie.text(side.nation));
    Part(view, "emblem").as<OzmCtrlEmblem>().SetEmblem(tie.integer(side.emblem));
    Part(view, "lblName").as<Label>().setText(tie.text(side.name));
    Part(view, "lblNation").as<Label>().setText(nameOfCountry(country));
    view.find("sprMine")->setActive(tie.integer(side.id) == OzmClubManager::inst().GetMyClubID());
    // The score label is optional here, because the champion's slot may lack one.
    if (SceneObject* score = view.find("lblScore")) require<Label>(*score).setText(tie.text(side.score));
    require<Widget>(view).setAlpha(hasLost ? kLoserAlpha : 1);
}

}  // namespace

void OzmCtrlItemTourVS::SetData(const CTournamentMatchResult& tie) {
    // A slot without an away part, or a tie whose away club id is 0, shows the home club alone.
    const bool standsAlone = !m_away || tie.integer(Column::AwayClubID) == 0;
    // Positive when the home side leads: 1 to 3 gives -2, which fades the home side. A club that
    // stands alone gets 0 and keeps full opacity.
    const int lead = standsAlone ? 0 : goalsOf(tie, kHome) - goalsOf(tie, kAway);
    showSide(*m_home, tie, kHome, lead < 0);
    if (!standsAlone) showSide(*m_away, tie, kAway, lead > 0);
    SetEnable(true, standsAlone);
}

void OzmCtrlItemTourVS::SetEnable(bool bEnable, bool bWinner) {
    m_home->setActive(bEnable);
    // A slot with no away part ends here, so its score label is never looked up.
    if (!m_away) return;
    m_away->setActive(bEnable && !bWinner);
    m_home->find("lblScore")->setActive(!bWinner);
}

void OzmCtrlPopupTourVS::SetPopup(eOzmTournamentType type) {
    open();
    // Clears the ties of the cup viewed before, which would otherwise stay visible until the reply
    // arrives.
    OnSetList({});
    // Set at each opening, because a complete bracket hides every trophy.
    for (int index = 0; const Handle<SceneObject>& trophy : m_sprTropy)
        trophy->setActive(index++ == toInt(type));
    OzmWebServer::inst().RequestTournamentMatchResultList(type);
}

void OzmCtrlPopupTourVS::OnSetList(const CTournamentMatchResultList& ties) {
    for (int slot = 0; slot < std::ssize(m_ctrlVSList); ++slot) {
        if (slot < ties.size()) {
            m_ctrlVSList[slot]->SetData(ties[slot]);
        } else {
            m_ctrlVSList[slot]->SetEnable(false, false);
        }
    }
    // Only a list that fills every slot includes the champion. Sixteen clubs play 8 + 4 + 2 + 1 =
    // 15 ties, and the champion takes one slot more.
    if (ties.size() < std::ssize(m_ctrlVSList)) return;
    // The champion stands where the trophy was.
    for (const Handle<SceneObject>& trophy : m_sprTropy) trophy->setActive(false);
}

OzmCtrlPopupRewardTour::OzmCtrlPopupRewardTour() {
    on("OnClickTourType", &OzmCtrlPopupRewardTour::OnClickTourType);
}

void OzmCtrlPopupRewardTour::SetPopup(std::optional<eOzmTournamentType> joined, int ownRank) {
    // Both values are stored before the list is built, since OnClickTourType reads them for every
    // row.
    m_myJoin = joined;
    m_myRank = ownRank;
    open();
    // Opens on the tab that was shown last.
    OnClickTourType(m_type);
}

void OzmCtrlPopupRewardTour::OnClickTourType(eOzmTournamentType type) {
    m_type = type;
    m_tabs->show(toInt(type));
    m_ctrlView->DeleteAllItem();
    const auto& lines = OzmDataManager::inst().m_listTour.rows();
    // The index counts all rows of the table, so an item's number is its row there and not its
    // place in the visible list.
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (lines[index].iType == toInt(type))
            m_ctrlView->add<OzmCtrlItemReward>(index).SetData_Tour(lines[index],
                                                                   m_myJoin == type ? m_myRank : 0);
    }
}

}  // namespace ozm
