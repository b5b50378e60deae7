#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/rules/Enums.hpp"

namespace ozm {

/// A finished match whose result the server has not confirmed: "currentMatch{club id}.inl".
struct sSavedMatch {
    struct Statistics {
        int iScore = 0;
        int iShootCount = 0;
        int iShootOnTarget = 0;
        int iFoulCount = 0;
        int iPassAll = 0;
        int iPassSuccess = 0;
        int iPassRate = 0;
        int iPossetion = 0;
        int iCornerKicks = 0;
        int iFreeKicks = 0;
        int iPenaltyKicks = 0;
        int iTacklesAll = 0;
        int iTacklesSuccess = 0;
        int iTacklesRate = 0;
        int iIntercepting = 0;

        bool operator==(const Statistics&) const = default;
    };

    struct PlayerRecord {
        int playerId = 0;
        int goals = 0;
        int assists = 0;

        bool operator==(const PlayerRecord&) const = default;
    };

    /// None for an empty, cut or garbled line.
    static std::optional<sSavedMatch> fromLine(std::string_view line);
    /// The opponent's name is cut before its first comma.
    std::string toLine() const;
    bool operator==(const sSavedMatch&) const = default;

    int m_nMatchResultID = 0;
    eOzmMatchType eMatchType = eOzmMatchType::None;
    /// The opponent.
    int iClubID = 0;
    std::string szName;
    int iEmblem = 0;
    /// The opponent's side, then the player's.
    std::array<Statistics, 2> sides;
    std::vector<PlayerRecord> records;
};

}  // namespace ozm
