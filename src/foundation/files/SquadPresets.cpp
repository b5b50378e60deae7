/*
 * Keeps a club's squad presets in memory and in a one-line file named after the club. ReadSquad
 * parses the file, rebuilds every preset from the server's squad and then lays the stored line-ups
 * over all but the saved one. Adding or deleting a preset writes the file at once; changes made
 * through the setters reach it with the next SaveSquad. The list never becomes empty, which is
 * what lets existing() fall back on number 0.
 */
#include "foundation/files/SquadPresets.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/files/OzmFile.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"

// The file is "preset/preset/.../count/saved number", and a preset is "id,slot,...,=attack,defence,=roles,".

namespace ozm {
namespace {

struct StoredPresets {
    std::vector<sDataSquadItem> presets;
    int saved = 0;
};

std::string fileNameOf(int clubId) {
    return formatText("Squad{0}.inl", clubId);
}

/// Reads "1,2,3,".
std::optional<std::vector<int>> parseNumbers(std::string_view text) {
    std::vector<std::string> fields = split(text, ',');
    // The closing comma leaves an empty last field, which goes here. If a cut text has lost that
    // comma, a real number goes instead, and the counts checked in parsePreset come out wrong.
    fields.pop_back();
    std::vector<int> numbers;
    for (const std::string& field : fields) {
        const std::optional<int> number = parseInt(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

bool isInstruction(int value) {
    return value >= 0 && value < kTeamInstructionChoices;
}

std::optional<sDataSquadItem> parsePreset(std::string_view text) {
    const std::vector<std::string> pieces = split(text, '=');
    if (pieces.size() != 3) return std::nullopt;
    const auto cards = parseNumbers(pieces[0]);
    const auto tactics = parseNumbers(pieces[1]);
    const auto roles = parseNumbers(pieces[2]);

    sDataSquadItem preset;
    // Cards come as pairs of id and slot, so an odd count means a damaged piece.
    if (!cards || cards->size() % 2 != 0 || !roles || roles->size() != preset.m_mRole.size())
        return std::nullopt;
    if (!tactics || tactics->size() != preset.m_mTactics.size()) return std::nullopt;
    if (!std::ranges::all_of(*tactics, isInstruction)) return std::nullopt;

    for (std::size_t at = 0; at < cards->size(); at += 2) {
        const auto slot = static_cast<eOzmFormation>((*cards)[at + 1]);
        // Cards outside the squad are left out of the preset; restore then leaves them as
        // InitSquad placed them.
        if (isInSquad(slot)) preset.m_mPlayer[(*cards)[at]] = slot;
    }
    std::ranges::copy(*tactics, preset.m_mTactics.begin());
    std::ranges::copy(*roles, preset.m_mRole.begin());
    return preset;
}

std::optional<StoredPresets> parseFile(std::string_view line) {
    const std::vector<std::string> parts = split(line, '/');
    const int count = static_cast<int>(parts.size()) - 2;
    // For "a/b/2/1" there are four parts, so the count is 2 and parts[2] must say the same. Fewer
    // than three parts stop at the first test, before parts is indexed.
    if (count < 1 || count > OzmGlobal::m_squadMaxCnt || parseInt(parts[count]) != count) return std::nullopt;

    // An unreadable saved number becomes -1 and is refused by the range check below.
    StoredPresets stored{.saved = parseInt(parts.back()).value_or(-1)};
    if (stored.saved < 0 || stored.saved >= count) return std::nullopt;
    for (int number = 0; number < count; ++number) {
        const std::optional<sDataSquadItem> preset = parsePreset(parts[number]);
        if (!preset) return std::nullopt;
        stored.presets.push_back(*preset);
    }
    return stored;
}

std::string textOf(const sDataSquadItem& preset) {
    std::string text;
    for (const auto& [cardId, slot] : preset.m_mPlayer) {
        if (isInSquad(slot)) text += formatText("{0},{1},", cardId, toInt(slot));
    }
    text += '=';
    for (const int instruction : preset.m_mTactics) text += formatText("{0},", instruction);
    text += '=';
    for (const int cardId : preset.m_mRole) text += formatText("{0},", cardId);
    return text;
}

void restore(sDataSquadItem& preset, const sDataSquadItem& stored) {
    for (const auto& [cardId, slot] : stored.m_mPlayer) {
        // The keys of the preset come from the server's squad, so a card that the club has since
        // lost is not brought back.
        if (preset.m_mPlayer.contains(cardId)) preset.m_mPlayer[cardId] = slot;
    }
    preset.m_mTactics = stored.m_mTactics;
    preset.m_mRole = stored.m_mRole;
}

}  // namespace

bool SquadPresets::ReadSquad(int clubId, const sDataSquadItem& serverSquad, const Check& isLawful) {
    if (clubId != m_clubId) *this = {};  // Another account has logged in.
    m_clubId = clubId;

    const std::optional<StoredPresets> stored = parseFile(OzmFile::Read(fileNameOf(clubId)).value_or(""));
    // The file sets the number of presets and the saved one just once for each club; after that
    // the values in memory win, and the loop below stops at the shorter of the two lists.
    if (stored && bFirstLoad) {
        m_lisSquadList.resize(stored->presets.size());
        m_squadSaved = stored->saved;
        bFirstLoad = false;
    }
    InitSquad(serverSquad);
    if (!stored) return false;

    for (int number = 0; number < count() && number < std::ssize(stored->presets); ++number) {
        // The server's squad, already placed here by InitSquad, takes precedence over the stored
        // copy.
        if (number == m_squadSaved) continue;
        // Restoring into a copy leaves the listed preset untouched if the check refuses the
        // result.
        sDataSquadItem preset = m_lisSquadList[number];
        restore(preset, stored->presets[number]);
        if (!isLawful || isLawful(preset)) {
            m_lisSquadList[number] = std::move(preset);
        } else {
            // Only a hand can have written it, and the server would refuse it without a word.
            Utils::LogWarning("SquadPresets",
                              formatText("{0}: preset {1} breaks the squad rules and is dropped",
                                         fileNameOf(clubId), number + 1));
        }
    }
    return true;
}

void SquadPresets::InitSquad(const sDataSquadItem& serverSquad) {
    sDataSquadItem emptyPitch = serverSquad;
    for (auto& [cardId, slot] : emptyPitch.m_mPlayer) {
        if (isInSquad(slot)) slot = eOzmFormation::Reserve;
    }
    // Each preset starts with all the club's cards, none of them in the squad, and with the
    // server's tactics and roles.
    std::ranges::fill(m_lisSquadList, emptyPitch);
    m_squadSaved = existing(m_squadSaved);
    m_lisSquadList[m_squadSaved] = serverSquad;
}

void SquadPresets::SaveSquad() const {
    std::string line;
    for (const sDataSquadItem& preset : m_lisSquadList) line += textOf(preset) + '/';
    // Each preset ends in a slash, so two presets with the first one saved end in "/2/0", as
    // parseFile expects.
    OzmFile::Write(fileNameOf(m_clubId), line + formatText("{0}/{1}", count(), existing(m_squadSaved)));
}

void SquadPresets::AddSquad() {
    if (count() >= OzmGlobal::m_squadMaxCnt) return;
    // The copy is written to the file at once, so its line-up outlives a rebuild. The server still has the
    // saved one.
    m_lisSquadList.push_back(edited());
    // Appending leaves the existing numbers as they were, so m_squadSaved still points to the same
    // preset.
    m_squadCurEdit = count() - 1;
    SaveSquad();
}

void SquadPresets::DeleteSquad(int number) {
    if (count() == 1 || existing(number) != number) return;
    m_lisSquadList.erase(m_lisSquadList.begin() + number);
    // m_squadCurEdit is read here with its old numbering, so the caller must not move it before
    // this call.
    const int followed = number == m_squadSaved ? m_squadCurEdit : m_squadSaved;
    // Presets behind the gap move up by one: deleting 1 while 2 is saved makes the saved number 1.
    // If the followed preset is itself the deleted one, its successor takes over, or the first
    // preset when it was the last.
    m_squadSaved = existing(number < followed ? followed - 1 : followed);
    SaveSquad();
}

const sDataSquadItem& SquadPresets::GetSquadAtList(int number) const {
    // Being static, it outlives the call, so a reference to it can be returned.
    static const sDataSquadItem kNone;
    return existing(number) == number ? m_lisSquadList[number] : kNone;
}

sDataSquadItem& SquadPresets::edited() {
    return m_lisSquadList[existing(m_squadCurEdit)];
}

eOzmFormation SquadPresets::GetSquadFormation(int cardId) const {
    // A lookup with find adds no entry for an unknown card, which would otherwise end up in the
    // preset.
    const auto found = edited().m_mPlayer.find(cardId);
    return found == edited().m_mPlayer.end() ? eOzmFormation::Reserve : found->second;
}

}  // namespace ozm
