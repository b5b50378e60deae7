#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/HttpClient.hpp"
#include "protocol/eOzmMessage.hpp"

namespace ozm {

struct tWebServerMessage {
    eOzmMessage iMessage;
    std::string url;
    HttpForm sendData;
};

/// Posts requests one at a time, first in, first out. The one that has been posted is *pending*: it is posted
/// again after a network failure or a long silence, until it is removed. A slow server is still heard: the
/// first answer to any of its posts is taken, and each further post after a silence waits longer.
class RequestQueue {
public:
    /// Queues a request and counts it on the loading overlay, unless its message is already queued.
    void AddRequest(tWebServerMessage request);
    /// The pending request has been answered, or is given up.
    void RemoveRequest();
    /// Posts the oldest request, unless one is pending.
    void postNext();
    /// Forgets the requests that have not been posted.
    void dropWaiting();

    /// Moves the pending request on by a frame. Gives the body of its answer, once, when that has come.
    std::optional<std::string> poll(float deltaTime);

    bool empty() const { return m_requests.empty(); }
    std::optional<eOzmMessage> pending() const;

private:
    bool isRepeat(const tWebServerMessage& request) const;
    std::optional<std::string> takeAnswer();
    void watchSilence(float deltaTime);
    void RequestAgain();
    void post();
    void forgetPosts();

    std::deque<tWebServerMessage> m_requests;
    bool m_isPending = false;
    /// The posts of the pending request that have not failed, oldest first.
    std::vector<HttpRequestPtr> m_posts;
    /// Seconds until a failed post is repeated.
    std::optional<float> m_retryIn;
    /// Seconds for which the pending request has kept the player waiting since it was last posted.
    float m_silence = 0;
    /// Posts made after a silence, for this request.
    int m_resends = 0;
};

}  // namespace ozm
