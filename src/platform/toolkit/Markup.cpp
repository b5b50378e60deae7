/*
 * Turns text with nested colour tags into spans of one colour each, and builds or neutralises such
 * tags. parseMarkup first repairs the bytes, then consumes the text from the front, keeping a
 * stack of the colours that are open; the top one colours the next character. stripMarkup reuses
 * that parser and drops the colours, so both agree on what counts as a tag.
 */
#include "platform/toolkit/Markup.hpp"

#include <algorithm>
#include <cctype>

#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utf8.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

constexpr std::string_view kCloseTag = "[-]";
constexpr std::size_t kColorDigits = 6;
// Six digits and two brackets make 8, so the closing bracket is looked for at index 7.
constexpr std::size_t kColorTagLength = kColorDigits + 2;
/// A bracket followed by a word joiner, which has no width, opens no tag.
constexpr std::string_view kEscapedBracket = "[\u2060";

bool startsWithColorTag(std::string_view text) {
    return text.size() >= kColorTagLength && text.front() == '[' && text[kColorTagLength - 1] == ']' &&
           std::ranges::all_of(text.substr(1, kColorDigits),
                               [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

std::vector<TextSpan> parseMarkup(std::string_view source) {
    // The loop's view points into this copy, so it must live until the spans are built.
    const std::string valid = utf8::repaired(source);
    std::vector<TextSpan> spans;
    std::vector<Color> open;
    for (std::string_view text = valid; !text.empty();) {
        if (startsWithColorTag(text)) {
            open.push_back(Utils::HexToColor(text.substr(1, kColorDigits)));
            text.remove_prefix(kColorTagLength);
        } else if (text.starts_with(kCloseTag)) {
            // A close tag with nothing open is swallowed and shows no text.
            if (!open.empty()) open.pop_back();
            text.remove_prefix(kCloseTag.size());
        } else {
            const std::optional<Color> color = open.empty() ? std::nullopt : std::optional(open.back());
            // Neighbours of equal colour share a span: "[FF0000]a[-][FF0000]b[-]" gives one span,
            // "ab".
            if (spans.empty() || spans.back().color != color) spans.push_back({"", color});
            spans.back().text += text.front();
            // Text moves byte by byte, but an escaped bracket loses its joiner here, so the result
            // holds just the bracket.
            text.remove_prefix(text.starts_with(kEscapedBracket) ? kEscapedBracket.size() : 1);
        }
    }
    return spans;
}

std::string stripMarkup(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : parseMarkup(text)) plain += span.text;
    return plain;
}

std::string colored(std::string_view text, Color color) {
    return formatText("[{0}]{1}[-]", Utils::ColorTo6Digits(color), text);
}

std::string escapeMarkup(std::string_view text) {
    return replaceAll(text, "[", kEscapedBracket);
}

}  // namespace ozm
