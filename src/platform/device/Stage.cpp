/*
 * Fills a scene with the platform's services and advances them together. A frame polls the network
 * first, so the scene's step can already see answers that have come in, and moves the sound on
 * last.
 */
#include "platform/device/Stage.hpp"

#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PictureLibrary.hpp"
#include "platform/toolkit/Canvas.hpp"

namespace ozm {

Stage::Stage(Surroundings surroundings) {
    m_scene.provide<TextEngine>(std::make_shared<PangoTextEngine>());
    m_scene.provide<Pictures>(std::make_shared<PictureLibrary>());
    m_scene.provide<HttpClient>(m_http);
    m_scene.provide<Audio>(std::move(surroundings.audio));
    m_scene.provide(std::make_shared<Application>(std::move(surroundings.opener)));
    Canvas::install(m_scene);
}

void Stage::step() {
    m_http->poll();
    m_scene.step();
    m_scene.service<Audio>().advance(kFrameTime);
}

DrawList Stage::drawList() {
    return m_scene.service<Canvas>().draw();
}

}  // namespace ozm
