/*
 * Plays the way into the game through its own screens: opening, language, login, club name and
 * first squad, up to Home. The Start tests have no club yet and tap their way in, so the order of
 * taps is the order of the screens; those that change options or the environment do so before they
 * touch a screen. Results are read from the managers, the widgets and the files in the data
 * folder. Returning starts from a club that already exists and has to find it again after a
 * restart.
 */
#include <fstream>

#include "foundation/OzmDataManager.hpp"
#include "harness/ClubJourney.hpp"
#include "platform/base/Resources.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "server/OzmClubManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

using testing::Each;
using testing::HasSubstr;

class Start : public Journey {
protected:
    void chooseLanguage(const char* language) {
        tap(language);
        tap("btnSelect");
    }

    void checkName(const std::string& name) {
        fill("inpClubName", name);
        tap("btnCheck");
    }

    void waitForScreen(eOzmPanel screen) {
        waitUntil([screen] { return OzmPanelManager::IsVaildPanel(screen); });
    }
};

TEST_F(Start, ANewcomerFoundsAClubAndHasItAgainNextTime) {
    options.game.skipsOpening = false;
    waitFor("sprText");
    shot("opening");
    waitFor("lblPercent");
    savePicture(Resources::programFolder() / "shots/loading.png");

    waitFor("English");
    // Escape must not close the language choice: the popup is pictured right after it and still
    // takes the taps that choose English.
    key(Key::Escape);
    shot(eCtrl::PopupLanguage);
    chooseLanguage("English");
    shot(eOzmPanel::Login);
    tap("Play as guest");

    checkName("Harbour Rovers");
    shot(eOzmPanel::CreateClub);
    tap("Next");
    tap("cardPos4");
    shot("panel-CreateClub-decks");
    tap("Next");
    shot("panel-CreateClub-tutorial");
    tap("No, thanks");
    tap("Start without it");
    waitForScreen(eOzmPanel::Home);
    // Read into a plain int before the restart, so that the later comparison sets a remembered
    // number against what the restarted game reports.
    const int clubId = OzmClubManager::inst().GetMyClubID();

    restart();
    tap("OzmOpening/page0");
    // One tap on the opening now has to lead Home, with no language, login or naming step in
    // between.
    waitUntil([] { return OzmPanelManager::IsVaildPanel(eOzmPanel::Home); }, 1);
    const OzmClubManager& club = OzmClubManager::inst();
    EXPECT_EQ(club.GetMyClubID(), clubId);
    EXPECT_EQ(club.GetClubName(), "Harbour Rovers");
    // The tap on cardPos4 has to bring starter set 3, since the sets count from zero. The licence
    // of its first card stands for the whole set.
    EXPECT_TRUE(club.m_cMyPlayerList.find(eOzmMSGPlayer::License,
                                          OzmDataManager::inst().GetStarterSet(3).front().iLicense));
    EXPECT_THAT(OzmDataManager::inst().StageClear, Each(1));
}

TEST_F(Start, ANameMustPassTheCheckBeforeNext) {
    // Another client enters the same server first, so the name is already in use when the screen
    // checks it.
    local::WireClient(server().port()).enter("Taken Town");
    chooseLanguage("English");
    tap("Play as guest");

    const std::pair<const char*, const char*> refusals[] = {{"Taken Town", "already"},
                                                            {" Spaced", "space"},
                                                            {"Bullshit FC", "can't be used"},
                                                            {"", "Type a name"}};
    for (const auto& [name, reason] : refusals) {
        checkName(name);
        EXPECT_THAT(textOf("lblMessage"), HasSubstr(reason)) << name;
        EXPECT_FALSE(canTap("Next")) << name;
    }

    // 32 characters are typed and the field keeps the first 20, so the limit is applied by the
    // field and not by the check.
    checkName("Far Too Long A Name For Any Club");
    EXPECT_EQ(textOf("inpClubName").size(), 20u);
    checkName("Free City");
    EXPECT_TRUE(canTap("Next"));
    // Filled in without tapping btnCheck: an edit alone takes back the pass that "Free City"
    // earned, or an unchecked name could go through.
    fill("inpClubName", "Taken Town");
    EXPECT_FALSE(canTap("Next"));
}

