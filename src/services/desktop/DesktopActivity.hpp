#pragma once

#include "services/phone/Activity.hpp"

namespace ozm {

/// The activity on a desktop: pages go to the player's browser, mails and invitations to the mail program.
class DesktopActivity : public Activity {
public:
    /// Keeps the UUID that is the guest's account.
    static constexpr std::string_view kUuidFile = "Device.inl";

    void call(std::string_view method, const std::vector<std::string>& arguments) override;
};

}  // namespace ozm
