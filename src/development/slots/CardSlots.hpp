#pragma once

#include <string>

#include "foundation/rules/Formulas.hpp"
#include "server/records/ClubRecords.hpp"

namespace ozm {

/// A card has this many slots for equipment, as many for skills and as many for training camps.
inline constexpr int kSlotsPerKind = 3;
/// The level of a socket that has not been opened.
inline constexpr int kClosedSocket = -1;

/// The socket of one slot of a card, with what its limit and its worth depend on.
struct Socket {
    static Socket of(const CPlayer& card, eOzmSocketType type, int slot);

    bool isOpen() const { return level != kClosedSocket; }
    int maxLevel() const { return OzmGlobal::m_socketEnchanceMAX.at(cardGrade); }

    eOzmSocketType type = eOzmSocketType::Item;
    int playerID = -1;
    int slot = -1;
    int level = kClosedSocket;
    int cardGrade = 0;
    int cardType = 0;
};

struct SkillSlot {
    static SkillSlot of(const CPlayer& card, int slot);

    /// Attack, defence, midfield or goalkeeping, from 0.
    int type() const;
    std::string name() const;
    Abilities bonus() const;

    int id = 0;  // 0: none
    int level = 0;
    Socket socket;
};

struct CampSlot {
    static CampSlot of(const CPlayer& card, int slot);

    bool isFinished() const { return gain != 0 || penalty != 0; }
    Abilities bonus() const;

    int id = 0;  // 0: none
    int gain = 0;
    int penalty = 0;
    Socket socket;
};

/// The name of the nation that holds a camp.
std::string campName(int camp);
/// A line such as "Passing +3.0" for each ability that changes.
std::string abilityLines(const Abilities& changes);

}  // namespace ozm
