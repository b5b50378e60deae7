/*
 * Gives components their object, their routines and their message handlers. Routines are run by
 * the scene, which finds them by component and name, while handlers stay in the component and are
 * looked up by message.
 */
#include "platform/scene/Component.hpp"

#include <algorithm>

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "platform/scene/Routines.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

// SceneObject::add calls beginConstruction just before it makes the component, so the object is
// known before a derived class sets its fields.
Component::Component() : m_object(SceneObject::takeConstructing()) {}

void Component::startRoutine(std::string_view name, Routine routine) {
    if (!isActive()) return;
    m_hadRoutines = true;
    scene().routines().start(*this, name, std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
    scene().routines().stop(*this, name);
}

void Component::stopAllRoutines() {
    // The flag spares the scene a call when no routine was started since the last time.
    if (std::exchange(m_hadRoutines, false)) scene().routines().stop(*this, std::nullopt);
}

bool Component::isRoutineRunning(std::string_view name) const {
    return scene().routines().isRunning(*this, name);
}

bool Component::handles(std::string_view message) const {
    return std::ranges::find(m_handlers, message, &Handler::message) != m_handlers.end();
}

bool Component::receive(std::string_view message, const MessageValue& value) {
    const auto handler = std::ranges::find(m_handlers, message, &Handler::message);
    if (handler == m_handlers.end()) return false;
    try {
        handler->call(value);
    } catch (const std::bad_variant_access&) {
        // The message still counts as received: a handler exists, and only the value's type was
        // wrong.
        Utils::LogError("Scene",
                        formatText("{0} of {1} takes another kind of value", message, m_object.path()));
    }
    return true;
}

void Component::on(std::string_view message, std::function<void(const MessageValue&)> handler) {
    // Dropping the old handler keeps one per message, so the last registration wins.
    std::erase_if(m_handlers, [&](const Handler& old) { return old.message == message; });
    m_handlers.push_back({std::string(message), std::move(handler)});
}

}  // namespace ozm
