#pragma once

#include "starvane/laws/Referee.hpp"

// Puts what is on the pitch into the records of Starvane.hpp.

namespace ozm::starvane {

sGameState gameRecord(const World& world, const Referee& referee);
/// `step` is the time in which the reported spin has turned the ball.
sBallData ballRecord(const Ball& ball, float step);
sPlayerData playerRecord(const World& world, const Player& player);
/// A substitute, who sits beside the pitch.
sPlayerData benchRecord(int team, int slot);

}  // namespace ozm::starvane
