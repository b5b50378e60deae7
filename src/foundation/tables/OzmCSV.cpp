/*
 * Reads comma- or tab-separated tables one row at a time. Open() or openText() takes in the text,
 * each ReadLine() moves to the next row with content, and the getters read that row until the
 * following call. The field strings are reused between rows, so m_fieldCount, not the size of
 * m_fields, tells which belong to the current one. m_position has a value only while a table is
 * open.
 */
#include "foundation/tables/OzmCSV.hpp"

#include <algorithm>

#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Moves the quoted start of `line` to `field`. A quote that is never closed takes the rest of the line.
void takeQuoted(std::string_view& line, std::string& field) {
    // A doubled quote stands for one quote: "a""b" yields a, then a quote because another quoted
    // run follows, then b.
    while (line.starts_with('"')) {
        const std::size_t closing = std::min(line.find('"', 1), line.size());
        field += line.substr(1, closing - 1);
        line.remove_prefix(std::min(closing + 1, line.size()));
        if (line.starts_with('"')) field += '"';
    }
}

/// A number as the parsers want it: without blanks around it or a plus sign.
std::string_view bareNumber(std::string_view field) {
    field = trim(field);
    // "+-5" keeps its plus, so that it does not turn into a valid -5.
    if (field.starts_with('+') && !field.starts_with("+-")) field.remove_prefix(1);
    return field;
}

}  // namespace

OzmCSV::OzmCSV(bool bUseTab) : bTab(bUseTab) {}

bool OzmCSV::Open(std::string_view name, bool skipHeader) {
    std::optional<std::string> text = Resources::read("tables/" + std::string(name) + ".txt");
    return text && openText(std::move(*text), skipHeader);
}

bool OzmCSV::openText(std::string text, bool skipHeader) {
    // An open table must be closed before another can be read.
    if (m_position) return false;
    m_csvData = std::move(text);
    m_position = m_csvData.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    m_lineNumber = 0;
    // The header is the first line with content, as ReadLine() passes over blank lines and
    // comments.
    if (skipHeader) ReadLine();
    return true;
}

void OzmCSV::Close() {
    m_fieldCount = m_cellCount = 0;
    m_position.reset();
}

bool OzmCSV::ReadLine() {
    m_fieldCount = m_cellCount = 0;
    while (m_position && *m_position < m_csvData.size()) {
        std::string_view line = nextLine();
        // Leading tabs stay in tab mode, where each one marks an empty field; removing them would
        // shift the columns.
        line.remove_prefix(std::min(line.find_first_not_of(bTab ? " " : " \t"), line.size()));
        if (line.empty() || line.starts_with("//")) continue;
        splitFields(line);
        return true;
    }
    return false;
}

// Counts skipped lines too, so m_lineNumber matches the text. After a last line without a break,
// the position ends one past the text, which the test in ReadLine() catches. The returned view
// points into m_csvData.
std::string_view OzmCSV::nextLine() {
    const std::string_view rest = std::string_view(m_csvData).substr(*m_position);
    const std::string_view line(rest.begin(),
                                std::ranges::find_if(rest, [](char c) { return c == '\n' || c == '\r'; }));
    *m_position += line.size() + (rest.substr(line.size()).starts_with("\r\n") ? 2 : 1);
    ++m_lineNumber;
    return line;
}

void OzmCSV::splitFields(std::string_view line) {
    bool endsWithSeparator = false;
    while (!line.empty()) {
        if (m_fieldCount == std::ssize(m_fields)) m_fields.emplace_back();
        std::string& field = m_fields[m_fieldCount++];
        field.clear();
        // Quotes go first, so that a separator inside them is not taken for the end of the field.
        // Text between the closing quote and the separator is still appended.
        takeQuoted(line, field);
        const std::size_t end = std::min(line.find(bTab ? '\t' : ','), line.size());
        field += line.substr(0, end);
        endsWithSeparator = end + 1 == line.size();
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    // A closing separator opens one more, empty cell: "a,b," has 2 fields but 3 cells. Reading the
    // third gives an empty field through rawField().
    m_cellCount = m_fieldCount + (endsWithSeparator ? 1 : 0);
}

// The view lasts only until the next ReadLine(), which overwrites the strings.
std::string_view OzmCSV::rawField(int index) const {
    if (index < 0 || index >= m_fieldCount) return {};
    return m_fields[index];
}

std::string OzmCSV::GetField(int index) const {
    const std::string_view field = rawField(index);
    // A backslash followed by n in the table becomes a real line break.
    return field == "Null" ? std::string() : replaceAll(field, "\\n", "\n");
}

// A missing or unreadable number also gives 0; isInt() tells that apart from a written 0.
int OzmCSV::GetFieldToInt(int index) const {
    return parseInt(bareNumber(rawField(index))).value_or(0);
}

float OzmCSV::GetFieldToFloat(int index) const {
    return parseFloat(bareNumber(rawField(index))).value_or(0);
}

bool OzmCSV::isInt(int index) const {
    return parseInt(bareNumber(rawField(index))).has_value();
}

}  // namespace ozm
