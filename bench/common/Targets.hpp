#pragma once

#include <span>
#include <string_view>

namespace ozm::bench {

/// The game's budget of resident memory, at any time.
constexpr double kMostResident = 400;

/// Prints each measured figure beside its target, with "ok" or "MISSED", and counts the misses.
class Targets {
public:
    /// A line of its own above the figures that follow.
    void heading(std::string_view name) const;

    void within(std::string_view name, double value, double low, double high);
    void atLeast(std::string_view name, double value, double limit);
    void atMost(std::string_view name, double value, double limit);
    void none(std::string_view name, double value);
    /// Strictly, for a target that is another figure rather than a budget.
    void above(std::string_view name, double value, double limit);
    void below(std::string_view name, double value, double limit);
    /// The resident memory read after each match of a long run: its highest, and how it grew.
    void residentOverMatches(std::span<const double> readings);
    /// A figure that could not be measured counts as missed.
    void failed(std::string_view name, std::string_view why);

    int misses() const { return m_misses; }
    void printMisses() const;

private:
    void print(std::string_view name, double value, std::string_view target, bool met);

    int m_misses = 0;
};

/// The one table of a program whose figures come from several places.
Targets& targets();

}  // namespace ozm::bench
