#pragma once

#include <string>

#include "harness/Driver.hpp"

namespace ozm {

/// Long enough for the chat's first poll and for the history that the second one brings.
inline constexpr double kTwoPolls = 9;

/// Sends a line from the open chat window.
void say(Driver& game, const std::string& text);
/// The chat window's lines, once two polls have brought what others said.
std::string linesAfterAWhile(Driver& game);
/// Taps the name at the start of the chat window's line that holds this text.
void openProfile(Driver& game, const std::string& line);
/// Backs out of screens and popups until Home shows.
void goHome(Driver& game);

}  // namespace ozm
