#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "foundation/rules/Enums.hpp"
#include "platform/scene/Singleton.hpp"
#include "server/records/ClubRecords.hpp"
#include "starvane/Starvane.hpp"

namespace ozm {

// The sides of a match, as the engine and the screens number them.
inline constexpr int kUserSide = 0;
inline constexpr int kOpponentSide = 1;

/// The index of a side in the pairs of the game state, which has them the other way round.
constexpr int pairIndexOf(int side) {
    return 1 - side;
}

/// One side as the engine takes it.
struct STRUCT_TEAM {
    OZM_CLUB kClub;
    OZM_TACTICS kTactics;
    std::array<OZM_PLAYER, starvane::kSquadSize> krgPlayerList;
};

/// A club and its 18 cards, in slot order.
struct LiveSide {
    const CClubInfo& club;
    std::span<const CPlayer> cards;
};
using LiveSides = std::array<LiveSide, starvane::kTeams>;

/// Turns two clubs and their cards into the engine's records, and remembers the opponent.
class OzmLiveTeam : public Singleton<OzmLiveTeam> {
public:
    struct OpponentTeam {
        /// The client makes up its cards.
        bool isGenerated() const;

        CClubInfo cClubInfo;
        eOzmMatchType eMatchType = eOzmMatchType::None;
        std::vector<CPlayer> listPlayer;
        CMatchAddStatsList cAddStatsList;
        int iClubID = 0;
        int iLevel = 0;
        int iCondition = 0;
        int iEmblem = 0;
        std::string szName;
        /// The challenge map and the national-team screen set these two before the match begins.
        bool isAI = false;
        bool isAMatchEvent = false;
    };

    /// What both sides count as their condition points in a friendly.
    static constexpr int kFriendlyCondition = 45;

    void MakeTeam(const LiveSides& sides, eOzmMatchType mode, int OpponentTeamClubLevel);
    /// Works out every player's engine position and abilities. The stronger side's lead is amplified.
    void MakeStat(const LiveSides& sides, eOzmMatchType mode, int OpponentTeamClubLevel);

    /// The engine position of a card in a slot, and the share of its base abilities that it keeps there.
    static eFMT16Type TransPosition(eOzmPosition pos, eOzmFormation fmt, float& fPanaltyRate);
    /// The cell of the formation grid. Substitutes share the goalkeeper's.
    static STRUCT_POSITION cellOf(eOzmFormation slot);
    /// The card's own instructions, as far as the side's styles leave them.
    static void MakePersonalTactics(int attack, int defense, const CPlayer& cPlayer,
                                    STRUCT_PLAYER_INSTRUCTION& player);
    static void MakePersonalSetPiece(std::array<int, 6>& bySetPiece, int posX, int posY);
    /// Fills the whole instruction record of a card that stands in that slot.
    static void instruct(OZM_TACTICS& tactics, int index, const CPlayer& card, eOzmFormation slot);
    /// The field of a role, which holds a licence.
    static int& holderOf(STRUCT_SET_PIECE& roles, eOzmRolePos role);

    std::array<STRUCT_TEAM, starvane::kTeams> m_pkTeamData;
    OpponentTeam m_OpponentTeam;
    /// The user's condition points before the match took its toll.
    int m_myCondition = 0;
};

}  // namespace ozm
