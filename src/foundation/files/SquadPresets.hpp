#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "foundation/rules/Enums.hpp"

namespace ozm {

/// One squad preset.
struct sDataSquadItem {
    /// By eTeamInstruction.
    std::array<int, toInt(eTeamInstruction::Num)> m_mTactics{};
    /// Card ids by eOzmRolePos; 0 is nobody.
    std::array<int, toInt(eOzmRolePos::Num)> m_mRole{};
    /// The slot of every card of the club, by card id.
    std::map<int, eOzmFormation> m_mPlayer;

    bool operator==(const sDataSquadItem&) const = default;
};

/// The club's squad presets. The server knows only the one that was saved last; the others live in
/// "Squad<club id>.inl". There is always at least one.
class SquadPresets {
public:
    /// Whether a preset's line-up could be saved.
    using Check = std::function<bool(const sDataSquadItem&)>;

    /// Rebuilds the presets: the saved one from the server's squad, the others from the file, as far as
    /// the club still owns their cards. A stored preset that fails the check is dropped, and starts afresh.
    /// Returns whether there was a usable file.
    bool ReadSquad(int clubId, const sDataSquadItem& serverSquad, const Check& isLawful = {});
    /// Writes the file of the club that was read last.
    void SaveSquad() const;
    /// Appends a copy of the edited preset, which becomes the edited one.
    void AddSquad();
    /// Renumbers the rest. When the saved preset goes, the edited one takes its part. The caller moves
    /// m_squadCurEdit.
    void DeleteSquad(int number);

    int count() const { return static_cast<int>(m_lisSquadList.size()); }
    /// An empty preset when there is no such number.
    const sDataSquadItem& GetSquadAtList(int number) const;

    // These work on the edited preset.
    sDataSquadItem& edited();
    const sDataSquadItem& edited() const { return m_lisSquadList[existing(m_squadCurEdit)]; }
    eOzmFormation GetSquadFormation(int cardId) const;
    void SetSquadFormation(int cardId, eOzmFormation slot) { edited().m_mPlayer[cardId] = slot; }
    int GetSquadTactics(eTeamInstruction kind) const { return edited().m_mTactics.at(toInt(kind)); }
    void SetSquadTactics(eTeamInstruction kind, int value) { edited().m_mTactics.at(toInt(kind)) = value; }
    int GetSquadRolls(eOzmRolePos role) const { return edited().m_mRole.at(toInt(role)); }
    void SetSquadRolls(eOzmRolePos role, int cardId) { edited().m_mRole.at(toInt(role)) = cardId; }

    /// The preset that the server has, and the one that the squad screen shows.
    int m_squadSaved = 0;
    int m_squadCurEdit = 0;

private:
    /// The number itself if there is such a preset, else the first.
    int existing(int number) const { return number >= 0 && number < count() ? number : 0; }
    void InitSquad(const sDataSquadItem& serverSquad);

    std::vector<sDataSquadItem> m_lisSquadList{1};
    int m_clubId = 0;
    /// Until the file has been found, it decides how many presets there are and which one is saved.
    bool bFirstLoad = true;
};

}  // namespace ozm
