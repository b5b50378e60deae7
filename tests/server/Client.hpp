#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/HttpClient.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {

class Stage;

/// The server client and the shared controls in a scene without screens, so that only the test sends
/// requests.
class Client {
public:
    explicit Client(std::shared_ptr<HttpClient> http);
    ~Client();

    void run(float seconds);
    void step();
    /// Whether a label in sight has that text.
    bool shows(const std::string& text) const;
    bool showsOverlay() const;

    OzmWebServer& server() const { return OzmWebServer::inst(); }
    OzmClubManager& club() const { return OzmClubManager::inst(); }

private:
    std::unique_ptr<Stage> m_stage;
};

}  // namespace ozm
