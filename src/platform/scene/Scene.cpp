/*
 * Owns the object tree and drives each frame in a fixed order. Components with steps enter one
 * schedule, which the start, fixed, update and late passes walk. Destroyed objects stay in memory
 * until endFrame, so the raw pointers in the schedule hold throughout the frame.
 */
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/base/TypeName.hpp"
#include "platform/scene/Input.hpp"
#include "platform/scene/Routines.hpp"
#include "platform/scene/Tweens.hpp"

namespace ozm {
namespace {

Scene* currentScene = nullptr;

}  // namespace

Scene::Scene()
    : m_input(std::make_unique<Input>(m_clock)),
      m_routines(std::make_unique<Routines>(m_clock)),
      m_tweens(std::make_unique<Tweens>()),
      m_root(std::make_unique<SceneObject>(*this, nullptr, "", true)) {
    makeCurrent();
}

Scene::~Scene() {
    // This scene is current during teardown, so that destructors which ask for the current scene
    // reach their own. Routines go first, while their owners exist; services go last, newest
    // first, because objects may still use them.
    Scene* other = std::exchange(currentScene, this);
    m_routines->clear();
    m_destroyed.clear();
    m_root.reset();
    while (!m_services.empty()) m_services.pop_back();
    currentScene = other == this ? nullptr : other;
}

Scene& Scene::current() {
    if (!currentScene) throw std::logic_error("there is no scene");
    return *currentScene;
}

void Scene::makeCurrent() {
    currentScene = this;
}

void Scene::step(float deltaTime) {
    makeCurrent();
    ++m_clock.frame;
    m_clock.time += deltaTime;

    // Fixed steps run before the input step, so they see the keys and pointer of the previous
    // dispatch.
    runFixedSteps(deltaTime);
    m_clock.deltaTime = deltaTime;
    m_input->dispatch();
    // Needed again after the fixed steps: none may have been due, and input may have activated
    // components.
    runFirstFrameSteps();
    runSteps(&Component::update);
    m_routines->resumeFrame();
    runSteps(&Component::lateUpdate);
    m_tweens->advance(deltaTime);
    for (const auto& frameEndStep : m_frameEndSteps) frameEndStep();
    endFrame();
}

void Scene::setWindowSize(int width, int height) {
    // A window without area keeps the last screen size, which also avoids a division by zero.
    if (width > 0 && height > 0) m_screenSize = screenSizeOf(static_cast<float>(width) / height);
}

Vec2 screenSizeOf(float aspect) {
    constexpr float kWidest = kScreenWidth / kDefaultScreenHeight;
    // An aspect of 2 gives 1440 by 720; 4:3 gives 1280 by 960.
    if (aspect > kWidest) return {kDefaultScreenHeight * aspect, kDefaultScreenHeight};
    return {kScreenWidth, kScreenWidth / aspect};
}

Handle<Component>& Scene::singletonSlot(const std::type_info& type) {
    const auto slot = std::ranges::find(m_singletons, &type, &SingletonSlot::type);
    // The first request for a type adds an empty slot. Adding another type can move the slots, so
    // the reference should not be kept.
    return (slot == m_singletons.end() ? m_singletons.emplace_back(SingletonSlot{&type}) : *slot).instance;
}

SceneObject* Scene::receiverOf(std::string_view message, SceneObject& sender) const {
    for (SceneObject* object = &sender; object; object = object->parent()) {
        if (object->handles(message)) return object;
    }
    for (const SingletonSlot& slot : m_singletons) {
        if (slot.instance && slot.instance->handles(message)) return &slot.instance->object();
    }
    return nullptr;
}

void* Scene::findService(const std::type_info& type) const {
    // Searches from the back, so the latest service of a type wins; earlier ones stay alive until
    // the scene ends.
    const auto newest = std::ranges::find(m_services.rbegin(), m_services.rend(), &type, &Service::type);
    return newest == m_services.rend() ? nullptr : newest->instance.get();
}

void* Scene::requireService(const std::type_info& type) const {
    void* service = findService(type);
    if (!service) throw std::logic_error("the scene has no " + typeName(type));
    return service;
}

void Scene::schedule(Component& component) {
    // The component's flag mirrors its place in the list, so it is never listed twice and takes
    // each step once.
    if (component.m_hasSteps && !std::exchange(component.m_scheduled, true))
        m_scheduled.push_back(&component);
}

void Scene::runFixedSteps(float deltaTime) {
    m_clock.deltaTime = kFixedStep;
    // The remainder carries over: if the fixed step were 0.02, a frame of 0.05 would run two and
    // leave 0.01 for the next.
    for (m_fixedTimeDue += deltaTime; m_fixedTimeDue >= kFixedStep; m_fixedTimeDue -= kFixedStep) {
        runFirstFrameSteps();
        runSteps(&Component::fixedUpdate);
        m_routines->resumeFixedStep();
    }
}

// These loops go by index, because a step may activate further components.
void Scene::runFirstFrameSteps() {
    // The size is read anew each time, so a component that another's start activates still starts
    // in this pass.
    for (std::size_t i = 0; i < m_scheduled.size(); ++i) {
        Component& component = *m_scheduled[i];
        // The flag is set before the call, so start runs only once. A disabled component stays
        // unstarted until it is enabled.
        if (component.m_enabled && !std::exchange(component.m_started, true)) component.start();
    }
}

/// What becomes active during the pass has its turn in the next one.
void Scene::runSteps(void (Component::*step)()) {
    for (std::size_t i = 0, count = m_scheduled.size(); i < count; ++i) {
        Component& component = *m_scheduled[i];
        if (component.m_enabled && component.m_started) (component.*step)();
    }
}

void Scene::endFrame() {
    // Destroying an object may doom others, so this repeats until none are left. Handles skip
    // those already destroyed.
    while (!m_doomed.empty()) {
        for (const Handle<SceneObject>& object : std::exchange(m_doomed, {})) {
            if (object) object->destroyNow();
        }
    }
    // Must come before the destroyed objects are freed, since it reads their components. Resetting
    // the flag lets a disabled component be scheduled again later.
    std::erase_if(m_scheduled, [](Component* component) {
        component->m_scheduled = component->m_enabled;
        return !component->m_scheduled;
    });
    m_routines->sweep();
    m_destroyed.clear();
}

}  // namespace ozm
