#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Singleton.hpp"
#include "services/phone/Firebase.hpp"

namespace ozm {

/// The bridge to push messaging and analytics.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    static constexpr std::string_view kEventLogin = "login";

    static void AnalyticsEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
    static void AnalyticsEvent(std::string_view name, std::string parameter,
                               decltype(AnalyticsParameter::value) value);

    /// The push token, which the log-in requests carry. It is empty until the service has issued one.
    static const std::string& token();

    void start() override;

    /// Analytics are reported only while this is set.
    bool logEvent = true;

private:
    void onDependenciesChecked(std::string_view status);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    Routine GetTokenAsync();
};

}  // namespace ozm
