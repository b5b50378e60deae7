#pragma once

#include <string>

#include "platform/scene/Singleton.hpp"

namespace ozm {

/// The platform's achievements are known by their numbers alone.
enum class eOzmGPGSAchievement {
    Achievement1 = 0,
    Achievement4 = 3,
    Achievement7 = 6,
    Achievement17 = 16,
    Achievement18,
    Achievement19,
    Achievement20 = 19,
    Achievement21,
    Achievement88 = 87,
    Count
};

/// The bridge to Google Play Games.
class OzmGPGSManager : public Singleton<OzmGPGSManager> {
public:
    /// The log-in screen gets the answer as "OnGoogleAuth": at once, if the user is signed in already.
    void SignIn();
    /// Also forgets the last log-in, and goes to the log-in screen.
    void SignOut();

    /// It alone logs the user in, so it must never reach the log.
    std::string GetUserID() const;
    std::string GetUserName() const;

    /// The game has no achievements on the platform, so these two have no effect.
    void AchievementComplete(eOzmGPGSAchievement) {}
    void ShowAchievementsUI() {}

private:
    void answerSignIn(bool success);
};

}  // namespace ozm
