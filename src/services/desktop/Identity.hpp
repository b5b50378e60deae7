#pragma once

#include <string>
#include <string_view>

namespace ozm {

/// A random UUID in its five groups. It owes nothing to the game's luck, which can be seeded.
std::string randomUuid();

/// The UUID that a file of the data folder keeps, made on first use. Only the player can read the file.
std::string keptUuid(std::string_view fileName);

}  // namespace ozm
