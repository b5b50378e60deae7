#pragma once

#include <string_view>

#include "foundation/tables/GameTables.hpp"

namespace ozm {

/// The id of the item that a reward table names by kind and grade, such as ("card", "gradeA"); 0 for none.
int itemOfKind(const GameTables& tables, std::string_view keyType, std::string_view gradeKey);

struct ItemAmount {
    int itemId = 0;
    int count = 0;
};

ItemAmount rewardOf(const GameTables& tables, const sDataEventBingo_Reward& step);

}  // namespace ozm
