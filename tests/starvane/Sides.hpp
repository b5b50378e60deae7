#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "starvane/world/Card.hpp"

// Sides such as the client makes, for the engine's tests and its table of figures.

namespace ozm::starvane {

using Formation = std::array<STRUCT_POSITION, kStarters>;

// clang-format off
inline constexpr Formation k442{{{2, 5}, {0, 4}, {1, 4}, {3, 4}, {4, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}, {1, 0}, {3, 0}}};
inline constexpr Formation k433{{{2, 5}, {0, 4}, {1, 4}, {3, 4}, {4, 4}, {1, 2}, {2, 2}, {3, 2}, {0, 0}, {2, 0}, {4, 0}}};
inline constexpr Formation k352{{{2, 5}, {1, 4}, {2, 4}, {3, 4}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 0}, {3, 0}}};
inline constexpr Formation k4231{{{2, 5}, {0, 4}, {1, 4}, {3, 4}, {4, 4}, {1, 3}, {3, 3}, {0, 1}, {2, 1}, {4, 1}, {2, 0}}};
inline constexpr Formation kNoDefenders{{{2, 5}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 1}, {3, 1}, {1, 0}, {2, 0}, {3, 0}}};
// clang-format on

inline int licenceOf(int slot) {
    return 10100 + slot;
}

/// The set-piece duties that go with a cell.
inline std::array<std::int32_t, 6> dutiesOf(STRUCT_POSITION cell) {
    const bool wing = cell.byX == 0 || cell.byX == 4;
    const int post = cell.byX == 0 ? 2 : cell.byX == 4 ? 3 : 0;
    switch (static_cast<eFmtVertical>(cell.byY)) {
        case eFmtVertical::FW: return {1, 1, wing ? 1 : 2, 1, wing ? 0 : 1, wing ? 2 : 1};
        case eFmtVertical::AM: return {1, 2, wing ? 6 : 5, 1, wing ? 0 : 1, wing ? 2 : 0};
        case eFmtVertical::MF: return {1, 2, wing ? 6 : 5, 0, wing ? 0 : 1, wing ? 2 : 0};
        case eFmtVertical::DM: return {2, 0, 6, post, 2, 2};
        case eFmtVertical::DF: return {0, 0, 0, post, 2, 2};
        default: return {};
    }
}

/// A side with every ability at one level and the usual instructions.
inline Side makeSide(int level = 80, const Formation& formation = k442) {
    constexpr std::string_view kUsualDigits = "332522345233121321";
    Side side;
    for (std::size_t slot = 0; slot < kSquadSize; ++slot) {
        side.players[slot].iLicenseID = licenceOf(static_cast<int>(slot));
        side.players[slot].aiAbility.fill(level);

        STRUCT_PLAYER_INSTRUCTION& orders = side.tactics.krgPlayer[slot];
        orders.kPosition = formation[slot < kStarters ? slot : 0];
        orders.kOverlap = {orders.kPosition.byX, std::max(orders.kPosition.byY - 1, 0)};
        orders.byrgPersonalSetPiece = dutiesOf(orders.kPosition);
        std::ranges::transform(kUsualDigits, orders.byrgPersonalInstruction.begin(),
                               [](char digit) { return digit - '0'; });
    }
    return side;
}

/// A side like one of real cards: each player is good at his own job and middling or poor at the others.
inline Side makeSpecialists(const Formation& formation) {
    // The card stat behind each ability: attack, defence, dribble, pass, strength, technique, teamwork,
    // keeping.
    constexpr std::string_view kStatOfAbility = "002006111565533056425444777777";
    constexpr std::array<std::array<int, 8>, 6> kStatsByRow{{{92, 35, 85, 65, 80, 78, 68, 15},
                                                             {80, 48, 86, 84, 74, 85, 76, 15},
                                                             {68, 62, 80, 90, 76, 85, 85, 15},
                                                             {55, 80, 68, 82, 82, 78, 85, 15},
                                                             {38, 92, 52, 64, 88, 70, 76, 15},
                                                             {20, 50, 25, 48, 70, 58, 68, 92}}};
    Side side = makeSide(0, formation);
    for (std::size_t slot = 0; slot < kStarters; ++slot) {
        const auto& stats = kStatsByRow[static_cast<std::size_t>(formation[slot].byY)];
        std::ranges::transform(kStatOfAbility, side.players[slot].aiAbility.begin(),
                               [&](char stat) { return stats[static_cast<std::size_t>(stat - '0')]; });
    }
    return side;
}

/// The side with one instruction changed for all its players.
inline Side with(Side side, ePlayerInstruction instruction, int digit) {
    for (auto& orders : side.tactics.krgPlayer)
        orders.byrgPersonalInstruction[static_cast<std::size_t>(instruction)] = digit;
    return side;
}

/// The side in an attacking style, with the instructions that the client sets along with it.
inline Side with(Side side, AttackStyle style) {
    using enum ePlayerInstruction;
    constexpr std::array kInstructions{AttackDirection, ePlayerInstruction::CrossFrom,
                                       ePlayerInstruction::CrossTo, CounterAttack};
    constexpr std::array<std::array<int, 4>, 5> kDigits{
        {{5, 3, 4, 1}, {5, 3, 4, 2}, {3, 3, 3, 2}, {4, 1, 2, 1}, {5, 2, 4, 1}}};
    side.tactics.iAttackStyle = static_cast<int>(style);
    for (std::size_t i = 0; i < kInstructions.size(); ++i) {
        side = with(side, kInstructions[i], kDigits[static_cast<std::size_t>(style)][i]);
    }
    return side;
}

inline Side with(Side side, DefenseStyle style) {
    side.tactics.iDefenseStyle = static_cast<int>(style);
    const bool zonal = style == DefenseStyle::Balanced || style == DefenseStyle::Zonal;
    return with(side, ePlayerInstruction::DefenseType, zonal ? 1 : 2);
}

}  // namespace ozm::starvane
