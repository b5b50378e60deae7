#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {

/// The place of one screen or shared control. It is built from its layout when it is first needed, so
/// start-up does not pay for what the player never opens.
template <class Base>
class Slot {
public:
    template <class T>
    void fill(std::string_view folder) {
        Layouts::current().registerClasses<T>();
        m_layout = std::string(folder) + "/" + typeName(typeid(T));
    }

    /// Null until it has been built.
    Base* built() const { return m_instance; }
    /// Null unless it is built and shown.
    Base* shown() const { return m_instance && m_instance->isActive() ? built() : nullptr; }

    /// Builds it, hidden, if that is still to do. Null when the slot is not filled.
    Base* get(SceneObject& parent) {
        if (!m_instance && !m_layout.empty()) {
            m_instance =
                require<Base>(Layouts::current().instantiate(m_layout, parent, Layouts::Show::Hidden));
        }
        return m_instance;
    }

private:
    std::string m_layout;
    Handle<Base> m_instance;
};

}  // namespace ozm
