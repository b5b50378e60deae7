#pragma once

#include <string_view>

namespace ozm {

/// The screens. The number of a screen is the key of its title in the text category "panel".
enum class eOzmPanel {
    None = -1,
    Login,
    CreateClub,
    Home,
    ClubManage,
    Squad,
    Player,
    Mission,
    Match,
    MatchArcade,
    MatchWorldRaking,
    MatchAMatch,
    MatchTournament,
    MatchLumenLeague,
    MatchChallenge,
    LivePrevious,
    Live,
    LiveReward,
    Shop,
    Mail,
    Cabinet,
    Friend,
    Option,
    Assosiation,
    Count,
};

std::string_view nameOf(eOzmPanel panel);

}  // namespace ozm
