#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Clock.hpp"
#include "platform/scene/Routine.hpp"

namespace ozm {

class Component;

/// The running routines of a scene, in the order in which they were started.
class Routines {
public:
    explicit Routines(const Clock& clock) : m_clock(clock) {}

    void start(const Component& owner, std::string_view name, Routine routine);
    /// Stops the owner's routines of that name, or all of them.
    void stop(const Component& owner, std::optional<std::string_view> name);
    bool isRunning(const Component& owner, std::string_view name) const;

    void resumeFrame();
    void resumeFixedStep();
    /// Frees the routines that ended. None may be running.
    void sweep();
    void clear() { m_entries.clear(); }

private:
    struct Entry {
        const Component* owner;
        std::string name;
        Routine routine;
        bool ended = false;
        bool waitsForFixedStep = false;
        double wakeTime = 0;
        long suspendedInFrame = 0;
    };

    void resume(Entry& entry);
    static std::optional<Wait> advance(Routine::Coroutine coroutine, const Entry& entry);

    const Clock& m_clock;
    std::list<Entry> m_entries;
};

}  // namespace ozm
