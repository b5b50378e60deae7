/*
 * Loads and saves the player's local files as lines of text, and keeps the list of blocked clubs
 * and the record of recent match starts. On waking it reads options, tutorial progress and block
 * list before it marks itself ready and switches on its children, so they find everything loaded.
 * SetCutout writes the block list back at once, while options and tutorial progress are written
 * when a caller asks. Incoming chat lines are matched against the same list that SetCutout edits.
 */
#include "foundation/OzmDataManager.hpp"

#include <algorithm>

#include "foundation/files/OzmFile.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utf8.hpp"

namespace ozm {
namespace {

constexpr std::string_view kOptionFile = "Option.inl";
constexpr std::string_view kTutorialFile = "Tutorial.inl";
constexpr std::string_view kCutoutFile = "Cutout.inl";

constexpr int kBadCharacterMessage = 1;
constexpr int kBlockedMessage = 37;
constexpr int kUnblockedMessage = 38;

std::string matchFileOf(int clubId) {
    return formatText("currentMatch{0}.inl", clubId);
}

// A file that cannot be read gives the same fields as an empty one.
std::vector<std::string> fieldsOf(std::string_view fileName) {
    return split(OzmFile::Read(fileName).value_or(""), ',');
}

/// A comma or a line break would garble the block list's file.
bool isStorableName(std::string_view name) {
    return !name.empty() && std::ranges::none_of(utf8::decode(name), [](char32_t character) {
        return character == U',' || OzmGlobal::isControl(character);
    });
}

/// The name in "【name】 text".
std::string_view senderOf(std::string_view chatLine) {
    constexpr std::string_view kOpening = "【";
    constexpr std::string_view kClosing = "】";
    const std::size_t opening = chatLine.find(kOpening);
    if (opening == chatLine.npos) return {};
    chatLine.remove_prefix(opening + kOpening.size());
    const std::size_t closing = chatLine.find(kClosing);
    return closing == chatLine.npos ? std::string_view() : chatLine.substr(0, closing);
}

// Compares each interval with all earlier ones, so three equal intervals count as 3 pairs. Fewer
// than three times give 0.
int pairsOfEqualIntervals(const std::vector<int>& times) {
    int pairs = 0;
    for (std::size_t one = 1; one < times.size(); ++one) {
        for (std::size_t other = 1; other < one; ++other) {
            if (times[one] - times[one - 1] == times[other] - times[other - 1]) ++pairs;
        }
    }
    return pairs;
}

}  // namespace

OzmDataManager::OzmDataManager(const GameTables& tables) : GameTables(tables) {}

void OzmDataManager::awake() {
    ReadOptionFile();
    ReadTutorialFile();
    ReadCutOut();
    // GetString and GetStringName return empty text until this is set, so it must come before the
    // children wake and ask for their texts.
    binitial = true;
    for (SceneObject* child : object().children()) child->setActive(true);
}

void OzmDataManager::showToast(const std::string& text) const {
    if (m_toastHandler) m_toastHandler(text);
}

void OzmDataManager::ReadOptionFile() {
    const std::optional<std::string> line = OzmFile::Read(kOptionFile);
    if (!line) return;
    options = sOptions::fromLine(*line);
    SetCurrentLang(options.m_eCurrentLang);
}

void OzmDataManager::WriteOptionFile() const {
    OzmFile::Write(kOptionFile, options.toLine());
}

void OzmDataManager::ReadTutorialFile() {
    std::vector<std::string> fields = fieldsOf(kTutorialFile);
    // The written line ends in a comma, which leaves one empty field after the last stage.
    fields.pop_back();
    for (std::size_t stage = 0; stage < std::min(fields.size(), StageClear.size()); ++stage) {
        StageClear[stage] = parseInt(fields[stage]) == 1 ? 1 : 0;
    }
}

void OzmDataManager::WritTutorialFile() const {
    std::string line;
    for (const int cleared : StageClear) line += formatText("{0},", cleared);
    OzmFile::Write(kTutorialFile, line);
}

void OzmDataManager::WriteCurrentMatchFile(int clubId, const sSavedMatch& match) const {
    OzmFile::Write(matchFileOf(clubId), match.toLine());
}

std::optional<sSavedMatch> OzmDataManager::LoadCurrentMatchFile(int clubId) const {
    return sSavedMatch::fromLine(OzmFile::Read(matchFileOf(clubId)).value_or(""));
}

void OzmDataManager::DeleteCurrentMatchFile(int clubId) const {
    OzmFile::Write(matchFileOf(clubId), "");
}

void OzmDataManager::ReadCutOut() {
    const std::vector<std::string> fields = fieldsOf(kCutoutFile);
    const int count = parseInt(fields.front()).value_or(0);
    m_mapCutout.clear();
    // The first field is the count, as in "2,Reds,Blues". Both the count and the fields present
    // bound the loop, so a count that is too high reads nothing past the end.
    for (int index = 1; index <= count && index < std::ssize(fields); ++index) {
        const std::string name = utf8::repaired(fields[index]);
        if (isStorableName(name) && std::ranges::count(m_mapCutout, name) == 0) m_mapCutout.push_back(name);
    }
}

void OzmDataManager::WriteCutOut() const {
    const std::string line = formatText("{0},{1}", m_mapCutout.size(), join(m_mapCutout, ","));
    OzmFile::Write(kCutoutFile, m_mapCutout.empty() ? "" : line);
}

std::string OzmDataManager::ChatFiltering(std::string_view text) const {
    return OzmGlobal::maskFilteredWords(*this, text);
}

void OzmDataManager::SetCutout(std::string name) {
    if (!isStorableName(name)) return showToast(GetClientMessage(kBadCharacterMessage));

    const bool wasBlocked = std::erase(m_mapCutout, name) > 0;
    // The call is a toggle: a name that was on the list has just been erased, and another one
    // joins at the end, which keeps the oldest first.
    if (!wasBlocked) m_mapCutout.push_back(std::move(name));
    showToast(GetClientMessage(wasBlocked ? kUnblockedMessage : kBlockedMessage));
    WriteCutOut();
}

bool OzmDataManager::IsCutout(std::string_view chatLine) const {
    const std::string_view sender = senderOf(chatLine);
    return utf8::length(sender) > 1 && std::ranges::count(m_mapCutout, sender) > 0;
}

bool OzmDataManager::CheckingMacro() {
    constexpr std::size_t kStartsKept = 10;
    constexpr int kPairsByChance = 1;

    m_listRecordStartTime.push_back(static_cast<int>(scene().time()));
    // Times are whole seconds. Starts at 0, 60 and 120 make one equal pair, which may be chance; a
    // further start at 180 makes 3 pairs and raises the flag.
    m_bMacroChecking = pairsOfEqualIntervals(m_listRecordStartTime) > kPairsByChance;
    // Trimmed after the check, so the check sees up to 11 starts.
    if (m_listRecordStartTime.size() > kStartsKept)
        m_listRecordStartTime.erase(m_listRecordStartTime.begin());
    return m_bMacroChecking;
}

}  // namespace ozm
