#pragma once

#include <string>
#include <vector>

namespace ozm::local {

class Database;

/// The tables of one feature. A database remembers how many of the steps it has run, so a released step is
/// never edited: a change is one more step.
struct Schema {
    std::string feature;
    std::vector<std::string> steps;
};

/// Runs the missing steps in one transaction. A file that is damaged, another program's or written by a
/// newer version raises a DatabaseError and is left as it is.
void upgrade(Database& db, const std::vector<Schema>& schemas);

}  // namespace ozm::local
