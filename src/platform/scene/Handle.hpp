#pragma once

#include <concepts>
#include <memory>

namespace ozm {

/// The base of what a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool isDestroyed() const { return !*m_alive; }

protected:
    ~Tracked() { markDestroyed(); }
    void markDestroyed() { *m_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyHandle();

/// A weak reference to a scene object or component. It reads as null once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : m_target(target), m_alive(target ? target->Tracked::m_alive : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return m_alive && *m_alive ? m_target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throwEmptyHandle();
        return *m_target;
    }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace ozm
