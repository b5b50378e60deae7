/*
 * Judges each figure against its target and prints both on one aligned line. The public checks
 * build a target text and a verdict and hand them to one private method, which writes the line and
 * counts a miss; a figure without a value takes a path of its own to the same counter. The counter
 * is a plain int, so calls must not overlap between threads.
 */
#include "common/Targets.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "common/Readings.hpp"

namespace ozm::bench {
namespace {

/// A leak of half a megabyte a match would show.
constexpr double kMostGrowth = 5;

}  // namespace

void Targets::heading(std::string_view name) const {
    fmt::print("{}\n", name);
}

void Targets::within(std::string_view name, double value, double low, double high) {
    print(name, value, fmt::format("{:g} to {:g}", low, high), value >= low && value <= high);
}

void Targets::atLeast(std::string_view name, double value, double limit) {
    print(name, value, fmt::format("at least {:g}", limit), value >= limit);
}

void Targets::atMost(std::string_view name, double value, double limit) {
    print(name, value, fmt::format("at most {:g}", limit), value <= limit);
}

void Targets::none(std::string_view name, double value) {
    print(name, value, "none", value == 0);
}

void Targets::above(std::string_view name, double value, double limit) {
    // The limit is rounded to two decimals like the value, but the verdict compares the unrounded
    // numbers, so two figures that print alike can still differ.
    print(name, value, fmt::format("above {:.2f}", limit), value > limit);
}

void Targets::below(std::string_view name, double value, double limit) {
    print(name, value, fmt::format("below {:.2f}", limit), value < limit);
}

void Targets::residentOverMatches(std::span<const double> readings) {
    // The highest of no readings is undefined, so an empty run ends here as one miss.
    if (readings.empty()) return failed("resident over matches, MB", "no readings");
    atMost(fmt::format("highest resident over {} matches, MB", readings.size()), std::ranges::max(readings),
           kMostResident);
    atMost("growth of the highest resident, second half against first, MB", peakGrowth(readings),
           kMostGrowth);
}

void Targets::failed(std::string_view name, std::string_view why) {
    fmt::print("  {:<66}{:>8}   {:<15}MISSED\n", name, "-", why);
    std::fflush(stdout);
    ++m_misses;
}

void Targets::printMisses() const {
    fmt::print("{} missed\n", m_misses);
}

void Targets::print(std::string_view name, double value, std::string_view target, bool met) {
    fmt::print("  {:<66}{:>8.2f}   {:<15}{}\n", name, value, target, met ? "ok" : "MISSED");
    // The figures of a long run show as they come, even through a pipe.
    std::fflush(stdout);
    // A NaN, such as 0 / 0, fails each comparison and so counts as a miss.
    if (!met) ++m_misses;
}

Targets& targets() {
    static Targets table;
    return table;
}

}  // namespace ozm::bench
