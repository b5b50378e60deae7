#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// Reads a table line by line. Blank lines and lines that begin with // are skipped, and a field may
/// stand in double quotes.
class OzmCSV {
public:
    explicit OzmCSV(bool bUseTab = false);

    /// Opens assets/tables/<name>.txt. Fails when it is missing, or this reader is already open.
    bool Open(std::string_view name, bool skipHeader);
    /// The same for a text at hand.
    bool openText(std::string text, bool skipHeader);
    void Close();

    /// Moves on to the next data line, if there is one.
    bool ReadLine();
    int FieldCount() const { return m_fieldCount; }
    /// The current line's cells: its fields, and the empty one after a separator at its end.
    int cellCount() const { return m_cellCount; }
    /// The current line's place in the text, from 1.
    int lineNumber() const { return m_lineNumber; }

    /// The field with \n as a line break. It is empty when it is missing or reads "Null".
    std::string GetField(int index) const;
    /// 0 when the field is missing or is no number.
    int GetFieldToInt(int index) const;
    float GetFieldToFloat(int index) const;
    bool isInt(int index) const;

private:
    std::string_view rawField(int index) const;
    std::string_view nextLine();
    void splitFields(std::string_view line);

    std::optional<std::size_t> m_position;  ///< Of the next line; none while closed.
    std::vector<std::string> m_fields;      ///< Reused from line to line.
    std::string m_csvData;
    int m_fieldCount = 0;
    int m_cellCount = 0;
    int m_lineNumber = 0;
    bool bTab;
};

}  // namespace ozm
