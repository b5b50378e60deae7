#pragma once

#include <string>
#include <vector>

#include "foundation/tables/TableSource.hpp"

namespace ozm::local {

/// Reads assets/tables/server/<name>.txt, a table that only the server knows, in the order of its rows.
/// Keep the result in a `static const` of the function that uses it.
template <class Record>
std::vector<Record> readServerTable(const std::string& name, auto readRow) {
    return TableSource().readList<Record>("server/" + name, readRow).rows();
}

}  // namespace ozm::local
