#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// The pieces between separators, empty ones included: there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The text without leading and trailing white space.
std::string_view trim(std::string_view text);

/// The number that the whole text spells, if it does and the number fits.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace ozm
