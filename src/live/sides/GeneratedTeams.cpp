/*
 * Builds the 18 cards of opponents that come from the game tables. generatedCards() seeds a random
 * source from the opponent's id and level, or from an arcade row's own seed, and hands over to the
 * builder for the match type. The arcade and challenge builders share drawTeam(), which draws a
 * formation and then a player for each place, and differ in grade, card type and growth. National
 * teams draw nothing: a coach row lists their players. An empty result means that the tables could
 * not supply a team.
 */
#include "live/sides/GeneratedTeams.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/Formulas.hpp"
#include "live/sides/Formations.hpp"
#include "platform/base/Random.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;

/// The arcade level at which each grade after the first begins.
constexpr std::array kArcadeGradeSteps{9, 28, 48, 66, 88};
constexpr int kArcadeGrowthLevel = 50;
constexpr int kChallengeLevelsPerGrade = 10;
constexpr int kChallengeHeroLevel = 101;
// Levels of growth per stage for a national team, in an ordinary match and in the event.
constexpr float kNationGrowth = 0.8f;
constexpr float kEventNationGrowth = 3.2f;
constexpr float kEventBasePerClubLevel = 0.5f;
/// Room for every level of one opponent in its seed.
constexpr std::uint32_t kLevelsPerOpponent = 1000;

Abilities baseOf(const sDataPlayer& player) {
    Abilities abilities;
    std::ranges::copy(player.abilities(), abilities.begin());
    return abilities;
}

// Takes the base by value, so the caller's abilities stay as they were and the sum is returned.
Abilities grown(Abilities base, int cardType, int position, int level) {
    Abilities gains{};
    OzmGlobal::GetPlayerLevelupStats(gains, cardType, position, level);
    std::ranges::transform(base, gains, base.begin(), std::plus());
    return base;
}

/// A player who cannot defend, or keep goal, never learns to.
Abilities grownPlayer(const sDataPlayer& player, int cardType, int level) {
    Abilities abilities = grown(baseOf(player), cardType, player.iPosition, level);
    // This has to follow the growth, since a level-up gain could otherwise lift a zero ability.
    if (player.iDefense < 1) abilities[toInt(eStat::Defense)] = 0;
    if (player.iGoalKeeper < 1) abilities[toInt(eStat::Goalkeeper)] = 0;
    return abilities;
}

// The index is both the card's id and its list position, from which the slot is taken. The
// position comes from the player's own row.
CPlayer cardOf(const sDataPlayer& player, int index, eFormation formation, int level,
               const Abilities& abilities) {
    CPlayer card;
    card.set(Card::ID, index);
    card.set(Card::Name, OzmDataManager::GetString("player", OzmGlobal::GetBaseLicense(player.iID)));
    card.set(Card::License, player.iID);
    card.set(Card::CardType, player.iType);
    card.set(Card::Grade, OzmGlobal::gradeOfLicense(player.iID));
    card.set(Card::Nation, player.iNation);
    card.set(Card::Level, level);
    card.set(Card::Formation, toInt(placeIn(formation, index).slot));
    card.set(Card::PrivateTactics, std::string(kDefaultPrivateTactics));
    card.set(Card::Height, player.iHeight);
    card.set(Card::Weight, player.iWeight);
    card.set(Card::Position, player.iPosition);
    // Writes the abilities as text into consecutive columns from Attack on, the layout that
    // abilitiesOf() reads back.
    for (int stat = 0; const float ability : abilities)
        card.set(columnAfter(Card::Attack, stat++), fmt::to_string(ability));
    return card;
}

/// A player who is in the team already is drawn only when nobody else can play there.
const sDataPlayer* drawPlayer(const GameTables& tables, Random& random, int grade, eOzmPosition position,
                              std::set<int>& used) {
    // Both lists fill in the order of base ids, so the same random number picks the same player as
    // long as the table is unchanged.
    std::vector<int> all, unused;
    for (int baseId = 0, count = tables.GetPlayerCount(); baseId < count; ++baseId) {
        const int license = OzmGlobal::makeLicense(grade, baseId);
        // The check for the licence comes first, because not every base id need exist in every
        // grade.
        if (!tables.m_mapPlayer.contains(license) || tables.GetPlayer(license).iPosition != toInt(position))
            continue;
        all.push_back(license);
        if (!used.contains(license)) unused.push_back(license);
    }
    const std::vector<int>& choices = unused.empty() ? all : unused;
    // Nobody of this grade plays in this position, not even a player already used.
    if (choices.empty()) return nullptr;

    // This counts on range() leaving out its upper bound, as size() itself would be no valid
    // index.
    const int license = choices[random.range(0, static_cast<int>(choices.size()))];
    used.insert(license);
    return &tables.GetPlayer(license);
}

std::vector<CPlayer> drawTeam(const GameTables& tables, Random& random, int grade, int level,
                              auto abilitiesOf) {
    // The formation is drawn first and then one player per place. The sequence is part of the
    // result: an additional or moved draw would change the teams that existing seeds bring.
    const auto formation = static_cast<eFormation>(random.range(0, toInt(eFormation::fmtCount)));
    std::set<int> used;
    std::vector<CPlayer> cards;
    for (int index = 0; index < OzmGlobal::iSquadPlayer; ++index) {
        const sDataPlayer* player =
            drawPlayer(tables, random, grade, placeIn(formation, index).position, used);
        // One place that cannot be filled gives up the whole team, so callers get a full squad or
        // nothing.
        if (!player) return {};
        cards.push_back(cardOf(*player, index, formation, level, abilitiesOf(*player)));
    }
    return cards;
}

}  // namespace