TEST_F(Start, AClubOfNoKnownCountryFliesTheNeutralFlag) {
    // LC_ALL takes precedence over LANG, so it has to go before LANG can decide. "C.UTF-8" is a
    // locale without a country.
    unsetenv("LC_ALL");
    setenv("LANG", "C.UTF-8", 1);
    chooseLanguage("English");
    tap("Play as guest");
    checkName("Nowhere Rovers");
    tap("Next");
    tap("Next");
    tap("No, thanks");
    tap("Start without it");
    waitForScreen(eOzmPanel::Home);
    waitUntil([] { return OzmCtrlManager::isShown(eCtrl::PopupDailyCheck); });
    key(Key::Escape);

    tap("btnClub");
    EXPECT_EQ(require<Sprite>(find("sprNation")).spriteName(), "flags/Unknown");
    EXPECT_EQ(textOf("lblNation"), "Unknown");
    shot("club-unknown-country");
}

TEST_F(Start, KoreanAsksForBothConsents) {
    chooseLanguage("한국어");
    // Escape must leave the consent popup open; the next tap still needs its first box.
    key(Key::Escape);
    tap("chkConsent0");
    EXPECT_FALSE(canTap("btnAgree"));
    tap("chkConsent1");
    EXPECT_FALSE(shows("OzmCtrlPopupSignup/btnClose")) << "the two buttons say what they do";
    shot(eCtrl::PopupSignup);
    tap("btnAgree");
    EXPECT_TRUE(canTap("btnGuest"));
}

TEST_F(Start, AnUnreachableServerIsAskedAgainUntilItIsBack) {
    // The temporary server is gone at the end of this statement. What stays is a port number on
    // which nothing answers.
    const int port = LocalServer({}).port();
    options.game.serverUrl = "http://127.0.0.1:" + std::to_string(port) + "/TQRX/";
    chooseLanguage("English");
    tap("Play as guest");
    waitFor(OzmDataManager::GetClientMessage(0));

    // Listens on the same port until the test ends. Nothing is tapped from here on, so the game
    // has to repeat its request by itself.
    const LocalServer revived({.port = port});
    waitForScreen(eOzmPanel::CreateClub);
}

TEST_F(Start, ADeveloperMakesAnAccountAndLogsInWithIt) {
    options.game.isDeveloper = true;
    std::ofstream(options.game.dataFolder / "DeveloperAccounts.txt") << "other,word\ncoach,secret1\n";
    chooseLanguage("English");
    fill("inpAccount", "head coach");
    fill("inpPassword", "secret1");
    tap("New account");
    waitFor("can't be used");

    // The accounts file lists this name and password, but the server does not know the account
    // before "New account" is tapped. The failed login must leave the login screen usable.
    fill("inpAccount", "coach");
    tap("btnLogin");
    waitFor("You are not logged in");
    tap("OK");
    EXPECT_TRUE(canTap("Play as guest"));

    // Emptied first, so that the name of the new account can only come from the list.
    fill("inpAccount", "");
    tap("accountList");
    tap("coach");
    shot("panel-Login-developer");
    tap("New account");
    waitForScreen(eOzmPanel::CreateClub);
    // The whole content is compared, so the password must not appear in the file.
    EXPECT_EQ(readFile(options.game.dataFolder / "Login.inl"), "10,coach,\n");
}

using Returning = ClubJourney;

TEST_F(Returning, DamagedFilesLoseNoClub) {
    // Opening the stream truncates the file, so nothing of the old content is left to read. The
    // club must therefore be found without it.
    for (const char* file : {"Login.inl", "Option.inl"})
        std::ofstream(options.game.dataFolder / file) << "\x7f\xfe?,";
    restart();
    tap("Play as guest");
    waitForReplies();
    EXPECT_TRUE(isOn(eOzmPanel::Home));
    EXPECT_EQ(OzmClubManager::inst().GetMyClubID(), clubId());
}

}  // namespace
}  // namespace ozm
