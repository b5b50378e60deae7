#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tables/Table.hpp"
#include "platform/base/Enum.hpp"

namespace ozm {

/// The languages, in the order of the string table's columns.
enum class eDataString { KOR, ENG, CHN, JPN, PTG, IDN, IRI, FRA, TUR, ITA, Num };

/// The columns of the name table.
enum class eDataString_Name { KOR, OTHER, Num };

struct sLanguage {
    std::string_view code;
    std::string_view flagSprite;
    bool shown;  ///< Whether the language choice offers it.
};

/// By eDataString.
inline constexpr std::array<sLanguage, toInt(eDataString::Num)> m_strLangList{{
    {"KOR", "1", true},
    {"ENG", "38", true},
    {"CHN", "2", true},
    {"JPN", "6", true},
    {"PTG", "47", true},
    {"IDN", "62", true},
    {"IRI", "9", false},
    {"FRA", "34", false},
    {"TUR", "17", false},
    {"ITA", "42", false},
}};

/// One text in every language. A row of the name table has only the cells of eDataString_Name.
struct sDataString {
    std::string szCategory;
    std::string szKey;
    std::array<std::string, toInt(eDataString::Num)> szString;
};

/// A help page.
struct sDataManual {
    int iCategory = 0;
    int iTitle = 0;
    std::array<std::string, toInt(eDataString::Num)> szString;
};

/// The texts and the names, each under its category and key joined with nothing between them.
struct StringTables {
    /// What stands in for a text, and for a name, that does not exist.
    static constexpr std::string_view kMissingText = "_empty";
    static constexpr std::string_view kMissingName = "Unknown";

    /// The text in a language, else in English, else the name of that key as `nameLanguage` writes it.
    std::optional<std::string_view> findText(const std::string& key, eDataString language,
                                             eDataString nameLanguage) const;
    std::optional<std::string_view> findName(const std::string& key, eDataString language) const;
    /// The English text, or "_empty".
    std::string english(std::string_view category, std::string_view key) const;

    Table<sDataString, std::string> m_mapString;
    Table<sDataString, std::string> m_mapString_Name;
};

}  // namespace ozm
