#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/drawing/TextEngine.hpp"

namespace ozm {

/// Splits a text at its nested `[RRGGBB]…[-]` tags. Unbalanced tags do no harm, any other bracket is
/// text, and bytes that are not UTF-8 are replaced.
std::vector<TextSpan> parseMarkup(std::string_view text);
std::string stripMarkup(std::string_view text);
/// Wraps a text in a colour tag.
std::string colored(std::string_view text, Color color);
/// Makes what a player typed show as typed, whatever tags it holds.
std::string escapeMarkup(std::string_view text);

}  // namespace ozm
