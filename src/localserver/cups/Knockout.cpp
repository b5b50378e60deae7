/*
 * Plays a whole tournament at once from a seed. An Edition works out its times and phase from its
 * number and the clock alone, with no stored state. The Knockout constructor draws the field,
 * plays each round and keeps the ties in order, and the look-ups then search that list. Since the
 * dice are seeded with the edition's start, the same field data gives the same matches, provided
 * that the order of the draws stays as it is.
 */
#include "localserver/cups/Knockout.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "localserver/core/World.hpp"
#include "localserver/model/ComputerClubs.hpp"
#include "platform/base/Enum.hpp"

namespace ozm::local {
namespace {

constexpr int kCycle = 2 * kHour;
constexpr int kRegistration = kHour;
constexpr int kRoundLength = 3 * kMinute;
/// The pause before the next edition takes entries.
constexpr int kBreak = 10 * kMinute;

constexpr std::array kClubs{512, 1024};
/// The computer-run clubs are drawn from the weakest so many: the smaller tournament is the easier one.
constexpr std::array kComputerPool{1000, kComputerClubs};

constexpr int kFinal = 2;
constexpr int kSemiFinal = 4;
constexpr int kThirdPlace = 3;

struct Side {
    int clubId = 0;
    int strength = 0;
};

Time offsetOf(eOzmTournamentType type) {
    return toInt(type) * kRegistration;
}

// Editions count in steps of two hours from time 0, the second type an hour later: its edition 3
// starts at 3 * 2 + 1 = 7 hours.
Time startOf(const Edition& edition) {
    return Time{edition.number} * kCycle + offsetOf(edition.type);
}

/// Each entry takes the place of a computer-run club, which lends its name if the entrant is deleted later.
std::vector<Side> drawField(World& world, const Edition& edition, Dice& dice) {
    std::vector<Side> field;
    for (const auto& [club, strength] : world.db.all<int, int>(
             "SELECT ID, Strength FROM club WHERE ID <= ? ORDER BY ID", kComputerPool[toInt(edition.type)])) {
        field.push_back({club, strength});
    }
    // Shuffling before the cut makes the field a random pick from the pool.
    dice.shuffle(field);
    field.resize(edition.clubs());

    auto place = field.begin();
    for (const auto& [club, strength] : world.db.all<int, int>(
             "SELECT ClubID, Strength FROM tournament_entry WHERE Type = ? AND Edition = ? ORDER BY ID",
             edition.type, edition.number)) {
        *place = {club != 0 ? club : place->clubId, strength};
        ++place;
    }
    // The entries were written to the front, so without this second shuffle they would meet each
    // other in the first rounds.
    dice.shuffle(field);
    return field;
}

/// A drawn tie is replayed.
Score playTie(Dice& dice, const Side& home, const Side& away) {
    // A new score is level, so the loop plays at least once.
    Score score;
    while (score.goals == score.conceded) score = playUnwatched(dice, home.strength, away.strength);
    return score;
}

}  // namespace

Edition Edition::at(eOzmTournamentType type, Time time) {
    return {type, static_cast<int>((time - offsetOf(type)) / kCycle)};
}

int Edition::clubs() const {
    return kClubs[toInt(type)];
}

CupRules::TournamentPhase Edition::phase(Time now) const {
    using enum CupRules::TournamentPhase;
    if (now < startOf(*this) + kRegistration) return Registration;
    if (!isDecided(now)) return Playing;
    return now < startOf(*this) + kCycle - kBreak ? Finished : Closed;
}

int Edition::round(Time now) const {
    int round = clubs();
    while (round > 1 && now >= endOfRound(round)) round /= 2;
    return round;
}

Time Edition::endOfRound(int round) const {
    // For 512 clubs, round 512 gives bit_width(1) = 1 and the final bit_width(256) = 9, so the
    // final ends 9 * 3 = 27 minutes after registration closes.
    const auto roundsPlayed = static_cast<int>(std::bit_width(static_cast<unsigned>(clubs() / round)));
    return startOf(*this) + kRegistration + roundsPlayed * kRoundLength;
}

Knockout::Knockout(World& world, Edition edition) {
    Dice dice(static_cast<std::uint32_t>(startOf(edition)));
    std::vector<Side> field = drawField(world, edition, dice);
    for (int round = edition.clubs(); round > 1; round /= 2) {
        for (int place = 0; place < round; place += 2) {
            const Side home = field[place];
            const Side away = field[place + 1];
            m_ties.push_back({round, home.clubId, away.clubId, playTie(dice, home, away)});
            // Winners move up into the front half, so places 6 and 7 feed place 3. Ties still to
            // be played in this round lie further back and are not overwritten.
            field[place / 2] = m_ties.back().winner() == home.clubId ? home : away;
        }
    }
}

const Knockout::Tie& Knockout::latestTie(int clubId, int round) const {
    // Searching from the back finds the club's last tie first, so the result is the requested
    // round or the nearest one before it.
    const auto found = std::find_if(m_ties.rbegin(), m_ties.rend(), [=](const Tie& tie) {
        return tie.round >= round && (tie.home == clubId || tie.away == clubId);
    });
    if (found == m_ties.rend()) throw std::logic_error("the club is not in this tournament");
    return *found;
}

int Knockout::finalRank(int clubId) const {
    // The champion has to be caught first, since its latest tie is the final and would give 2.
    if (clubId == champion()) return 1;
    const Tie& lost = latestTie(clubId, kFinal);
    // The loser of the final gets 2. Of the semi-final losers, the one beaten by the champion gets
    // 3 and the other 4; a club that goes out in the round of 8 gets 8.
    return lost.round == kSemiFinal && lost.winner() == champion() ? kThirdPlace : lost.round;
}

}  // namespace ozm::local
