#pragma once

#include "services/phone/PlayGames.hpp"

namespace ozm {

/// Signing in on a desktop: one profile, kept in the data folder. Like the platform, it asks the player
/// the first time, and after that signs in unasked until the player signs out.
class LocalProfile : public PlayGames {
public:
    void authenticate(std::function<void(bool)> answer) override;
    void signOut() override;
    bool isAuthenticated() const override { return !m_userId.empty(); }
    std::string userId() const override { return m_userId; }
    std::string userName() const override { return isAuthenticated() ? "Local profile" : ""; }

private:
    void signIn();

    std::string m_userId;
};

}  // namespace ozm
