/*
 * Judges and cleans what players type. Names and free text are checked up to their first fault,
 * and separate helpers cut a text to a display width or mask the words of the chat filter. Steps
 * that depend on whole characters decode UTF-8 to UTF-32 first, so one element is one code point.
 */
#include "foundation/rules/TextChecks.hpp"

#include <algorithm>
#include <locale>

#include "foundation/rules/KettridgeString.hpp"
#include "foundation/tables/GameTables.hpp"
#include "platform/base/Utf8.hpp"

namespace ozm::OzmGlobal {
namespace {

constexpr std::u32string_view kMask = U"(*｀д´)";
// The last ASCII code is also the delete character, so it serves both the control check and the
// width count.
constexpr char32_t kLastAscii = 127;

bool isOneOf(char32_t character, std::u32string_view characters) {
    return characters.find(character) != characters.npos;
}

// Maps one code point to one code point, so the length never changes; maskFilteredWords relies on
// that. The locale is built once, on first use, and its constructor throws where the system has no
// "C.UTF-8".
std::u32string lowerCase(std::u32string text) {
    static const std::locale kUnicode("C.UTF-8");
    for (char32_t& character : text) character = std::tolower(static_cast<wchar_t>(character), kUnicode);
    return text;
}

}  // namespace

bool IsUnavailableChar(char32_t character) {
    return isOneOf(character, U"\"\\{}");
}

bool IsUnavailableCharByName(char32_t character) {
    return isOneOf(character, U"\"()+-:<=>[\\]{},");
}

bool IsBlank(char32_t character) {
    return character == U' ';
}

bool IsKorean(char32_t character) {
    const bool isJamo = character >= U'\u3130' && character <= U'\u318F';
    const bool isSyllable = character >= U'\uAC00' && character <= U'\uD7A3';
    return isJamo || isSyllable;
}

bool IsEnglish(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

bool IsNumeric(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool isControl(char32_t character) {
    return character < U' ' || character == kLastAscii;
}

bool equalsIgnoringCase(std::string_view one, std::string_view other) {
    return lowerCase(utf8::decode(one)) == lowerCase(utf8::decode(other));
}

TextFault checkName(std::string_view name) {
    if (name.empty()) return TextFault::Empty;
    if (KettridgeString::forNames().RemoveUnvalidatedCharacters(name) != name) return TextFault::BadCharacter;

    // Going byte by byte is enough, because the characters tested here are all ASCII and no byte
    // of a longer UTF-8 character falls in that range.
    for (std::size_t at = 0; at < name.size(); ++at) {
        // Names are stored in one-line files, which a line break would cut short.
        if (IsUnavailableCharByName(name[at]) || isControl(name[at])) return TextFault::BadCharacter;
        const bool isAtEdge = at == 0 || at + 1 == name.size();
        // The edge test must come first, as it keeps `at - 1` from being read at 0. In "a  b" the
        // second blank is the one that fails.
        if (IsBlank(name[at]) && (isAtEdge || IsBlank(name[at - 1]))) return TextFault::BadSpacing;
    }
    return TextFault::None;
}

TextFault checkFreeText(std::string_view text) {
    if (text.empty()) return TextFault::Empty;
    return std::ranges::any_of(utf8::decode(text), IsUnavailableChar) ? TextFault::BadCharacter
                                                                      : TextFault::None;
}

bool CutStringByLimitCount(std::string_view text, int limit, std::string& kept) {
    int width = 0;
    for (const char32_t character : utf8::decode(text)) {
        // A null character takes no width. With a limit of 3, "a가b" reaches widths 1, 3 and 4, so
        // "a가" is kept and the result is true. Text already in `kept` does not count towards the
        // limit.
        if (character != 0) width += character <= kLastAscii ? 1 : 2;
        if (width > limit) return true;
        kept += utf8::encode({&character, 1});
    }
    return false;
}

std::string maskFilteredWords(const GameTables& tables, std::string_view text) {
    std::u32string typed = utf8::decode(text);
    // Searches run on this copy and every replacement is made in both strings, so a position in
    // one stays valid in the other.
    std::u32string lower = lowerCase(typed);
    for (const std::string& listed : tables.m_listFilter) {
        const std::u32string word = lowerCase(utf8::decode(listed));
        // An empty word would match at every position, and the loop below would insert masks
        // without end.
        if (word.empty()) continue;
        // The search goes on behind the inserted mask, so the mask itself is not searched again
        // for the same word.
        for (std::size_t at = 0; (at = lower.find(word, at)) != lower.npos; at += kMask.size()) {
            typed.replace(at, word.size(), kMask);
            lower.replace(at, word.size(), kMask);
        }
    }
    return utf8::encode(typed);
}

}  // namespace ozm::OzmGlobal
