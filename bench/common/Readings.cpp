#include "common/Readings.hpp"

#include <unistd.h>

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
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

}  // namespace ozm::bench
