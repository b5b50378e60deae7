// How a card's eight abilities become the engine's thirty.

#include "live/sides/Abilities.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "live/sides/OzmLiveTeam.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;
using Stats = std::array<int, toInt(eStat::Num)>;
using EngineAbilities = decltype(OZM_PLAYER::aiAbility);

constexpr int kSlotsPerCard = 3;
constexpr int kBeginnersBonus = 20;
constexpr int kTopAbility = 100;
// The bounds of sideFactor(): however uneven the two sides are, a team is scaled by no less than
// 0.3 and no more than 2.2.
constexpr float kLeastSideFactor = 0.3f;
constexpr float kMostSideFactor = 2.2f;

/// The card's ability that each of the engine's takes, in the order of eAbilType.
constexpr auto kSourceOfAbility = [] {
    using enum eStat;
    // clang-format off
    return std::array{Attack,     Attack,     Dribble,    Attack,     Attack,     Teamwork,
                      Defense,    Defense,    Defense,    Technique,  Teamwork,   Technique,
                      Technique,  Pass,       Pass,       Attack,     Dribble,    Teamwork,
                      Strength,   Dribble,    Technique,  Strength,   Strength,   Strength,
                      Goalkeeper, Goalkeeper, Goalkeeper, Goalkeeper, Goalkeeper, Goalkeeper};
    // clang-format on
}();

/// Each source counts in whole points only.
Stats statsOf(const CPlayer& card, float positionFit, eFMT16Type position) {
    const GameTables& tables = OzmDataManager::inst();
    const int type = card.integer(Card::CardType);
    Stats stats{};
    // Each product is cut to an integer before it is added, so fractions from several sources
    // never add up to a point: 55.5 at a share of 0.8 adds 44.
    const auto add = [&](const Abilities& points, float share = 1) {
        for (std::size_t stat = 0; stat < stats.size(); ++stat)
            stats[stat] += static_cast<int>(points[stat] * share);
    };

    // Only the card's own abilities suffer from a wrong position. Camps, skills and equipment are
    // added below at their full value.
    add(abilitiesOf(card), positionFit);
    for (int slot = 0; slot < kSlotsPerCard; ++slot) {
        // Builds a reader for one family of columns. The caller names the first slot's column, and
        // the reader moves on by the slot number times the distance between the first two slots,
        // so the columns of all three slots must be evenly spaced.
        const auto column = [&](Card first, Card second) {
            return [&card, offset = slot * (toInt(second) - toInt(first))](Card ofFirstSlot) {
                return card.integer(columnAfter(ofFirstSlot, offset));
            };
        };
        const auto camp = column(Card::TrainingCamp1, Card::TrainingCamp2);
        const auto skill = column(Card::Skill1, Card::Skill2);
        const auto worn = column(Card::Equip1Type, Card::Equip2Type);
        Abilities fromCamp{}, fromSkill{}, fromEquipment{};
        OzmGlobal::CalcTrainingAbility(tables, fromCamp, camp(Card::TrainingCamp1),
                                       camp(Card::TrainingCampAd1), camp(Card::TrainingCampPn1),
                                       camp(Card::TrainingCampSocket1), type);
        OzmGlobal::CalcSkillAbility(tables, fromSkill, skill(Card::Skill1), skill(Card::SkillLevel1),
                                    skill(Card::SkillSocket1), type);
        OzmGlobal::CalcItemAbility(fromEquipment, worn(Card::Equip1Type), slot, worn(Card::Equip1PosType),
                                   worn(Card::Equip1Grade), worn(Card::Equip1Level), worn(Card::Equip1Socket),
                                   type, toInt(position));
        add(fromCamp);
        add(fromSkill);
        add(fromEquipment);
    }
    return stats;
}

void takeFromCards(STRUCT_TEAM& team, std::span<const CPlayer> cards) {
    // The cards run parallel to the engine's player list, so the span must be at least as long as
    // that list. Each iFormation must have been filled in beforehand, because the position is
    // worked out from it.
    for (int index = 0; OZM_PLAYER & player : team.krgPlayerList) {
        const CPlayer& card = cards[index++];
        float positionFit = 1;
        player.iPosition =
            OzmLiveTeam::TransPosition(card.as<eOzmPosition>(Card::Position),
                                       static_cast<eOzmFormation>(player.iFormation), positionFit);
        const Stats stats = statsOf(card, positionFit, player.iPosition);
        // Each engine ability copies the one stat that the table names for its index. The third
        // entry is Dribble, so aiAbility[2] takes the Dribble total.
        std::ranges::transform(kSourceOfAbility, player.aiAbility.begin(),
                               [&](eStat stat) { return stats[toInt(stat)]; });
    }
}

