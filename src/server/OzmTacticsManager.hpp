#pragma once

#include <array>
#include <string>

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// Squads with their tactics. The club copy keeps squad 0 equal to the one that the server has saved.
class OzmTacticsManager : public Singleton<OzmTacticsManager> {
public:
    static constexpr int MAX_SQUAD = 4;
    static constexpr int kSavedSquad = 0;
    static constexpr int kSquadSize = 18;

    template <class T>
    using PerPlayer = std::array<T, kSquadSize>;
    /// The team instruction for attack, then for defence.
    using Instructions = std::array<int, 2>;
    /// Player ids in the order of eOzmRolePos.
    using RoleHolders = std::array<int, 9>;

    struct Squad {
        PerPlayer<int> playerIDs{};
        PerPlayer<int> formations{};
        PerPlayer<std::string> privateTactics;
        Instructions instructions{};
        RoleHolders roleHolders{};
    };

    const Squad& squad(int index) const { return m_squads.at(index); }
    int GetTeamTactics(int index, int type) const { return squad(index).instructions.at(type); }
    int GetTeamRole(int index, int role) const { return squad(index).roleHolders.at(role); }
    RoleHolders GetTeamRoleArray(int index) const { return squad(index).roleHolders; }

    void SetTeamTactics(int index, const Instructions& instructions, const RoleHolders& roleHolders) {
        m_squads.at(index).instructions = instructions;
        m_squads.at(index).roleHolders = roleHolders;
    }
    void SetPlayerID(int index, const PerPlayer<int>& playerIDs) { m_squads.at(index).playerIDs = playerIDs; }
    void SetPlayerFormation(int index, const PerPlayer<int>& formations) {
        m_squads.at(index).formations = formations;
    }
    void SetPlayerTactics(int index, const PerPlayer<std::string>& tactics) {
        m_squads.at(index).privateTactics = tactics;
    }

private:
    std::array<Squad, MAX_SQUAD> m_squads;
};

}  // namespace ozm
