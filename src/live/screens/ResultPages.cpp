/*
 * Fills the two pages of the result popup: one with score and statistics from the saved match, one
 * with the experience gained by club and players. Both parts of the experience page turn their
 * records into a Standing before and after the match and hand the pair to showProgress, which
 * draws the bar and its labels. The saved match keeps its sides in an order of its own, so screen
 * sides are translated with pairIndexOf.
 */
#include "live/screens/ResultPages.hpp"

#include "live/engine/OzmLiveMarshalling.hpp"
#include "live/screens/SideLooks.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;
using Statistics = sSavedMatch::Statistics;

// Indexes m_resulBar, so the order here must be that of the statistic bars in the scene.
enum Bar {
    Shots,
    OnTarget,
    Possession,
    Passes,
    Tackles,
    Interceptions,
    Fouls,
    Corners,
    FreeKicks,
    Penalties
};

// Experience counts within the level, so two standings can only be compared with both values.
struct Standing {
    int level = 0;
    int exp = 0;
};

Standing standingOf(const CPlayer& card) {
    return {card.integer(Card::Level), card.integer(Card::LevelExp)};
}

Label& labelOf(SceneObject& parent, std::string_view name) {
    return Part(parent, name).as<Label>();
}

/// Whoever was given experience and has not moved can gain no more.
void showProgress(SceneObject& place, Standing before, Standing after, int needed, int gain) {
    const bool levelledUp = before.level < after.level;
    const bool isMax = gain > 0 && !levelledUp && before.exp == after.exp;
    // After a level-up the bar starts from empty, because the old experience belonged to the level
    // before. Going from level 4 with 90 to level 5 with 30 draws 0 plus 30; going from 40 to 70
    // in one level draws 40 plus 30.
    const int base = levelledUp ? 0 : before.exp;
    Part(place, "bar").as<OzmCtrlChangeSlider>().SetSingleSlider(base, after.exp - base, needed);
    Part(place, "Levelup").as<SceneObject>().setActive(levelledUp);
    labelOf(place, "lblCurExp").setText(isMax ? "MAX" : formatText("EXP {0}", after.exp));
    labelOf(place, "lblNeedExp").setText(isMax ? "" : formatText("/ {0}", needed));
    labelOf(place, "lblExpUp").setText(isMax || gain == 0 ? "" : formatText("+{0}", gain));
}

// The index is the player's place in the list given to showPlayers, which therefore has to follow
// the engine's order.
std::string ratingOf(int index) {
    sPlayerData record;
    OzmLiveMarshalling::Interface_GetPRDataFinal(index, record);
    return formatText("{0} {1}", localText("match", "point"),
                      OzmGlobal::MakeNumFormat(record.playerPoint, 2));
}

}  // namespace

void ResultScorePage::show(const sSavedMatch& match) {
    for (const int side : {kUserSide, kOpponentSide}) {
        showEmblemOfSide(*m_ctrlEmblem[side], side);
        m_lblTeamName[side]->setText(nameOfSide(side));
        m_lblScore[side]->setText(std::to_string(match.sides[pairIndexOf(side)].iScore));
    }
    // The away side is stored first. The home side is the user's, so its win shows the winner
    // sprite, and a draw or loss shows the text.
    const auto& [away, home] = match.sides;
    m_sprWinner->setActive(home.iScore > away.iScore);
    m_lblOutcome->setActive(home.iScore <= away.iScore);
    m_lblOutcome->setText(localText("match", home.iScore == away.iScore ? "outcomeDraw" : "outcomeLoss"));

    const auto count = [&](Bar bar, int Statistics::*figure) {
        m_resulBar[bar]->SetReaultStatistic(match.sides[1].*figure, match.sides[0].*figure, false);
    };
    // count runs first to set the bar; the labels are then replaced with texts that also give the
    // totals. For 45 of 60, the user's side reads "75% (45/60)" and the opponent's the mirrored
    // "(45/60) 75%".
    const auto rate = [&](Bar bar, int Statistics::*percent, int Statistics::*good, int Statistics::*all) {
        count(bar, percent);
        for (const int side : {kUserSide, kOpponentSide}) {
            const Statistics& own = match.sides[pairIndexOf(side)];
            const char* format = side == kUserSide ? "{2}% ({0}/{1})" : "({0}/{1}) {2}%";
            m_resulBar[bar]->m_lblStats[side]->setText(formatText(format, own.*good, own.*all, own.*percent));
        }
    };
    count(Shots, &Statistics::iShootCount);
    count(OnTarget, &Statistics::iShootOnTarget);
    m_resulBar[Possession]->SetReaultStatistic(home.iPossetion + 1, away.iPossetion, true);
    rate(Passes, &Statistics::iPassRate, &Statistics::iPassSuccess, &Statistics::iPassAll);
    rate(Tackles, &Statistics::iTacklesRate, &Statistics::iTacklesSuccess, &Statistics::iTacklesAll);
    count(Interceptions, &Statistics::iIntercepting);
    count(Fouls, &Statistics::iFoulCount);
    count(Corners, &Statistics::iCornerKicks);
    count(FreeKicks, &Statistics::iFreeKicks);
    count(Penalties, &Statistics::iPenaltyKicks);
}