/// The whole side is as determined as its captain's teamwork.
void followCaptain(STRUCT_TEAM& team) {
    const int license = team.kTactics.kSetPiece.iCaptain;
    // Without a named captain the players keep the two values taken from their own cards.
    if (license == 0) return;

    // The first player stands in when no licence matches. If several match, the last one counts.
    const OZM_PLAYER* captain = &team.krgPlayerList.front();
    for (const OZM_PLAYER& player : team.krgPlayerList) {
        if (player.iLicenseID == license) captain = &player;
    }
    const int teamwork = captain->aiAbility[toInt(eAbilType::Tec_Leadership)];
    for (OZM_PLAYER& player : team.krgPlayerList) {
        player.aiAbility[toInt(eAbilType::Att_Determination)] = teamwork;
        player.aiAbility[toInt(eAbilType::Def_Positiveness)] = teamwork;
    }
}

/// Applies the condition to the eleven, raises `best` to their abilities, and yields the sum of those.
int condition(STRUCT_TEAM& team, int bonus, EngineAbilities& best) {
    int sum = 0;
    // Substitutes are left out: their abilities stay unconditioned and raise neither the maxima
    // nor the sum.
    for (OZM_PLAYER& player : std::span(team.krgPlayerList).first(starvane::kStarters)) {
        for (int kind = 0; int& ability : player.aiAbility) {
            // The bonus goes in before the percentage, so it is scaled too. An ability of 55 with
            // a bonus of 20 and an iCondition of 10 becomes 75, then gains 7 (7.5 cut) to reach
            // 82.
            ability += bonus;
            ability += static_cast<int>(ability * (player.iCondition * 0.01f));
            best[kind] = std::max(best[kind], ability);
            sum += ability;
            ++kind;
        }
    }
    return sum;
}

float sideFactor(int own, int other) {
    // Avoids a division by zero: two empty sides count as equal, and a side with points against
    // one without gets the upper bound.
    if (other == 0) return own == 0 ? 1 : kMostSideFactor;
    // Sums of 3000 and 2000 give the stronger side 1.5 and the weaker about 0.67, while 5000
    // against 2000 would be 2.5 and is held at 2.2.
    return std::clamp(static_cast<float>(own) / other, kLeastSideFactor, kMostSideFactor);
}

void normalise(STRUCT_TEAM& team, float factor, const EngineAbilities& best) {
    const float bestOfAll = std::ranges::max(best);
    for (OZM_PLAYER& player : team.krgPlayerList) {
        for (int kind = 0; int& ability : player.aiAbility) {
            const int bestOfKind = best[kind++];
            // bestOfAll cancels out, which leaves factor * 100 * ability / bestOfKind. An ability
            // of 41 where the best is 80, at a factor of 1.5, gives 76.875 and is stored as 76. A
            // kind in which no starter has points becomes 1 instead of dividing by zero.
            const float value =
                bestOfKind == 0 ? 1
                                : factor * ((bestOfAll / bestOfKind) * ((kTopAbility / bestOfAll) * ability));
            // The clamp is also needed for substitutes, who are scaled here but did not count
            // towards the maxima and may exceed them.
            ability = static_cast<int>(std::clamp<float>(value, 1, kTopAbility));
        }
    }
}

}  // namespace

void OzmLiveTeam::MakeStat(const LiveSides& sides, eOzmMatchType mode, int OpponentTeamClubLevel) {
    const bool isFirstSteps = mode == eOzmMatchType::Arcade && OpponentTeamClubLevel <= 1;
    EngineAbilities best{};
    std::array<int, starvane::kTeams> sums{};
    // Two passes are needed. The maxima and both sums must cover both teams before either is
    // scaled, or the first team would be measured against itself alone.
    for (const int side : {kUserSide, kOpponentSide}) {
        STRUCT_TEAM& team = m_pkTeamData[side];
        takeFromCards(team, sides[side].cards);
        followCaptain(team);
        sums[side] = condition(team, isFirstSteps && side == kUserSide ? kBeginnersBonus : 0, best);
    }
    for (const int side : {kUserSide, kOpponentSide}) {
        // 1 - side names the other team, which relies on the two sides being numbered 0 and 1.
        normalise(m_pkTeamData[side], sideFactor(sums[side], sums[1 - side]), best);
    }
}

}  // namespace ozm
