#pragma once

#include "foundation/rules/Formulas.hpp"
#include "server/records/Record.hpp"

namespace ozm {

/// The eight abilities of a card or of a row of match abilities.
template <class Column>
Abilities abilitiesOf(const Record<Column>& record) {
    Abilities abilities;
    for (int stat = 0; float& ability : abilities) {
        ability = parseFloat(record.text(columnAfter(Column::Attack, stat++))).value_or(0);
    }
    return abilities;
}

}  // namespace ozm
