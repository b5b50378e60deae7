#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Color.hpp"

namespace ozm {

enum class LogLevel { Information, Warning, Error };

/// Tagged logging (from any thread) and colours as hexadecimal text.
namespace Utils {

void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
/// For what should never happen in a healthy game: a journey that logs an error fails.
void LogError(std::string_view tag, std::string_view message);

Color HexToColor(int rgb);
/// Reads RRGGBB or RRGGBBAA, with or without "#" or "0x". Anything else is white.
Color HexToColor(std::string_view text);
/// "#RRGGBBAA"
std::string ColorToHex(Color color);
/// "RRGGBB", as label markup wants it.
std::string ColorTo6Digits(Color color);

}  // namespace Utils

/// Receives the log in place of the standard error stream for as long as it lives. Captures nest.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, const std::string& line)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink m_previous;
};

}  // namespace ozm
