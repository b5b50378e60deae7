/*
 * Builds one HTTP request out of pieces of any size. `add` collects bytes in `m_head` until the
 * blank line, `readHead` then sets `m_request` and `m_bodyLength`, and `readBody` waits for that
 * many bytes before it fills the form. Once the state is Complete or Bad, further bytes change
 * nothing.
 */
#include "localserver/core/HttpParser.hpp"

#include <httplib.h>

#include <algorithm>

#include "platform/base/Strings.hpp"

namespace ozm::local {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// The first of equal names wins, as the game never sends one twice.
void addFields(const std::string& encoded, Form& form) {
    httplib::Params params;
    httplib::detail::parse_query_text(encoded, params);
    for (auto& [name, value] : params) form.emplace(name, value);
}

}  // namespace

HttpParser::State HttpParser::add(std::string_view bytes) {
    if (m_state != State::Reading) return m_state;
    // An unset body length means that the end of the head has not been found yet.
    if (!m_bodyLength) {
        // Steps back four bytes, since the blank line may be split between two pieces. If ten
        // bytes end in `\r\n\r`, the search starts at 6 and finds the end at 7 once the last `\n`
        // is in.
        const std::size_t searchFrom =
            m_head.size() < kEndOfHead.size() ? 0 : m_head.size() - kEndOfHead.size();
        m_head.append(bytes);
        const std::size_t end = m_head.find(kEndOfHead, searchFrom);
        if (end == std::string::npos) return m_head.size() > kMaxHeadBytes ? bad() : m_state;
        if (end > kMaxHeadBytes) return bad();
        // These bytes are already in `m_head`, and what follows the head goes to `m_body` from
        // there; appending them again would double them.
        bytes = {};
        m_body = m_head.substr(end + kEndOfHead.size());
        m_head.resize(end);
        if (readHead() == State::Bad) return m_state;
    }
    m_body.append(bytes);
    // Without a Content-Length the length is 0, so such a request is complete as soon as its head
    // is.
    return readBody();
}

HttpParser::State HttpParser::readHead() {
    std::string_view head = m_head;
    const std::string_view line = head.substr(0, head.find(kLineEnd));
    const auto firstBlank = line.find(' ');
    const auto lastBlank = line.rfind(' ');
    if (firstBlank == std::string_view::npos || firstBlank == lastBlank ||
        !line.substr(lastBlank + 1).starts_with("HTTP/1."))
        return bad();

    // In `GET /TQRX/a HTTP/1.1` the blanks are at 3 and 11, which gives the 7 characters from 4
    // on.
    const std::string_view target = line.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    const auto question = target.find('?');
    // Set before the headers are looked at, so that a refusal over a bad header can still name the
    // script. The query is split off before decoding, so an encoded question mark stays in the
    // path.
    m_request = HttpRequest{std::string(line.substr(0, firstBlank)),
                            httplib::detail::decode_url(std::string(target.substr(0, question)), false)};
    if (question != std::string_view::npos) m_query = target.substr(question + 1);

    int bodyLength = 0;
    for (std::size_t start = line.size() + kLineEnd.size(); start < head.size();) {
        // The last header has no line end, as `add` cut the head off before it.
        const std::size_t end = std::min(head.find(kLineEnd, start), head.size());
        const std::string_view header = head.substr(start, end - start);
        start = end + kLineEnd.size();
        const auto colon = header.find(':');
        if (colon == std::string_view::npos) return bad();
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = trim(header.substr(colon + 1));
        if (sameWord(name, "Content-Length")) {
            const std::optional<int> length = parseInt(value);
            if (!length || *length < 0) return bad();
            bodyLength = *length;
        } else if (sameWord(name, "Transfer-Encoding")) {
            return bad();  // No game sends its form in chunks.
        } else if (sameWord(name, "Expect")) {
            m_awaitsContinue = sameWord(value, "100-continue");
        }
    }
    if (static_cast<std::size_t>(bodyLength) > kMaxBodyBytes) return bad();
    m_bodyLength = bodyLength;
    return m_state;
}

HttpParser::State HttpParser::readBody() {
    if (m_body.size() < *m_bodyLength) return m_state;
    if (m_body.size() > *m_bodyLength) return bad();  // One request a connection.
    // The query goes first and so wins: `Message=5` there and `Message=7` in the body give 5.
    addFields(m_query, m_request->form);
    addFields(m_body, m_request->form);
    return m_state = State::Complete;
}

}  // namespace ozm::local
