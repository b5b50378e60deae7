/*
 * Reads the clocks and this process's memory for the benchmarks, and reduces a series of memory
 * readings to one figure of growth.
 */
#include "common/Readings.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace ozm::bench {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    const auto spent = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

double residentMegabytes() {
    constexpr double kBytesPerMegabyte = 1 << 20;
    double size = 0;
    double resident = 0;
    // The first two fields count pages, hence the page size below; the first is read just to reach
    // the second.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

double peakGrowth(std::span<const double> readings) {
    if (readings.size() < 2) return 0;
    // With an odd count the middle reading falls in the second half: five readings split into two
    // and three.
    const auto half = readings.begin() + static_cast<std::ptrdiff_t>(readings.size() / 2);
    return *std::max_element(half, readings.end()) - *std::max_element(readings.begin(), half);
}

}  // namespace ozm::bench
