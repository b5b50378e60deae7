/*
 * Fills numbered placeholders in a single pass from left to right. formatArguments looks at the
 * front of what is left, fill parses the inside of a brace pair, and render picks the output by
 * the argument's type and the style letter. Filled-in text goes straight to the result and is not
 * scanned again, so braces inside an argument stay literal.
 */
#include "platform/base/Format.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr int kMostDigits = 20;

/// What follows the colon of a placeholder: a letter and a number of digits.
struct Style {
    char letter = 0;
    int digits = 0;
};

Style parseStyle(std::string_view text) {
    if (text.empty()) return {};
    // Digits that are missing or unreadable count as 0, so a bare "F" rounds to a whole number.
    return {text.front(), std::clamp(parseInt(text.substr(1)).value_or(0), 0, kMostDigits)};
}

std::string render(std::string_view text, Style) {
    return std::string(text);
}

std::string render(float number, Style style) {
    return style.letter == 'F' ? fmt::format("{:.{}f}", number, style.digits) : fmt::format("{}", number);
}

std::string render(long long number, Style style) {
    switch (style.letter) {
        // The width counts the minus sign, so a negative number gets one more: -5 with D2 has
        // width 3 and becomes "-05".
        case 'D': return fmt::format("{:0{}}", number, style.digits + (number < 0 ? 1 : 0));
        case 'X': return fmt::format("{:0{}X}", number, style.digits);
        case 'F': return render(static_cast<float>(number), style);
        default: return std::to_string(number);
    }
}

/// The text for what stands between two braces, unless that is no placeholder.
std::optional<std::string> fill(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = inside.find(':');
    const int index = parseInt(inside.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;

    const Style style = colon == inside.npos ? Style{} : parseStyle(inside.substr(colon + 1));
    return std::visit([&](auto value) { return render(value, style); }, arguments.begin()[index].value);
}

}  // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.front() == '{' ? format.find('}') : format.npos;
        const auto filled =
            close == format.npos ? std::nullopt : fill(format.substr(1, close - 1), arguments);
        // A brace that opens no placeholder gives up one character and the scan resumes right
        // after it: "{{0}" first yields "{", then fills "{0}".
        text += filled ? *filled : format.substr(0, 1);
        format.remove_prefix(filled ? close + 1 : 1);
    }
    return text;
}

}  // namespace ozm
