#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// A whitelist of characters: some ranges, less some single characters.
class KettridgeString {
public:
    static constexpr char32_t CL = 13;
    static constexpr char32_t LF = 10;
    static constexpr char32_t TAB = 9;

    /// The characters that a club's or an association's name may be made of.
    static KettridgeString forNames();

    /// Allows the characters from `min` to `max`, both included.
    void AddValidateDataRange(char32_t min, char32_t max);
    void AddUnvalidateData(char32_t character);
    void ClearValidateData();

    bool isValidateCharacter(char32_t character) const;
    std::string RemoveUnvalidatedCharacters(std::string_view text) const;

private:
    struct CharactorValidateRangeData {
        char32_t min;
        char32_t max;
    };

    std::vector<char32_t> charactorUnvalidateDataList;
    std::vector<CharactorValidateRangeData> charactorValidateRangeDataList;
};

}  // namespace ozm
