#pragma once

#include <array>
#include <string>

#include "platform/base/Color.hpp"
#include "server/records/SocialRecords.hpp"

namespace ozm {

/// The colours that a player may write in. None of them is that of a notice.
inline constexpr std::array kChatColors{Color::rgb(0xF2F6FC), Color::rgb(0xC8F03C), Color::rgb(0x46D08A),
                                        Color::rgb(0x4FD8F0), Color::rgb(0x6FB4FF), Color::rgb(0xC49BFF),
                                        Color::rgb(0xF08CE0), Color::rgb(0xFF7A85)};

namespace OzmGlobal {

/// The line that shows a record, with its markup, and the line's colour. An empty line is not shown.
std::string GetChatString(const CChat& record, Color& color);
/// Greets the player with three lines.
void EnterChannel(const std::string& channelName);

}  // namespace OzmGlobal
}  // namespace ozm
