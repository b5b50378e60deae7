#pragma once

#include <string>
#include <string_view>

namespace ozm {

struct GameTables;

enum class TextFault { None, Empty, BadCharacter, BadSpacing };

/// The checks of what players type.
namespace OzmGlobal {

bool IsUnavailableChar(char32_t character);
bool IsUnavailableCharByName(char32_t character);
bool IsBlank(char32_t character);
bool IsKorean(char32_t character);
bool IsEnglish(char32_t character);
bool IsNumeric(char32_t character);
bool isControl(char32_t character);
bool equalsIgnoringCase(std::string_view one, std::string_view other);

/// The first thing wrong with the name of a club or an association.
TextFault checkName(std::string_view name);
/// The first thing wrong with a chat line, a memo or an introduction.
TextFault checkFreeText(std::string_view text);

/// Appends to `kept` as much of the text as fits, where a character beyond ASCII counts twice.
/// Returns whether anything was cut off.
bool CutStringByLimitCount(std::string_view text, int limit, std::string& kept);

/// The text with every word of the chat filter masked, whatever its case.
std::string maskFilteredWords(const GameTables& tables, std::string_view text);

}  // namespace OzmGlobal
}  // namespace ozm
