/*
 * Runs the server client and the shared controls on a stage that moves only when the test calls
 * step() or run(). What shows() and showsOverlay() report is the state after the last step.
 */
#include "server/Client.hpp"

#include <algorithm>

#include "platform/device/Stage.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "server/install.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/install.hpp"

namespace ozm {

Client::Client(std::shared_ptr<HttpClient> http) : m_stage(std::make_unique<Stage>()) {
    // Provided first, so that it is in place when the server client is installed.
    m_stage->scene().provide(std::move(http));
    installUi(m_stage->scene());
    installServer(m_stage->scene());
}

// Defined here because the header only declares Stage, and unique_ptr needs the whole type to
// delete it.
Client::~Client() = default;

void Client::run(float seconds) {
    for (float time = 0; time < seconds; time += kFrameTime) step();
}

void Client::step() {
    m_stage->step();
}

bool Client::shows(const std::string& text) const {
    return std::ranges::any_of(m_stage->scene().findAll<Label>(),
                               [&](Label* label) { return label->text() == text; });
}

bool Client::showsOverlay() const {
    return OzmCtrlManager::isShown(eCtrl::Loading);
}

}  // namespace ozm
