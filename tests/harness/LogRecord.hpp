#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Utils.hpp"

namespace ozm {

/// Keeps the errors and the newest lines of the log, from all threads. With OZM_LOG set, it also prints them.
class LogRecord {
public:
    LogRecord();

    std::vector<std::string> takeErrors();
    std::string recentLines() const;

private:
    void add(LogLevel level, const std::string& line);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::deque<std::string> m_recent;
    LogCapture m_capture;
};

}  // namespace ozm
