#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ozm {

struct AnalyticsParameter {
    std::string name;
    std::variant<int, float, std::string> value;
};

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::optional<Notification> notification;
};

/// The scene service for push messages and analytics. Its answers come in later frames.
class Firebase {
public:
    static constexpr std::string_view kAvailable = "Available";

    virtual ~Firebase() = default;

    /// Answers with `kAvailable`, or with what is missing.
    virtual void checkDependencies(std::function<void(std::string_view status)> answer) = 0;
    /// Answers with an empty token when none could be had.
    virtual void fetchToken(std::function<void(const std::string&)> answer) = 0;
    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;

    std::function<void(const std::string&)> onTokenReceived;
    std::function<void(const PushMessage&)> onMessageReceived;
};

}  // namespace ozm
