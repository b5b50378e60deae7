/*
 * Gives each test a scene with text, pictures and a canvas, and plays input into it. Layouts
 * passed to load() hang under the scene's root, where find() looks widgets up by path; tap() and
 * drag() turn positions into events and send them through post().
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PictureLibrary.hpp"
#include "platform/toolkit/Canvas.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "platform/toolkit/layout/Layouts.hpp"

namespace ozm {

/// A scene with the toolkit and nothing of the game.
class ToolkitFixture : public testing::Test {
protected:
    ToolkitFixture() {
        scene.provide<TextEngine>(std::make_shared<PangoTextEngine>());
        scene.provide<Pictures>(std::make_shared<PictureLibrary>());
        Canvas::install(scene);
    }

    SceneObject& load(std::string xml) {
        // The count gives each layout a name of its own, such as "test1", so that one test may
        // load several.
        const std::string name = "test" + std::to_string(++m_loaded);
        Layouts::current().files().define(name, std::move(xml));
        return Layouts::current().instantiate(name, scene.root());
    }

    template <class T = Widget>
    T& find(std::string_view path) {
        return Part(scene.root(), path).as<T>();
    }
    Vec2 centreOf(std::string_view path) { return find(path).screenRect().centre(); }

    void post(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            scene.input().post(event);
            // A frame per event, so that a press and its release are handled in different frames.
            scene.step();
        }
    }
    void tap(std::string_view path) {
        post({PointerMoved{centreOf(path)}, PointerButton{true}, PointerButton{false}});
    }
    void drag(Vec2 from, Vec2 to) {
        post({PointerMoved{from}, PointerButton{true}, PointerMoved{to}, PointerButton{false}});
    }
    void wait(float seconds) {
        // Rounds up to whole frames; zero or less steps none.
        for (float left = seconds; left > 0; left -= kFrameTime) scene.step();
    }

    Scene scene;

private:
    int m_loaded = 0;
};

}  // namespace ozm
