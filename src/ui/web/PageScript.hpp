#pragma once

#include <string>
#include <vector>

namespace ozm {

inline constexpr const char* kUserAgent = "OzmFootball/1.0 (litehtml)";

struct ScriptResult {
    /// What the script passed to `Game.call`, in order.
    std::vector<std::string> messages;
    /// Empty when the script ran to its end.
    std::string error;
};

/// Runs a script of the game's own. It can read `navigator.userAgent` and `location.href`, and answer
/// through `Game.call(text)`. The scripts inside a page never come here.
ScriptResult runPageScript(const std::string& script, const std::string& address);

}  // namespace ozm
