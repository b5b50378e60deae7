#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace ozm {

/// What a routine waits for. Make one with nextFrame(), nextFixedStep() or seconds(), and `co_await` it.
struct Wait {
    float seconds = 0;
    bool fixedStep = false;
};

inline Wait nextFrame() {
    return {};
}
inline Wait nextFixedStep() {
    return {.fixedStep = true};
}
inline Wait seconds(float duration) {
    return {.seconds = duration};
}

/// Work that waits across frames. A component starts one with `startRoutine`; a routine can also
/// `co_await` another one. A routine outlives its caller, so it takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::exchange(routine.m_coroutine, {});
            return {};
        }

        ~promise_type() {
            if (inner) inner.destroy();
        }

        Wait wait;
        Coroutine inner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_coroutine) m_coroutine.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

}  // namespace ozm
