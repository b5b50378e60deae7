/*
 * Gives a screen its name by using the enum's number as an index into a table, which must follow
 * the order of eOzmPanel. The returned views point at literals, which live as long as the program.
 */
#include "ui/eOzmPanel.hpp"

#include <iterator>

namespace ozm {

std::string_view nameOf(eOzmPanel panel) {
    static constexpr std::string_view kNames[] = {"Login",
                                                  "CreateClub",
                                                  "Home",
                                                  "ClubManage",
                                                  "Squad",
                                                  "Player",
                                                  "Mission",
                                                  "Match",
                                                  "MatchArcade",
                                                  "MatchWorldRaking",
                                                  "MatchAMatch",
                                                  "MatchTournament",
                                                  "MatchLumenLeague",
                                                  "MatchChallenge",
                                                  "LivePrevious",
                                                  "Live",
                                                  "LiveReward",
                                                  "Shop",
                                                  "Mail",
                                                  "Cabinet",
                                                  "Friend",
                                                  "Option",
                                                  "Assosiation"};
    // This compares only the number of names: a screen added without a name stops the build, but
    // two names in the wrong order do not. Insert a new name at the same place as in the enum.
    static_assert(std::ssize(kNames) == static_cast<int>(eOzmPanel::Count));
    // None is -1 and would index before the table, so it is caught first. Home is 2 and gives the
    // third name. Count is no screen and must not be passed: its index, 23, lies past the end.
    return panel == eOzmPanel::None ? "None" : kNames[static_cast<int>(panel)];
}

}  // namespace ozm
