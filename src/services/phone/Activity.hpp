#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// The scene service for the native side of the application. It is called by name, and answers in a later
/// frame with a message to OzmAndroidManager or OzmKakaoManager.
class Activity {
public:
    virtual ~Activity() = default;

    virtual void call(std::string_view method, const std::vector<std::string>& arguments) = 0;
};

}  // namespace ozm
