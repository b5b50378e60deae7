#pragma once

#include <ctime>
#include <span>

namespace ozm::bench {

/// The time on a clock: CLOCK_MONOTONIC for the wall, CLOCK_THREAD_CPUTIME_ID for this thread's processor.
double milliseconds(clockid_t clock);

/// How long `work` took on `clock`, in milliseconds.
template <class Work>
double timed(clockid_t clock, Work&& work) {
    const double start = milliseconds(clock);
    work();
    return milliseconds(clock) - start;
}

/// This process's memory that is in RAM.
double residentMegabytes();

/// How much higher the resident memory rose in the second half of a run of readings than in the first. The
/// highest of each half is compared, since caches and the allocator make single readings swing.
double peakGrowth(std::span<const double> readings);

}  // namespace ozm::bench
