/*
 * Draws for each post whether it goes straight to the real line or meets a fault. A lost request
 * never reaches that line, while a held one is sent at once and only its reply is kept back. The
 * caller gets a blank request, which advance later fills in, and the seed makes the draws
 * repeatable.
 */
#include "harness/BadLine.hpp"

namespace ozm {
namespace {

enum class Fault { RequestLost, ReplyDropped, ShortDelay, LongDelay, Count };

constexpr int kPostsPerFault = 6;
constexpr int kShortDelayFrames = 45;
/// Up to eight seconds, which is longer than the game waits before it asks again.
constexpr int kLongDelayFrames = 480;

HttpRequest broken() {
    HttpRequest request;
    request.result = HttpResult::ConnectionError;
    request.error = "the line is bad";
    return request;
}

}  // namespace

BadLine::BadLine(HttpClient& line, std::uint32_t seed) : m_line(line) {
    m_random.reseed(seed);
}

HttpRequestPtr BadLine::post(const std::string& url, const HttpForm& form) {
    if (m_random.range(0, kPostsPerFault) != 0) return m_line.post(url, form);

    const auto fault = static_cast<Fault>(m_random.range(0, static_cast<int>(Fault::Count)));
    if (fault == Fault::RequestLost) return std::make_shared<HttpRequest>(broken());
    const int frames = m_random.range(1, fault == Fault::LongDelay ? kLongDelayFrames : kShortDelayFrames);
    m_held.push_back(
        {m_line.post(url, form), std::make_shared<HttpRequest>(), frames, fault == Fault::ReplyDropped});
    return m_held.back().shown;
}

void BadLine::advance() {
    for (Held& held : m_held) {
        // Both conditions are needed: a real reply slower than the drawn delay is waited for, and
        // the count then runs below zero.
        if (--held.framesLeft <= 0 && held.real->isDone())
            *held.shown = held.isDropped ? broken() : *held.real;
    }
    std::erase_if(m_held, [](const Held& held) { return held.shown->isDone(); });
}

}  // namespace ozm
