#pragma once

#include <vector>

#include "localserver/core/Row.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {

/// A piece of equipment in a club's cabinet. What a card wears is part of the card.
struct Equipment {
    int id = 0;
    int type = 1;      // eOzmCabinetType
    int wearType = 0;  // eOzmWearType
    int posType = 0;   // eOzmPosition
    int grade = 1;
    int level = 0;
    int levelFail = 0;

    Row<eOzmMSGCabinet> row() const { return {id, type, wearType, posType, grade, level, levelFail}; }
};

inline Rows<eOzmMSGCabinet> rowsOf(const std::vector<Equipment>& pieces) {
    Rows<eOzmMSGCabinet> rows;
    for (const Equipment& piece : pieces) rows.push_back(piece.row());
    return rows;
}

}  // namespace ozm::local