Random opponentRandom(int id, int level, int team) {
    if (team != 0) return Random(static_cast<std::uint32_t>(team));
    // Id 3 at level 25 gives 3025. Levels below 1000 keep opponents apart; level 1000 of id 3
    // would share 4000 with level 0 of id 4. Unsigned arithmetic wraps round on large ids instead
    // of overflowing.
    return Random(static_cast<std::uint32_t>(id) * kLevelsPerOpponent + static_cast<std::uint32_t>(level));
}

std::vector<CPlayer> generatedCards(const GameTables& tables, eOzmMatchType type, const CClubInfo& club,
                                    bool isEvent, int myClubLevel) {
    const int id = club.integer(eOzmMSGClubInfo::ID);
    const int level = club.integer(eOzmMSGClubInfo::Level);
    Random random =
        opponentRandom(id, level, type == eOzmMatchType::Arcade ? tables.m_mapArcade[id].SeedPlayer : 0);
    switch (type) {
        case eOzmMatchType::Arcade: return CreateRandomTeam(tables, random, level);
        case eOzmMatchType::Challenge: return CreateRandomTeam_Infinity(tables, random, level);
        // Any type other than arcade and challenge is built as a national team, and the random
        // source goes unused.
        default: return CreateAMatchTeam(tables, club, isEvent, myClubLevel);
    }
}

std::vector<CPlayer> CreateRandomTeam(const GameTables& tables, Random& random, int level) {
    // Counts the steps at or below the level: 8 passes none and gives grade 1, 9 passes one and
    // gives grade 2, and 88 or more gives grade 6.
    const int grade =
        1 + static_cast<int>(std::ranges::upper_bound(kArcadeGradeSteps, level) - kArcadeGradeSteps.begin());
    return drawTeam(tables, random, grade, level, [level](const sDataPlayer& player) {
        // Growth sets in at once: level 49 plays with the bare table values, level 50 with the
        // gains of level 50.
        return level < kArcadeGrowthLevel ? baseOf(player) : grownPlayer(player, player.iType, level);
    });
}

std::vector<CPlayer> CreateRandomTeam_Infinity(const GameTables& tables, Random& random, int level) {
    // Levels 1 to 9 give grade 1, 10 gives 2 and 25 gives 3, up to the highest grade there is.
    const int grade = std::min(level / kChallengeLevelsPerGrade + 1, OzmGlobal::iMaxPlayerGrade);
    const int type = toInt(level < kChallengeHeroLevel ? eOzmCardType::Normal : eOzmCardType::Hero);
    std::vector<CPlayer> cards = drawTeam(tables, random, grade, level, [=](const sDataPlayer& player) {
        return grownPlayer(player, type, level);
    });
    // cardOf() wrote the type from the player's row. It is replaced by the type whose growth the
    // abilities were given.
    for (CPlayer& card : cards) card.set(Card::CardType, type);
    return cards;
}

std::vector<CPlayer> CreateAMatchTeam(const GameTables& tables, const CClubInfo& cClubInfo, bool isEvent,
                                      int myClubLevel) {
    const int nation = cClubInfo.integer(eOzmMSGClubInfo::ID);
    const int stage = cClubInfo.integer(eOzmMSGClubInfo::Level);
    if (!tables.m_mapAMatchCoach.contains(nation)) return {};

    constexpr int kType = toInt(eOzmCardType::Normal);
    const sDataAMatch_Coach& coach = tables.GetAMatch_Coach(nation);
    // The product is cut to a whole level: stage 11 grows by 8, or by 35 in the event. Stage 1
    // would come to 0 in an ordinary match and is raised to 1.
    const int growth = std::max(1, static_cast<int>(stage * (isEvent ? kEventNationGrowth : kNationGrowth)));
    std::vector<CPlayer> cards;
    for (int index = 0; index < OzmGlobal::iSquadPlayer; ++index) {
        // The substitutes are the first seven again.
        const sDataPlayer& player = tables.GetPlayer(coach.iPlayer[index % OzmGlobal::iFieldPlayer]);
        Abilities abilities = baseOf(player);
        // Only the eleven grow; the substitutes keep the table values. In the event the table
        // values of the eleven are replaced first, so a club level of 30 starts every ability at
        // 15.
        if (index < OzmGlobal::iFieldPlayer) {
            if (isEvent) abilities.fill(myClubLevel * kEventBasePerClubLevel);
            abilities = grown(abilities, kType, player.iPosition, growth);
            // Comes after the fill and the growth, both of which can give an outfield player
            // goalkeeping points.
            if (player.iPosition != toInt(eOzmPosition::GK)) abilities[toInt(eStat::Goalkeeper)] = 0;
        }
        CPlayer& card =
            cards.emplace_back(cardOf(player, index, static_cast<eFormation>(coach.iFMT), stage, abilities));
        // These replace what cardOf() took from the player's row, so the whole squad shows the
        // coach's grade and the nation played. The reference holds only until the next
        // emplace_back, which may move the cards.
        card.set(Card::CardType, kType);
        card.set(Card::Grade, coach.iGrade);
        card.set(Card::Enhance, 0);
        card.set(Card::Nation, nation);
    }
    return cards;
}

}  // namespace ozm
