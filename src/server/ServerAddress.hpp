#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ozm {

/// The base URL, ending in "/", of a server as a person types it: "127.0.0.1:8650", "http://host:8650/", or
/// with the path under which the game's scripts are. Without a scheme it is http, and without a path the
/// game's own. Nothing for what is not an http or https address.
std::optional<std::string> serverBaseUrl(std::string_view typed);
/// What is wrong with a typed --server, for the command line; empty when it names a server.
std::string serverAddressProblem(const std::string& typed);

}  // namespace ozm
