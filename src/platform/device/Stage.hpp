#pragma once

#include <memory>

#include "platform/device/Application.hpp"
#include "platform/device/Audio.hpp"
#include "platform/device/HttpClient.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm {

/// What reaches beyond the program. By default nothing is heard and nothing opens.
struct Surroundings {
    std::shared_ptr<Audio> audio = makeSilentAudio();
    Application::Opener opener = [](const std::string&) { return false; };
};

/// An empty scene with a canvas and every service of the platform. It needs no window.
class Stage {
public:
    explicit Stage(Surroundings surroundings = {});

    Scene& scene() { return m_scene; }
    CurlHttpClient& http() { return *m_http; }

    /// One frame of logic, with the network and the sound moved on.
    void step();
    /// What the scene looks like now.
    DrawList drawList();

private:
    Scene m_scene;
    std::shared_ptr<CurlHttpClient> m_http = std::make_shared<CurlHttpClient>();
};

}  // namespace ozm
