#pragma once

#include <string>
#include <string_view>

#include "protocol/Cipher.hpp"

namespace ozm {

/// What differs from one build of the game to the next: assets/config.json.
struct BuildSettings {
    /// The shipped settings, read once for the whole process. Throws like parse().
    static const BuildSettings& shared();
    /// Throws std::runtime_error, naming the setting, when one is missing or malformed.
    static BuildSettings parse(std::string_view json);

    std::string version;
    /// The base URLs of the live and the test servers. Each ends in "/TQRX/".
    std::string globalURL;
    std::string kakaoURL;
    std::string qaExternalURL;
    std::string qaInternalURL;
    /// The initialisation vector of the request cipher. The server must have the same.
    CipherVector cipherIV{};
    std::string adUnitId;
    std::string kakaoLinkTemplate;
    std::string supportMail;
    std::string storeURL;
};

}  // namespace ozm
