#include "server/requests/RequestQueue.hpp"

#include <algorithm>

#include "foundation/rules/Constants.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr float kRetrySeconds = 3.0f;
/// The silence before the next post doubles from OzmGlobal::fNetworkWait up to this.
constexpr float kLongestSilence = 30.0f;
constexpr int kNetworkErrorMessage = 0;

OzmCtrlLoading& overlay() {
    return OzmCtrlManager::GetCtrl<OzmCtrlLoading>();
}

/// The client has already noted these as done, so a second one with other data must not be lost.
bool eachOneCounts(eOzmMessage message) {
    return message == eOzmMessage::MissionTutorialClear || message == eOzmMessage::UpdateMyClubAlarm;
}

}  // namespace

void RequestQueue::AddRequest(tWebServerMessage request) {
    if (isRepeat(request)) return;
    overlay().LoadingOpen(request.iMessage);
    m_requests.push_back(std::move(request));
    postNext();
}

bool RequestQueue::isRepeat(const tWebServerMessage& request) const {
    return std::ranges::any_of(m_requests, [&](const tWebServerMessage& queued) {
        if (queued.iMessage != request.iMessage) return false;
        return !eachOneCounts(request.iMessage) || queued.sendData == request.sendData;
    });
}

void RequestQueue::RemoveRequest() {
    if (!m_isPending) return;
    overlay().LoadingClose(m_requests.front().iMessage);
    m_requests.pop_front();
    m_isPending = false;
    forgetPosts();
}

void RequestQueue::forgetPosts() {
    m_posts.clear();  // which cancels those still on their way
    m_retryIn.reset();
    m_resends = 0;
}

void RequestQueue::postNext() {
    if (m_isPending || m_requests.empty()) return;
    m_isPending = true;
    RequestAgain();
}

void RequestQueue::dropWaiting() {
    while (m_requests.size() > (m_isPending ? 1 : 0)) {
        overlay().LoadingClose(m_requests.back().iMessage);
        m_requests.pop_back();
    }
}

std::optional<eOzmMessage> RequestQueue::pending() const {
    return m_isPending ? std::optional(m_requests.front().iMessage) : std::nullopt;
}

std::optional<std::string> RequestQueue::poll(float deltaTime) {
    if (!m_isPending) return std::nullopt;
    if (std::optional<std::string> answer = takeAnswer()) return answer;

    if (m_retryIn && (*m_retryIn -= deltaTime) <= 0) post();
    watchSilence(deltaTime);
    return std::nullopt;
}

/// The first post to be answered answers the request; the others are let go. A failed post counts only
/// once no other is still on its way.
std::optional<std::string> RequestQueue::takeAnswer() {
    for (auto post = m_posts.begin(); post != m_posts.end();) {
        const HttpRequestPtr answer = *post;
        if (!answer->isDone()) {
            ++post;
            continue;
        }
        if (answer->succeeded() && !answer->body.empty()) {
            forgetPosts();
            return answer->body;
        }
        post = m_posts.erase(post);
        if (!m_posts.empty()) continue;

        Utils::Log("OzmWebServer",
                   answer->succeeded() ? "downloadHandler text is null" : "NetworkError or HttpError");
        toast(kNetworkErrorMessage);
        m_retryIn = kRetrySeconds;
    }
    return std::nullopt;
}

void RequestQueue::watchSilence(float deltaTime) {
    const bool playerWaits =
        std::ranges::any_of(m_requests, OzmCtrlLoading::CheckMessage, &tWebServerMessage::iMessage);
    // 6, 12 and 24 seconds, and then every 30.
    const float patience =
        std::min(OzmGlobal::fNetworkWait * static_cast<float>(1 << std::min(m_resends, 3)), kLongestSilence);
    if (!playerWaits || (m_silence += deltaTime) <= patience) return;

    const eOzmMessage message = m_requests.front().iMessage;
    if (OzmCtrlLoading::CheckRequestMessage(message)) {
        ++m_resends;
        RequestAgain();
    } else if (!OzmCtrlLoading::CheckMessage(message)) {
        // A chat line may not be sent twice, and must not hold up the game.
        RemoveRequest();
        postNext();
    }
}

void RequestQueue::RequestAgain() {
    m_silence = 0;
    post();
}

void RequestQueue::post() {
    const tWebServerMessage& request = m_requests.front();
    m_retryIn.reset();
    m_posts.push_back(Scene::current().service<HttpClient>().post(request.url, request.sendData));
}

}  // namespace ozm
