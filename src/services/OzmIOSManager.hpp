#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/base/Utils.hpp"
#include "platform/scene/Singleton.hpp"

namespace ozm {

/// The bridge to the iOS side. This edition has none, so a call is only logged.
class OzmIOSManager : public Singleton<OzmIOSManager> {
public:
    static void CallSwiftMethod(const std::string& method,
                                const std::convertible_to<std::string_view> auto&...) {
        Utils::Log("OzmIOSManager", "CallSwiftMethod: " + method);
    }
};

}  // namespace ozm
