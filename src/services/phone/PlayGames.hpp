#pragma once

#include <functional>
#include <string>

namespace ozm {

/// The scene service for the sign-in platform.
class PlayGames {
public:
    virtual ~PlayGames() = default;

    /// Answers in a later frame whether the user has signed in.
    virtual void authenticate(std::function<void(bool)> answer) = 0;
    virtual void signOut() = 0;
    virtual bool isAuthenticated() const = 0;
    /// These two are empty while nobody is signed in.
    virtual std::string userId() const = 0;
    virtual std::string userName() const = 0;
};

}  // namespace ozm
