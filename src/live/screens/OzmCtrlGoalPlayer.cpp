/*
 * Fills the goal banner with the scorer and, if there is one, the assistant, each with a season
 * count when the competition keeps one. SetGoalPlayer starts a countdown that update runs down
 * frame by frame, holding the minimap off until the banner hides. Rows of the scorer list use the
 * same filling without the countdown.
 */
#include "live/screens/OzmCtrlGoalPlayer.hpp"

#include "live/OzmLiveManager.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "live/screens/SideLooks.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "squad/card/Portrait.hpp"
#include "ui/Controls.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;

constexpr float kDisplaySeconds = 3.8f;

/// Where a card counts its goals, or its assists, of the season.
struct SeasonCount {
    const char* textCategory;
    Card inWorldRanking;
    Card inLeague;
};
constexpr SeasonCount kGoals{"goalInfo", Card::WorldRankingSeasonGoal, Card::LumenLeagueSeasonGoal};
constexpr SeasonCount kAssists{"assistInfo", Card::WorldRankingSeasonAssist, Card::LumenLeagueSeasonAssist};

/// Empty unless the player is the user's, in a competition that keeps count.
std::string seasonLine(const OzmLivePlayer& player, const SeasonCount& count, int inThisMatch) {
    // The match type picks the column too: a league match reads inLeague, a world ranking match
    // inWorldRanking.
    const eOzmMatchType type = OzmLiveTeam::inst().m_OpponentTeam.eMatchType;
    const bool isLeague = type == eOzmMatchType::LumenLeague;
    if (player.m_iTeam != kUserSide || (!isLeague && type != eOzmMatchType::WorldRanking)) return "";

    // The card as it went into the match: once the result is in, the club's own has counted these goals.
    for (const CPlayer& card : OzmLiveManager::inst().m_cLiveInfo.listMyPlayer) {
        if (card.integer(Card::ID) != player.m_iPlayerID) continue;
        // The match count already includes this goal: 4 before the match and the second goal today
        // show 6.
        const int before = card.integer(isLeague ? count.inLeague : count.inWorldRanking);
        return localText(count.textCategory, "season", before + inThisMatch);
    }
    return "";
}

void showPlayer(SceneObject& place, const OzmLivePlayer& player, const std::string& season) {
    const Color shirt = OzmColorManager::m_PositionColor[toInt(player.m_ePosition)];
    Part(place, "sprPicture").as<Portrait>().setPlayer(player.m_custumeId);
    Part(place, "sprUniform").as<Sprite>().setColor(shirt);
    // A name may hold characters that the label would otherwise read as markup.
    Part(place, "lblName").as<Label>().setText(escapeMarkup(player.m_szName));
    Label& line = Part(place, "lblSeason").as<Label>();
    line.setText(season);
    // An empty line is hidden, which also clears what an earlier goal left there.
    line.setActive(!season.empty());
}

}  // namespace

void OzmCtrlGoalPlayer::SetGoalPlayer(const OzmScorerSave& save) {
    const OzmLivePlayer& scorer = *save.m_goalPlayer;
    showEmblemOfSide(part("emblem").as<OzmCtrlEmblem>(), scorer.m_iTeam);
    part("lblTime").as<Label>().setText(formatText("'{0}", save.m_time));
    showPlayer(*m_scorer, scorer, seasonLine(scorer, kGoals, save.m_goalCount));

    m_assistRoot->setActive(save.m_assistPlayer != nullptr);
    if (const OzmLivePlayer* assistant = save.m_assistPlayer) {
        showPlayer(*m_assistRoot, *assistant, seasonLine(*assistant, kAssists, save.m_assistCount));
    }
    setActive(true);
    // With 0 the countdown never starts, so update leaves a list row shown and the minimap alone.
    m_displayTime = m_isStataic ? 0 : kDisplaySeconds;
}

// The minimap is switched off again on each frame of the countdown, and back on in the frame that
// ends it. After that the first test returns at once, so later minimap changes hold.
void OzmCtrlGoalPlayer::update() {
    if (m_displayTime <= 0) return;
    m_displayTime -= scene().deltaTime();
    const bool isOver = m_displayTime <= 0;
    OzmLiveManager::inst().SetMinimapEnable(isOver);
    setActive(!isOver);
}

}  // namespace ozm
