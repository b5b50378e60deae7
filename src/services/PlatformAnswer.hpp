#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ozm {

/// The members of a JSON object, each as text.
using PlatformAnswer = std::map<std::string, std::string, std::less<>>;

/// None unless the text is a JSON object.
std::optional<PlatformAnswer> parsePlatformAnswer(const std::string& json);
/// The objects of a member that holds a JSON array.
std::vector<PlatformAnswer> parsePlatformList(const std::string& json);

}  // namespace ozm
