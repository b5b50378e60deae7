#pragma once

#include <functional>
#include <string>

namespace ozm {

/// The scene service for what the game asks of the desktop around it.
class Application {
public:
    /// Hands an address to another program and says whether that worked.
    using Opener = std::function<bool(const std::string& address)>;

    explicit Application(Opener opener) : m_opener(std::move(opener)) {}

    /// Opens an http, https or mailto address outside the game. Any other address is refused.
    bool openAddress(const std::string& address);
    /// Calls the player back to the game. A desktop cannot vibrate, so the window flashes.
    void vibrate();

private:
    Opener m_opener;
};

/// The opener of the real game: the player's browser or mail program.
bool openOnDesktop(const std::string& address);

}  // namespace ozm
