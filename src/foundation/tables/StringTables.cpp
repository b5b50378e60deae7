/*
 * Looks up a joined key in the text table first and in the name table second, returning views into
 * records that the tables keep alive.
 */
#include "foundation/tables/StringTables.hpp"

namespace ozm {

std::optional<std::string_view> StringTables::findText(const std::string& key, eDataString language,
                                                       eDataString nameLanguage) const {
    if (m_mapString.contains(key)) {
        const auto& cells = m_mapString[key].szString;
        const std::string& translated = cells[toInt(language)];
        // The English cell may be empty as well, and then the result is an empty text, not
        // nullopt.
        return translated.empty() ? cells[toInt(eDataString::ENG)] : translated;
    }
    const std::optional<std::string_view> name = findName(key, nameLanguage);
    // A name that reads "Unknown" counts as no text, so english() gives "_empty" for it.
    return name == kMissingName ? std::nullopt : name;
}

std::optional<std::string_view> StringTables::findName(const std::string& key, eDataString language) const {
    if (!m_mapString_Name.contains(key)) return std::nullopt;
    const auto& cells = m_mapString_Name[key].szString;
    const std::string& korean = cells[toInt(eDataString_Name::KOR)];
    return language == eDataString::KOR && !korean.empty() ? korean : cells[toInt(eDataString_Name::OTHER)];
}

std::string StringTables::english(std::string_view category, std::string_view key) const {
    const std::string joined = std::string(category).append(key);
    return std::string(findText(joined, eDataString::ENG, eDataString::ENG).value_or(kMissingText));
}

}  // namespace ozm
