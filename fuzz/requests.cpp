// The server's reader of a connection's bytes. The input is what a client sends; it is read as it would
// come in one piece, and byte by byte. However the bytes arrive, the request must end at the same byte,
// as complete or bad, with the same method, path and form.

#include <cstdint>
#include <cstdlib>

#include "localserver/core/HttpParser.hpp"

namespace ozm::local {
namespace {

bool sameRequest(const HttpParser& a, const HttpParser& b) {
    if (a.state() != b.state() || a.request().has_value() != b.request().has_value()) return false;
    if (!a.request()) return true;
    return a.request()->method == b.request()->method && a.request()->path == b.request()->path &&
           (a.state() != HttpParser::State::Complete || a.request()->form == b.request()->form);
}

}  // namespace
}  // namespace ozm::local

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm::local;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HttpParser trickled;
    std::size_t read = 0;
    while (read < text.size() && trickled.state() == HttpParser::State::Reading) {
        trickled.add(text.substr(read++, 1));
        trickled.awaitsContinue();
    }
    HttpParser whole;
    whole.add(text.substr(0, read));
    if (!sameRequest(trickled, whole)) std::abort();
    return 0;
}
