#pragma once

#include <ctime>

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

}  // namespace ozm::bench
