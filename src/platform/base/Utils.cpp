/*
 * Writes tagged log lines and converts colours to and from hexadecimal text. The log functions all
 * end in write, which hands the line to the current sink or, when there is none, to standard
 * error. LogCapture swaps that shared sink under the same mutex that write holds. Captures form a
 * stack through their saved predecessors, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "platform/base/Utils.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <utility>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;
constexpr int kHexadecimal = 16;
constexpr float kChannelMax = 255;

// Recursive, because write calls the sink with the lock held: a sink that logs on the same thread
// would otherwise deadlock.
std::recursive_mutex logMutex;
LogCapture::Sink logSink;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "info";
    }
}

void write(LogLevel level, std::string_view tag, std::string_view message) {
    // The level is not part of the line, since a sink receives it separately. The leading space
    // follows the colon on standard error, as in "warning: [tag] message".
    const std::string line = fmt::format(" [{}] {}", tag, message);
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else {
        fmt::print(stderr, "{}:{}\n", levelName(level), line);
    }
}

/// Ties go to the even neighbour, which is the default rounding mode.
int toByte(float channel) {
    // Clamping keeps the result within two hexadecimal digits. For example, 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * kChannelMax));
}

}  // namespace

void Utils::Log(std::string_view tag, std::string_view message) {
    write(LogLevel::Information, tag, message);
}

void Utils::LogWarning(std::string_view tag, std::string_view message) {
    write(LogLevel::Warning, tag, message);
}

void Utils::LogError(std::string_view tag, std::string_view message) {
    write(LogLevel::Error, tag, message);
}

Color Utils::HexToColor(int rgb) {
    return Color::rgb(static_cast<std::uint32_t>(rgb));
}

Color Utils::HexToColor(std::string_view text) {
    const std::string digits = replaceAll(replaceAll(text, "0x", ""), "#", "");
    // isxdigit is undefined for negative values, hence the unsigned char. The check also comes
    // before stoi, which would throw on text without digits.
    const bool isHex = std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (digits.size() < kRgbDigits || !isHex) return kWhite;

    const Color color = HexToColor(std::stoi(digits.substr(0, kRgbDigits), nullptr, kHexadecimal));
    if (digits.size() != kRgbaDigits) return color;
    // "#FF000080" is red with an alpha of 0x80 / 255, about 0.5.
    return color.withAlpha(std::stoi(digits.substr(kRgbDigits), nullptr, kHexadecimal) / kChannelMax);
}

std::string Utils::ColorToHex(Color color) {
    return fmt::format("#{}{:02X}", ColorTo6Digits(color), toByte(color.a));
}

std::string Utils::ColorTo6Digits(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

LogCapture::LogCapture(Sink sink) {
    const std::scoped_lock lock(logMutex);
    // Keeps the sink that was active, which may be empty, so that the destructor can put it back.
    m_previous = std::exchange(logSink, std::move(sink));
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(m_previous);
}

}  // namespace ozm
