/*
 * Reports analytics events and obtains the push token that is kept in the web server's device
 * record. At the start, a dependency check installs the token and message callbacks, while a
 * routine running beside it asks for a token if none has arrived after a short wait. Both ways end
 * in OnTokenReceived, the one place here that stores the token.
 */
#include "services/FirebaseManager.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLogTag = "FirebaseManager";
/// How long the service has to issue a token by itself.
constexpr float kTokenPatience = 0.5f;

// Looks the service up in the current scene at each call, which lets the static methods use it
// without an instance.
Firebase& firebase() {
    return Scene::current().service<Firebase>();
}

}  // namespace

void FirebaseManager::AnalyticsEvent(std::string_view name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    if (inst().logEvent) firebase().logEvent(name, parameters);
}

void FirebaseManager::AnalyticsEvent(std::string_view name, std::string parameter,
                                     decltype(AnalyticsParameter::value) value) {
    AnalyticsEvent(name, {AnalyticsParameter{std::move(parameter), std::move(value)}});
}

// Gives a reference to the stored string itself, so a caller that keeps it sees later tokens too.
const std::string& FirebaseManager::token() {
    return OzmWebServer::inst().m_device.pushToken;
}

void FirebaseManager::start() {
    firebase().checkDependencies([this](std::string_view status) { onDependenciesChecked(status); });
    startRoutine(GetTokenAsync());
}

void FirebaseManager::onDependenciesChecked(std::string_view status) {
    if (status != Firebase::kAvailable) {
        return Utils::LogError(kLogTag,
                               formatText("Could not resolve all Firebase dependencies: {0}", status));
    }
    // The callbacks are set only after the check has succeeded; with any other status no pushed
    // token or message reaches this class.
    firebase().onTokenReceived = [this](const std::string& token) { OnTokenReceived(token); };
    firebase().onMessageReceived = [this](const PushMessage& message) { OnMessageReceived(message); };
    Utils::Log(kLogTag, "Firebase App Initial Success.");
}

Routine FirebaseManager::GetTokenAsync() {
    co_await seconds(kTokenPatience);
    // A token that came through the callback during the wait makes the fetch needless.
    if (token().empty()) firebase().fetchToken([this](const std::string& token) { OnTokenReceived(token); });
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    // An empty token must not overwrite one already held.
    if (token.empty()) return;
    Utils::Log(kLogTag, "A push token was received");
    OzmWebServer::inst().m_device.pushToken = token;
}

void FirebaseManager::OnMessageReceived(const PushMessage& message) {
    // A message without a notification has no title or body to log, and reading them would be
    // invalid.
    if (!message.notification) return;
    Utils::Log(kLogTag, formatText("From: {0}, Title: {1}, Text: {2}", message.from,
                                   message.notification->title, message.notification->body));
}

}  // namespace ozm
