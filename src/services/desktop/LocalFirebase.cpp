/*
 * Answers its callers a frame later through inNextFrame, and writes events to the log. The
 * dependency check reports success, and each token request makes a new random token.
 */
#include "services/desktop/LocalFirebase.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "services/desktop/Identity.hpp"
#include "services/desktop/NextFrame.hpp"

namespace ozm {

void LocalFirebase::checkDependencies(std::function<void(std::string_view)> answer) {
    inNextFrame([answer] { answer(kAvailable); });
}

void LocalFirebase::fetchToken(std::function<void(const std::string&)> answer) {
    inNextFrame([answer] { answer("local-" + randomUuid()); });
}

void LocalFirebase::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line(name);
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit handles whichever type the parameter holds: an event "buy" with n = 2 logs
        // "buy n=2".
        std::visit([&](const auto& value) { line += formatText(" {0}={1}", parameter.name, value); },
                   parameter.value);
    }
    Utils::Log("Analytics", line);
}

}  // namespace ozm
