#pragma once

#include "services/phone/Firebase.hpp"

namespace ozm {

/// Push and analytics on a desktop: a token that leads nowhere, and the log. Nothing leaves the machine.
class LocalFirebase : public Firebase {
public:
    void checkDependencies(std::function<void(std::string_view status)> answer) override;
    void fetchToken(std::function<void(const std::string&)> answer) override;
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace ozm
