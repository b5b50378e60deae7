#pragma once

#include <optional>
#include <string>

#include "foundation/rules/AssociationRules.hpp"
#include "foundation/rules/Enums.hpp"
#include "localserver/core/Call.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {

using Building = eOzmAssociationBuilding;

/// The item that every letter of an association carries.
inline constexpr int kItemAssociationLetter = 901;
/// What a member's daily visit adds to the funds and to the member's own contribution.
inline constexpr int kAttendanceContribution = 20;

/// An association of clubs. Like Club, it is a handle that reads and writes the database at once.
class Association {
public:
    Association(World& world, int id) : m_world(&world), m_id(id) {}
    static Association found(Club& leader, const std::string& name);
    static std::optional<Association> find(World& world, int id);
    static std::optional<Association> of(const Club& club);
    /// The club's association; having none is that refusal.
    static Association of(const Club& club, Error whenNone);
    /// The same for what only its leader, or also its deputy, may do.
    static Association ledBy(const Club& club, Error whenNone, Error whenNotLeader);
    static Association managedBy(const Club& club, Error whenNone, Error whenNotManager);
    /// Refuses a name that the game's own check would not pass, or that another association has.
    static void requireUsableName(World& world, const std::string& name, Error whenTaken);

    int id() const { return m_id; }
    std::string name() const;
    int level() const;
    Row<eOzmMSGAssociationInfo> info() const;

    Club leader() const;
    bool isLedBy(const Club& club) const { return leader().id() == club.id(); }
    /// The leader or the deputy.
    bool isManagedBy(const Club& club) const;
    bool hasMember(int clubId) const;
    int memberCount() const;
    bool isFull() const;
    /// The leader and the deputy first, then by contribution.
    Rows<eOzmMSGAssociationMember> memberRows() const;
    Row<eOzmMSGAssociationMember> memberRow(const Club& member) const;
    void admit(Club& club);
    /// The member's contribution is forfeited.
    void release(Club& member);

    int funds() const;
    void spend(int amount, Error whenShort);
    /// Adds to the funds and to what the member may spend in the shop.
    void credit(const Club& member, int amount);

    int levelOf(Building building) const;
    int buffSecondsLeft(Building building) const;
    /// The building's benefit at its level while its buff runs, else 0.
    double benefitOf(Building building) const;

private:
    World* m_world;
    int m_id;
};

/// The parts of the feature.
void installAssociationMembers(Features& features);
void installAssociationFunds(Features& features);
void installComputerAssociations(Features& features);

}  // namespace ozm::local