void ResultExpPage::showClub(const CClubInfo& after, int gain) {
    const OzmClubManager& club = OzmClubManager::inst();
    const Standing now{after.integer(eOzmMSGClubInfo::Level), after.integer(eOzmMSGClubInfo::Exp)};
    showEmblemOfSide(*m_ctrlEmblem, kUserSide);
    m_lblClubName->setText(nameOfSide(kUserSide));
    m_lblClubLevel->setText(levelText(now.level));

    // The club copy is taken as the standing before the match.
    Standing before{club.GetClubLevel(), club.GetClubLevelExp()};
    const GameTables& tables = OzmDataManager::inst();
    // A result that is sent again may have been counted before the log-in that brought the club copy.
    const bool isTopLevel = !tables.m_mapClubLevel.contains(now.level + 2);
    // When the copy already equals the new record, the gain is taken off again to get the earlier
    // standing: 120 with a gain of 50 starts at 70. At the top level the two stay equal, which
    // showProgress turns into "MAX".
    if (before.level == now.level && before.exp == now.exp && !isTopLevel) before.exp -= gain;
    // Below zero, the gain must have crossed a level: 20 with a gain of 50 gives -30, so the club
    // came from the level before. showProgress then starts at 0 and never draws the negative
    // value.
    if (before.exp < 0) before.level = now.level - 1;
    showProgress(*m_ctrlSliderClub, before, now, tables.GetClubLevel(now.level + 1).iEXP, gain);
}

void ResultExpPage::showPlayers(std::span<const CPlayer> before, const CPlayerList& after, int gain) {
    m_ctrlField->DeleteAllItem();
    m_ctrlField->setActive(!before.empty());
    m_emptyNote->setActive(before.empty());
    // One index ties together the card on the field, the player's row and the rating, so all three
    // follow the order of `before`.
    for (int index = 0; const CPlayer& record : before) {
        const int id = record.integer(Card::ID);
        const CPlayer* changed = after.find(Card::ID, id);
        // A player without a new record keeps the old standing. The gain passed below is then 0,
        // which keeps the row from reading "MAX".
        const Standing now = standingOf(changed ? *changed : record);
        const int needed =
            now.level < OzmGlobal::iMaxPlayerLevel
                ? OzmDataManager::inst().GetPlayerLevel(now.level + 1, record.integer(Card::CardType))
                : 0;

        OzmCtrlCard& card = m_ctrlField->addCard(index);
        card.m_myRollPos = static_cast<eOzmRolePos>(OzmClubManager::inst().GetMyPlayerRollPos(id));
        card.SetPlayerData(eDisplayCardType::Slot, record);
        // The card was filled from the record before the match, so its level is overwritten
        // afterwards with the new one.
        card.m_lblLevel->setText(std::to_string(now.level));
        showProgress(*m_players[index], standingOf(record), now, needed, changed ? gain : 0);
        labelOf(*m_players[index], "Rating").setText(ratingOf(index));
        ++index;
    }
}

}  // namespace ozm
