#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/columns/MatchColumns.hpp"

namespace ozm {

inline constexpr int kChatChannels = 5;
/// The channel of the lines that are read in all of them.
inline constexpr int kEveryChannel = 0;
/// In characters. Masked words and emoticons make a line longer than what was typed.
inline constexpr std::size_t kMaxTypedChatLength = 80;
inline constexpr std::size_t kMaxChatLength = 160;
/// Follows the grade letter of a hero card.
inline constexpr std::string_view kHeroMark = "[3cff3c][Hero][-]";

/// A place in last season's competitions that earns a badge.
struct BadgeRule {
    eOzmMSGLastSeasonRankInfo column;
    int worstRank;

    bool isMetBy(int rank) const { return rank != 0 && rank <= worstRank; }
};

inline constexpr BadgeRule kBadgeRules[] = {
    {eOzmMSGLastSeasonRankInfo::Tournament512Rank, 2},  {eOzmMSGLastSeasonRankInfo::Tournament1024Rank, 2},
    {eOzmMSGLastSeasonRankInfo::WorldRankingRank, 5},   {eOzmMSGLastSeasonRankInfo::LumenLeagueRank, 5},
    {eOzmMSGLastSeasonRankInfo::ChallengeTotalRank, 5}, {eOzmMSGLastSeasonRankInfo::ATeamRank, 3}};

/// `rankIn` reads one column of a club's ranks.
int countBadges(const auto& rankIn) {
    return static_cast<int>(std::ranges::count_if(
        kBadgeRules, [&](const BadgeRule& rule) { return rule.isMetBy(rankIn(rule.column)); }));
}

/// A boast travels as "type<kind>,<club>,<details>", which each game puts into its own language.
struct BoastCode {
    enum class Kind { CardEnhanced, EquipmentUpgraded, CardGained, EquipmentGained, CardCombined };

    /// Nothing for an unknown kind, a missing field or a value out of range.
    static std::optional<BoastCode> parse(std::string_view code);

    Kind kind{};
    std::string club;
    int grade = 0;
    /// Of an enhancement or an upgrade.
    int level = 0;

    int license = 0;
    bool isHero = false;

    int equipmentType = 0;
    int position = 0;
    int wearType = 0;
};

}  // namespace ozm
