/*
 * Writes a finished match as one line of comma-separated fields and reads it back. The line holds
 * six head fields, the statistics of both sides, then three numbers for each player record.
 * Reading first turns everything but the name into numbers, then checks the length against the
 * record count, and only then hands the numbers out in order. Both directions walk kStatistics, so
 * they cannot disagree about the order of the statistics.
 */
#include "foundation/files/SavedMatch.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

using Statistics = sSavedMatch::Statistics;

// The order here is the order in the file. Adding an entry lengthens the line by two fields, one
// for each side, so lines saved before that no longer match the expected length and are refused.
constexpr std::array kStatistics{
    &Statistics::iScore,          &Statistics::iShootCount,   &Statistics::iShootOnTarget,
    &Statistics::iFoulCount,      &Statistics::iPassAll,      &Statistics::iPassSuccess,
    &Statistics::iPassRate,       &Statistics::iPossetion,    &Statistics::iCornerKicks,
    &Statistics::iFreeKicks,      &Statistics::iPenaltyKicks, &Statistics::iTacklesAll,
    &Statistics::iTacklesSuccess, &Statistics::iTacklesRate,  &Statistics::iIntercepting,
};
constexpr std::size_t kNameField = 3;
// That makes 6 + 2 * 15 = 36 fields; a match with two player records has 42.
constexpr std::size_t kFixedFields = 6 + 2 * kStatistics.size();
constexpr std::size_t kFieldsPerRecord = 3;

/// Every field but the name, if all of those are numbers.
std::optional<std::vector<int>> numbersOf(const std::vector<std::string>& fields) {
    std::vector<int> numbers;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index == kNameField) continue;
        const std::optional<int> number = parseInt(fields[index]);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::optional<sSavedMatch> sSavedMatch::fromLine(std::string_view line) {
    const std::vector<std::string> fields = split(line, ',');
    const std::optional<std::vector<int>> numbers = numbersOf(fields);
    // The head is read through an unchecked iterator, so the minimum length has to be settled
    // before the first step.
    if (!numbers || fields.size() < kFixedFields) return std::nullopt;

    auto next = numbers->begin();
    sSavedMatch match;
    match.m_nMatchResultID = *next++;
    match.eMatchType = static_cast<eOzmMatchType>(*next++);
    match.iClubID = *next++;
    match.szName = fields[kNameField];
    match.iEmblem = *next++;
    const int recordCount = *next++;
    if (match.eMatchType < eOzmMatchType::None || match.eMatchType > eOzmMatchType::Challenge)
        return std::nullopt;
    // The sign is tested first because the multiplication is unsigned and would turn a negative
    // count into a huge one.
    if (recordCount < 0 || fields.size() != kFixedFields + kFieldsPerRecord * recordCount)
        return std::nullopt;

    // The length check guarantees that what follows both sides divides evenly into records of
    // three.
    for (Statistics& side : match.sides) {
        for (const auto statistic : kStatistics) side.*statistic = *next++;
    }
    while (next != numbers->end()) match.records.push_back({*next++, *next++, *next++});
    return match;
}

std::string sSavedMatch::toLine() const {
    // A comma in the name would shift every later field, and a line break would end the line
    // early, so "Red, White" is stored as "Red".
    std::string line = formatText("{0},{1},{2},{3},{4},{5}", m_nMatchResultID, toInt(eMatchType), iClubID,
                                  szName.substr(0, szName.find_first_of(",\r\n")), iEmblem, records.size());
    for (const Statistics& side : sides) {
        for (const auto statistic : kStatistics) line += formatText(",{0}", side.*statistic);
    }
    for (const PlayerRecord& record : records) {
        line += formatText(",{0},{1},{2}", record.playerId, record.goals, record.assists);
    }
    return line;
}

}  // namespace ozm
