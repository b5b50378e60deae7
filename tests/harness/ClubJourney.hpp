#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "harness/Journey.hpp"
#include "localserver/LocalServer.hpp"

namespace ozm {

struct ClubSetup {
    std::string name = "Harbour Rovers";
    int deck = 1;
    /// Otherwise every stage of the tutorial is cleared, and Home's opening popups are closed.
    bool playsTutorial = false;
    /// The game starts as on a new phone, and the journey founds the club on the game's own screens.
    bool foundsOnScreens = false;
};

namespace local {
class WireClient;
}

/// Has the game of that data folder log in as a guest by itself.
void rememberGuest(const std::filesystem::path& dataFolder, const std::string& deviceUuid);
/// Founds the club of a guest through a client of its server, and returns its id.
int foundClub(local::WireClient& founder, const std::string& deviceUuid, const ClubSetup& setup);
/// Called before the first frame: the tutorial is then over, or yet to come.
void markTutorial(bool isCleared);
/// Closes Home's opening popups once the replies that open them have come.
void closeOpeningPopups(Driver& game);

/// A journey that begins on Home, as the guest of a club that was founded a moment ago.
class ClubJourney : public Journey {
protected:
    explicit ClubJourney(ClubSetup setup = {}) : m_setup(std::move(setup)) {}

    /// A fixture that overrides either of these calls the base first.
    void SetUp() override;
    void beforeFirstFrame() override;
    /// Changes the new club through `server()` before the game first sees it.
    virtual void prepareClub() {}

    int clubId() const { return m_clubId; }

    /// These three change the club on the server, and let the game fetch it.
    void give(int itemId, int count = 1);
    void setLevel(int level);
    /// The caller includes "localserver/core/Call.hpp".
    void editClub(const std::function<void(local::Club&)>& change);
    /// Lets the game fetch the club record, the cards and the inventory again.
    void refreshClub();
    /// What `read` finds in the club as the server has it.
    template <class Read>
    auto saved(Read read) {
        std::invoke_result_t<Read, local::Club&> result{};
        server().edit(clubId(), [&](local::Club& club) { result = read(club); });
        return result;
    }

    /// Goes to a screen without the taps that lead there, and lets its replies arrive.
    void open(eOzmPanel screen);
    /// Whether that screen is the current one.
    bool isOn(eOzmPanel screen);
    /// Runs the game until it has had the answers to all its requests, and has drawn them.
    void waitForReplies();
    /// Restarts the game and waits for Home. Its opening popups stay open.
    void logInAgain();
    /// Empties the data folder, and begins again on Home with a new club.
    void beginAfresh();
    /// Closes the daily reward, the season results and message boxes until Home opens no more of them.
    void dismissPopups();

private:
    void waitForHome();

    ClubSetup m_setup;
    int m_clubId = 0;
};

/// One more real game, on Home, with a new club on the host's server. Each game runs only while it is being
/// played, and the singletons are those of the game that was played last.
class OtherGame : public Driver {
public:
    OtherGame(Driver& host, const std::string& clubName, int level);
    ~OtherGame() override;

    int clubId() const { return m_clubId; }

private:
    void beforeFirstFrame() override;

    int m_clubId = 0;
};

}  // namespace ozm
