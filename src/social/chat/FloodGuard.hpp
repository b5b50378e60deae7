#pragma once

#include <cmath>

namespace ozm {

/// Bans a player for a while who sends line after line. Times are seconds on any one clock.
class FloodGuard {
public:
    /// Counts a line that is about to be sent. Returns the seconds left of a ban, or 0 when it may go.
    int admit(double now) {
        if (now >= m_penaltyEnd) *this = FloodGuard(now);
        if (!m_isBanned && m_points >= kBanPoints) {
            m_isBanned = true;
            m_penaltyEnd = now + kBanSeconds;
        }
        if (m_isBanned) return static_cast<int>(std::ceil(m_penaltyEnd - now));

        if (now - m_lastLine < kHastySeconds) m_points += kPointsPerHastyLine;
        m_penaltyEnd += kSecondsPerLine;
        m_lastLine = now;
        return 0;
    }

    explicit FloodGuard(double now = 0) : m_penaltyEnd(now), m_lastLine(now) {}

private:
    static constexpr double kSecondsPerLine = 10;
    /// Only lines that follow each other faster than this count, so a long conversation is safe.
    static constexpr double kHastySeconds = 3;
    static constexpr int kPointsPerHastyLine = 10;
    static constexpr int kBanPoints = 100;
    static constexpr double kBanSeconds = 180;

    double m_penaltyEnd;
    double m_lastLine;
    int m_points = 0;
    bool m_isBanned = false;
};

}  // namespace ozm
