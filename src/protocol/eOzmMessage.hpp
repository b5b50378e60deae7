#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ozm {

/// What a request asks for, or what a notice from the server says.
enum class eOzmMessage {
#define OZM_MESSAGE(name, id) name = id,
#include "protocol/Messages.inc"
#undef OZM_MESSAGE
};

/// Request ids are multiples of this, and notices lie below it.
inline constexpr int kMessageStep = 1'000'000;

constexpr bool isNotice(eOzmMessage message) {
    return static_cast<int>(message) < kMessageStep;
}

/// The member's name, or the number of an unknown id.
std::string messageName(eOzmMessage message);
/// "SaveSquad.php"
std::string scriptName(eOzmMessage message);
/// The request that a script such as "SaveSquad.php" answers.
std::optional<eOzmMessage> messageOfScript(std::string_view script);

}  // namespace ozm
