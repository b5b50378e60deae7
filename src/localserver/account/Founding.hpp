#pragma once

#include <string>
#include <string_view>

namespace ozm::local {

class Fields;
class World;

/// The field as the name of a club. One that is too long, ill-formed or filtered is a bad request.
std::string validClubName(World& world, const Fields& fields, std::string_view key);
/// Whatever the case of its letters.
bool isClubNameTaken(World& world, const std::string& name);

}  // namespace ozm::local
