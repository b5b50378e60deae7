/*
 * Receives log lines through a callback and keeps them behind one mutex: each distinct error in
 * full until it is taken, and the newest 12 lines, cut to 200 bytes.
 */
#include "harness/LogRecord.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace ozm {
namespace {

constexpr std::size_t kRecentLines = 12;
constexpr std::size_t kLongestRecentLine = 200;

}  // namespace

// `m_capture` is declared last, so the members that `add` uses exist before it and outlive it.
LogRecord::LogRecord() : m_capture([this](LogLevel level, const std::string& line) { add(level, line); }) {}

std::vector<std::string> LogRecord::takeErrors() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_errors, {});
}

std::string LogRecord::recentLines() const {
    const std::scoped_lock lock(m_mutex);
    std::string lines;
    for (const std::string& line : m_recent) lines += line + '\n';
    return lines;
}

void LogRecord::add(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(m_mutex);
    if (std::getenv("OZM_LOG")) std::cerr << line << '\n';
    if (level == LogLevel::Error && std::ranges::count(m_errors, line) == 0) m_errors.push_back(line);
    m_recent.push_back(line.substr(0, kLongestRecentLine));
    if (m_recent.size() > kRecentLines) m_recent.pop_front();
}

}  // namespace ozm
