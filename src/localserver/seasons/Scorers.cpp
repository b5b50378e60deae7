/*
 * Keeps the goals and assists of single cards for a competition and answers who leads them. One
 * path writes: creditAppearances adds a match to the stored tallies of the cards that appeared.
 * The other reads: listScorers gathers cards from the clubs it is given, sorts them and replies
 * with rows. For computer-run clubs the figures are worked out afresh from the club's results at
 * each request, and nothing of that is saved. Tallies tells both paths which competition's fields
 * to use.
 */
#include "localserver/seasons/Scorers.hpp"

#include <algorithm>

#include "foundation/rules/SeasonRules.hpp"
#include "localserver/model/ComputerClubs.hpp"
#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

constexpr std::size_t kScorersListed = 20;
// An upper bound in practice: a goal whose drawn provider is the scorer himself gets no assist at
// all.
constexpr int kPercentAssisted = 70;
/// By eOzmPosition.
constexpr std::array kShareOfGoals{0, 1, 4, 14};
constexpr std::array kShareOfAssists{0, 2, 7, 4};

struct Scorer {
    Club club;
    Card card;
};

/// Shares a computer-run club's goals among its eleven. The dice fall the same way each time, so a player's
/// figures only ever grow.
std::vector<Card> elevenWithGoals(Club& club, const Results& results, Card::Tally Card::*tally, int season) {
    std::vector<Card> eleven = club.squad();
    // Keeps the first cards of the squad only, so that the indices drawn below stay within the
    // eleven.
    eleven.resize(OzmGlobal::iFieldPlayer);
    for (Card& card : eleven) (card.*tally).matches = results.played();

    // Goals are drawn one after another from this seed, so with 5 goals and later 6 the first five
    // fall to the same players. That holds while the squad and its positions stay as they are.
    Dice dice(season * kComputerClubs + club.id());
    const auto pick = [&](const auto& shares) {
        // The position is the index into the shares: a card at index 3 weighs 14 for goals against
        // 1 at index 1, and a share of 0 leaves the card out.
        return dice.weighted(eleven, [&](const Card& card) { return shares[toInt(card.position)]; });
    };
    for (int goal = 0; goal < results.goals; ++goal) {
        const int scorer = pick(kShareOfGoals);
        const int provider = pick(kShareOfAssists);
        ++(eleven[scorer].*tally).goals;
        if (provider != scorer && dice.chance(kPercentAssisted)) ++(eleven[provider].*tally).assists;
    }
    return eleven;
}

Row<eOzmMSGRecordPlayer> rowOf(const Scorer& scorer) {
    const Card& card = scorer.card;
    const Card::Tally& league = card.leagueSeason;
    const Card::Tally& ranking = card.rankingSeason;
    return {card.id,      scorer.club.id(), scorer.club.name(), card.license,  card.type,      card.grade(),
            card.name,    card.level,       card.enhance,       card.slot,     card.position,  league.matches,
            league.goals, league.assists,   ranking.matches,    ranking.goals, ranking.assists};
}

void credit(Card::Tally& tally, const Match::Appearance& appearance) {
    ++tally.matches;
    tally.goals += appearance.goals;
    tally.assists += appearance.assists;
}

}  // namespace

void creditAppearances(Club& club, const Match& match, Tallies tallies, bool isInSeason) {
    for (const Match::Appearance& appearance : match.appearances) {
        Card card = club.card(appearance.cardId);
        credit(card.*tallies.total, appearance);
        if (isInSeason) credit(card.*tallies.season, appearance);
        // The card here is a local copy, so the new tallies are kept only by saving it.
        club.save(card);
    }
}

void listScorers(Call& call, const std::vector<ScoringClub>& clubs, Tallies tallies, int season) {
    const auto type = call.data.choice("RecordType", PlayerRecordType::Goals, PlayerRecordType::Assists);
    const auto figure = [&](const Card& card) {
        const Card::Tally& tally = card.*tallies.season;
        return type == PlayerRecordType::Goals ? tally.goals : tally.assists;
    };

    std::vector<Scorer> scorers;
    for (const auto& [id, results] : clubs) {
        if (results.goals == 0) continue;
        Club club(call.world, id);
        for (Card& card :
             club.isComputer() ? elevenWithGoals(club, results, tallies.season, season) : club.cards()) {
            // The figure is read before the card is moved away. Cards without a goal or assist of
            // the wanted kind are left out, so the list can be shorter than its limit.
            if (figure(card) > 0) scorers.push_back({club, std::move(card)});
        }
    }
    // Equal figures keep the order in which the clubs were given.
    std::ranges::stable_sort(scorers, std::greater(),
                             [&](const Scorer& scorer) { return figure(scorer.card); });

    Rows<eOzmMSGRecordPlayer> rows;
    for (std::size_t place = 0; place < std::min(scorers.size(), kScorersListed); ++place)
        rows.push_back(rowOf(scorers[place]));
    call.reply.set(rows);
}

}  // namespace ozm::local
