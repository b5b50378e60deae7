#pragma once

#include <string>
#include <string_view>

#include "foundation/rules/Formulas.hpp"
#include "foundation/rules/TextChecks.hpp"

/// The global operations that speak the player's language, on top of the rules shared with the server.
namespace ozm::OzmGlobal {

/// The number in groups of three digits, as the current language writes them.
std::string MakeNumFormat(int number);
/// The same with one decimal, or with two when more are asked for.
std::string MakeNumFormat(float number, int decimals);
/// A figure for a text, such as an effect of 8.5 or 12,000: grouped, with its one decimal only if it has one.
std::string MakeAmountFormat(float number);
/// The time left until `endTime` on the scene's clock, which becomes 0 once it is reached.
std::string MakeRemainTimeFormat(float& endTime);

/// Checks what the player typed. The reason for a refusal is appended to `error`, or else shown as a
/// toast; an empty text is refused without one.
bool IsValidString(std::string_view text, bool isName, std::string* error = nullptr);

/// The name that the player gave a card, or else the footballer's own.
std::string GetRealPlayerCardName(std::string_view customName, int license);
/// A reward in words, such as "500 GP".
std::string RewardItemString(int itemId, int count);
std::string ParseClubNation(std::string_view nation);
std::string GetMailAddress();

}  // namespace ozm::OzmGlobal
