#pragma once

#include <string>
#include <string_view>

#include "foundation/OzmDataManager.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

/// A text of the string table in the player's language, with its `{0}`, `{1}`... filled in.
/// The key is a name or a number: `localText("label", "days", 3)`, `localText("panel", 4)`.
template <class Key, class... Arguments>
std::string localText(std::string_view category, const Key& key, const Arguments&... arguments) {
    return formatText(OzmDataManager::GetString(category, key), arguments...);
}

/// What the badge of a level says.
inline std::string levelText(int level) {
    return formatText("[030303]Lv.[-]{0}", level);
}

/// A season as the player reads it: its year, and its number in that year. A language that puts its word
/// before the number leaves the word after it empty, and so its space.
inline std::string seasonName(int year, int round) {
    return std::string(trim(formatText("{0} {1} {2} {3}", year, localText("label", "year"), round,
                                       localText("label", "season"))));
}

/// Shows a text of the category "clientMsg" as a toast.
template <class Key, class... Arguments>
void toast(const Key& key, const Arguments&... arguments) {
    OzmCtrlManager::ActiveMessage(localText("clientMsg", key, arguments...));
}

}  // namespace ozm
