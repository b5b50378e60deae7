#pragma once

#include <string_view>

namespace ozm {

class SceneObject;

/// The handle with which `askToContinue` is answered.
inline constexpr int kContinueHandle = 0;

/// Whether the club has that much SP. If not, the player is offered the shop.
bool canPaySP(int price);
/// Asks for a confirmation, after the popup message `caution` unless that is empty.
void askToContinue(SceneObject& receiver, std::string_view caution = {});
/// Shows the popup message `caution`, which needs no answer.
void warn(SceneObject& receiver, std::string_view caution);

}  // namespace ozm
