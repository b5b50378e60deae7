/*
 * Works out what a finished match pays: club experience, player experience, the prizes to pick
 * from and the extra SP on top of a prize. Experience and SP prizes share one formula that grows
 * with the match points spent and the opponent's level and shrinks for a draw or a loss. Bonuses
 * of the club are applied after that formula. Other prizes keep the count of their table row.
 */
#include "localserver/match/Earnings.hpp"

#include <algorithm>
#include <cmath>

#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"
#include "localserver/model/Facilities.hpp"

namespace ozm::local {
namespace {

// A win's earnings for each match point that it cost.
constexpr int kClubExpPerPoint = 10;
/// Half as much as once: a week of an hour a day raises the eleven by some six levels, not twelve.
constexpr int kPlayerExpPerPoint = 3;
constexpr int kSPStep = 100;

constexpr double kGainPerOpponentLevel = 0.02;
constexpr double kShareOfDraw = 0.6;
constexpr double kShareOfLoss = 0.4;

/// A row of MatchRewards.
struct PrizeOdds {
    Prize prize;
    int weight = 0;
    int fromLevel = 0;
    int toLevel = 0;
    int fromPoints = 0;
};

// A win that cost 10 points against level 11 at 10 per point gives 10 * 10 * 1 * 1.2 = 120; a draw
// gives 72 and a loss 48. Level 1 is the neutral opponent, with a factor of 1.
int scaled(int perPoint, const Match& match) {
    const double share = match.won() ? 1 : match.drawn() ? kShareOfDraw : kShareOfLoss;
    const double opposition = 1 + kGainPerOpponentLevel * (match.terms.opponentLevel - 1);
    return static_cast<int>(std::lround(perPoint * match.terms.matchPoints * share * opposition));
}

std::vector<PrizeOdds> oddsFor(const MatchTerms& terms) {
    // The table is read on the first call and kept. Each call filters its own copy, so the kept
    // rows stay complete.
    static const auto kOdds = readServerTable<PrizeOdds>("MatchRewards", [](const OzmCSV& row) {
        return PrizeOdds{{row.GetFieldToInt(0), row.GetFieldToInt(1)},
                         row.GetFieldToInt(2),
                         row.GetFieldToInt(3),
                         row.GetFieldToInt(4),
                         row.GetFieldToInt(5)};
    });
    std::vector<PrizeOdds> odds = kOdds;
    // Both level limits are inclusive, and a toLevel of 0 means no upper limit.
    std::erase_if(odds, [&](const PrizeOdds& row) {
        return terms.opponentLevel < row.fromLevel ||
               (row.toLevel != 0 && terms.opponentLevel > row.toLevel) || terms.matchPoints < row.fromPoints;
    });
    return odds;
}

}  // namespace

int clubExpOf(Club& club, const Match& match) {
    return club.boosted(Buff::ClubEXP, scaled(kClubExpPerPoint, match));
}

int playerExpOf(Club& club, const Match& match) {
    return club.boosted(Buff::PlayerEXP, scaled(kPlayerExpPerPoint, match));
}

Prizes drawPrizes(Club& club, const Match& match) {
    World& world = club.world();
    const std::vector<PrizeOdds> odds = oddsFor(match.terms);
    Prizes prizes;
    // Each slot is drawn on its own from the same rows, so one match can offer the same prize
    // twice.
    for (Prize& prize : prizes) {
        prize = odds[world.dice.weighted(odds, &PrizeOdds::weight)].prize;
        // For SP the table's count is a rate per match point, not an amount. The result is cut
        // down to whole hundreds, but never below 100: 324 becomes 300, and 50 becomes 100.
        if (prize.itemId == kItemSP)
            prize.count = std::max(1, scaled(prize.count, match) / kSPStep) * kSPStep;
    }
    world.features.offerPrizes(club, match, prizes);
    return prizes;
}

// Yields only the addition, without the prize itself. If bonuses lift 300 SP to 360 and the
// facilities yield 40, the result is 100.
int extraSP(Club& club, const Prize& prize) {
    if (prize.itemId != kItemSP) return 0;
    return club.boosted(Buff::MatchResultSP, prize.count) - prize.count + facilityProceeds(club);
}

}  // namespace ozm::local
