/*
 * Builds the replies and terms that describe an opponent. Both replies use the same ability table,
 * holding one side or two, and the terms capture the opponent's name, emblem and level as they are
 * at the call.
 */
#include "localserver/match/Opponents.hpp"

#include "protocol/columns/MatchColumns.hpp"

namespace ozm::local {
namespace {

using Column = eOzmMSGMatchAddStats;

// One row for each squad card, sides in the order given; ClubID tells them apart.
Rows<Column> abilityRows(std::initializer_list<Club> sides) {
    Rows<Column> rows;
    for (Club club : sides) {
        for (const Card& card : club.squad()) {
            Row<Column>& row = rows.emplace_back();
            row[Column::ClubID] = club.id();
            row[Column::PlayerID] = card.id;
            // Walks the columns onwards from Attack, so the order of the abilities must be the
            // order of those columns.
            for (int stat = 0; const float ability : card.abilities(club.world().tables)) {
                row[columnAfter(Column::Attack, stat++)] = ability;
            }
        }
    }
    return rows;
}

}  // namespace

void presentComputerOpponent(Call& call) {
    call.reply.set(abilityRows({call.club}));
}

void presentOpponent(Call& call, Club opponent) {
    call.reply.set(opponent.info());
    call.reply.set(opponent.rowsOf(opponent.squad()));
    call.reply.set(abilityRows({call.club, opponent}));
}

MatchTerms termsAgainst(const Club& opponent, eOzmMatchPointDecrement cost,
                        eOzmMatchConditionDecrement fatigue) {
    return {toInt(cost), toInt(fatigue), opponent.name(), opponent.get(ClubColumn::TeamEmblem),
            opponent.level()};
}

}  // namespace ozm::local
