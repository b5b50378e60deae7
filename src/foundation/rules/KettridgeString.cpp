/*
 * Filters text against allowed ranges and single exclusions, both filled in by the caller or by
 * forNames. Text is decoded to whole characters, tested one by one and encoded again.
 */
#include "foundation/rules/KettridgeString.hpp"

#include <algorithm>

#include "platform/base/Utf8.hpp"

namespace ozm {

KettridgeString KettridgeString::forNames() {
    KettridgeString ascii;
    ascii.AddValidateDataRange(0, 127);
    return ascii;
}

void KettridgeString::AddValidateDataRange(char32_t min, char32_t max) {
    charactorValidateRangeDataList.push_back({min, max});
}

void KettridgeString::AddUnvalidateData(char32_t character) {
    charactorUnvalidateDataList.push_back(character);
}

void KettridgeString::ClearValidateData() {
    // Drops the exclusions as well as the ranges. Until a range is added again, every character is
    // refused.
    charactorUnvalidateDataList.clear();
    charactorValidateRangeDataList.clear();
}

bool KettridgeString::isValidateCharacter(char32_t character) const {
    // An exclusion wins over any range that contains the character, whatever the order in which
    // they were added.
    if (std::ranges::count(charactorUnvalidateDataList, character) > 0) return false;
    return std::ranges::any_of(charactorValidateRangeDataList, [&](const CharactorValidateRangeData& range) {
        return range.min <= character && character <= range.max;
    });
}

std::string KettridgeString::RemoveUnvalidatedCharacters(std::string_view text) const {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [&](char32_t character) { return !isValidateCharacter(character); });
    return utf8::encode(characters);
}

}  // namespace ozm
