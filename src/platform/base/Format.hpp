#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ozm {

/// One value for a format text: a whole number, a real number or a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<float>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, float, std::string_view> value;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills in `{0}`, `{0:D2}`, `{0:X2}` and `{0:F1}`, as the string table writes them. Any other brace
/// stays as it is. What a player typed is only ever an argument, never the format.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument(arguments)...});
}

}  // namespace ozm
