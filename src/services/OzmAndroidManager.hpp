#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// The bridge to the application's activity. What it knows of the device is empty until the activity answers.
class OzmAndroidManager : public Singleton<OzmAndroidManager> {
public:
    OzmAndroidManager();

    void CallActivity(std::string_view method, const std::vector<std::string>& arguments = {});

    /// 1 while the account in use is the guest's, else 0.
    int GetGuestLogin() const { return m_nGuest; }
    void SetGuestLogin(int guest) { m_nGuest = guest; }
    /// The device's UUID without its dashes. It alone logs a guest in, so it must never reach the log.
    std::string GetUUID() const;
    const std::string& GetDeviceID() const;
    const std::string& GetPhoneNumber() const;
    const std::string& GetNetworkCountry() const;

    void OpenWebSite(const std::string& address);
    void OpenGMail(const std::string& address, const std::string& title, const std::string& contents);
    void OpenActionView(const std::string& address, const std::string& package);
    void OpenActionEdit(const std::string& address, const std::string& package);

    void awake() override;

private:
    void AndroidUUID(const std::string& uuid);
    void AndroidPhoneInfo(const std::string& json);

    std::string m_szUUID;
    int m_nGuest = 0;
};

}  // namespace ozm
