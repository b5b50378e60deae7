#include "platform/scene/Routines.hpp"

#include <algorithm>

namespace ozm {
namespace {

/// Sums of frame times fall just short of round durations; without this a wait would last a frame more.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Routines::start(const Component& owner, std::string_view name, Routine routine) {
    resume(m_entries.emplace_back(Entry{&owner, std::string(name), std::move(routine)}));
}

void Routines::stop(const Component& owner, std::optional<std::string_view> name) {
    for (Entry& entry : m_entries) {
        if (entry.owner == &owner && (!name || entry.name == *name)) entry.ended = true;
    }
}

bool Routines::isRunning(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(m_entries, [&](const Entry& entry) {
        return entry.owner == &owner && entry.name == name && !entry.ended;
    });
}

void Routines::resumeFrame() {
    for (Entry& entry : m_entries) {
        const bool isDue = entry.suspendedInFrame < m_clock.frame && entry.wakeTime <= m_clock.time;
        if (!entry.ended && !entry.waitsForFixedStep && isDue) resume(entry);
    }
}

void Routines::resumeFixedStep() {
    // Routines that start during this step wait for the next one.
    std::size_t remaining = m_entries.size();
    for (auto entry = m_entries.begin(); remaining > 0; ++entry, --remaining) {
        if (!entry->ended && entry->waitsForFixedStep) resume(*entry);
    }
}

void Routines::sweep() {
    m_entries.remove_if([](const Entry& entry) { return entry.ended; });
}

void Routines::resume(Entry& entry) {
    const std::optional<Wait> wait = advance(entry.routine.m_coroutine, entry);
    if (!wait) {
        entry.ended = true;
        if (const std::exception_ptr failure = entry.routine.m_coroutine.promise().failure) {
            std::rethrow_exception(failure);
        }
        return;
    }
    entry.waitsForFixedStep = wait->fixedStep;
    entry.wakeTime = m_clock.time + wait->seconds - kTimeTolerance;
    entry.suspendedInFrame = m_clock.frame;
}

/// Runs a routine, and those it awaits, to the next wait. Yields nothing when it is over.
std::optional<Wait> Routines::advance(Routine::Coroutine coroutine, const Entry& entry) {
    Routine::promise_type& promise = coroutine.promise();
    while (!entry.ended) {
        if (promise.inner) {
            if (const std::optional<Wait> wait = advance(promise.inner, entry)) return wait;
            promise.failure = promise.inner.promise().failure;
            if (promise.failure || entry.ended) break;
            std::exchange(promise.inner, {}).destroy();
        }
        coroutine.resume();
        if (coroutine.done()) break;
        if (!promise.inner) return promise.wait;
    }
    return std::nullopt;
}

}  // namespace ozm
