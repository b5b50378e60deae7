#pragma once

#include <string>
#include <string_view>

namespace ozm::local {

/// 64 random letters and digits, from the system and never from the game's dice.
std::string newLoginKey();

/// What the database keeps in place of a long random secret, such as a login key or a device id.
std::string fingerprint(std::string_view secret);

/// A salted, deliberately slow hash, with its salt in front.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view hash);

}  // namespace ozm::local
