/*
 * Turns an address as a person types it into a base URL that always ends in a slash, or into
 * nothing. serverBaseUrl cuts the trimmed text into scheme, authority and path, checks the first
 * two and fills in what was left out; serverAddressProblem runs the same check for its message.
 */
#include "server/ServerAddress.hpp"

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr std::string_view kSchemeEnd = "://";
/// Where the game's scripts are on every server.
constexpr std::string_view kScriptPath = "/TQRX/";
constexpr int kHighestPort = 65535;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char above 127 can be, hence
    // the unsigned char.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// A host name or address, and a port if any. An address in brackets may hold colons itself.
bool isAuthority(std::string_view authority) {
    const bool isPlain = std::ranges::all_of(authority, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
    });
    if (authority.empty() || !isPlain) return false;
    const std::size_t colon = authority.rfind(':');
    // With no colon, or with a "]" after the last one, there is no port to check: that colon is
    // inside the brackets.
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos) return true;
    const std::optional<int> port = parseInt(authority.substr(colon + 1));
    return colon > 0 && port && *port > 0 && *port <= kHighestPort;
}

}  // namespace

std::optional<std::string> serverBaseUrl(std::string_view typed) {
    typed = trim(typed);
    std::string scheme = "http";
    if (const std::size_t end = typed.find(kSchemeEnd); end != std::string_view::npos) {
        scheme = lowerCase(typed.substr(0, end));
        typed.remove_prefix(end + kSchemeEnd.size());
    }
    const std::size_t slash = typed.find('/');
    const std::string_view authority = typed.substr(0, slash);
    std::string path(slash == std::string_view::npos ? "" : typed.substr(slash));
    if ((scheme != "http" && scheme != "https") || !isAuthority(authority)) return std::nullopt;

    // A bare host or a lone slash gets the script path; a typed path is kept, so "/x" becomes
    // "/x/".
    if (path.empty() || path == "/") path = kScriptPath;
    if (!path.ends_with('/')) path += '/';
    return scheme + std::string(kSchemeEnd) + std::string(authority) + path;
}

std::string serverAddressProblem(const std::string& typed) {
    return serverBaseUrl(typed) ? "" : "not the address of a server, such as http://127.0.0.1:8650";
}

}  // namespace ozm
