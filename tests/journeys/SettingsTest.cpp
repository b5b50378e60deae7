/*
 * Plays the options panel as a player would, by tapping, dragging and typing, and then checks the
 * outcome on the screen, in the server's database, in the client's options and in the login file.
 * SetUp leaves each test on that panel with a club ready. The account tests share helpers that
 * stop at chosen points: askToLink leaves its last question open, so that a test can accept it or
 * call it off, and linkAndLogOut builds on it to reach the sign-in choices.
 */
#include "foundation/OzmDataManager.hpp"
#include "foundation/files/OzmFile.hpp"
#include "harness/ClubJourney.hpp"
#include "server/OzmClubManager.hpp"
#include "services/OzmAndroidManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/web/OzmCtrlWebView.hpp"

namespace ozm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Settings : public ClubJourney {
protected:
    void SetUp() override {
        ClubJourney::SetUp();
        tap("btnOption");
    }

    // Stops at the question about the local profile without answering it: the next OK accepts the
    // link, while Escape calls it off.
    void askToLink() {
        tap("Link to Google");
        tap("OK");
        waitFor("local profile");
    }

    void arriveOnHome() {
        waitUntil([this] { return isOn(eOzmPanel::Home); });
        dismissPopups();
    }

    // Ends where the caller picks "Play as guest" or "Sign in with Google". The options have to be
    // opened again on the way, because accepting the link leads to Home.
    void linkAndLogOut() {
        askToLink();
        tap("OK");
        arriveOnHome();
        open(eOzmPanel::Option);
        tap("Log out");
        tap("OK");
        tap("btnSelect");
    }

    // Next is locked while no name has been entered. The buttons then have to be tapped in this
    // order, with the name checked first.
    void foundAnotherClub() {
        waitFor("inpClubName");
        EXPECT_FALSE(canTap("Next"));
        fill("inpClubName", "Second City");
        for (const char* button : {"Check", "Next", "Next", "No, thanks", "Start without it"}) tap(button);
        arriveOnHome();
    }

    static OzmClubManager& club() { return OzmClubManager::inst(); }
};

TEST_F(Settings, AreKeptOverARestart) {
    shot(eOzmPanel::Option);
    // A long drag to the left ends at volume 0. The tap on the next slider lands near its middle,
    // hence 0.5 with a tolerance of 0.02 below.
    dragBy("sliderBGM", {-400, 0});
    tap("sliderEffect");
    tap("pushOptions/btnTab1");
    EXPECT_EQ(server().sql("SELECT WantsPush FROM account"), "0");
    tap("pushOptions/btnTab2");
    EXPECT_EQ(server().sql("SELECT WantsPush FROM account"), "1");
    tap("pushOptions/btnTab1");
    tap("btnLanguage");
    tap("Português");
    tap("btnSelect");
    EXPECT_EQ(textOf("btnLanguage"), "Português");

    logInAgain();
    const sOptions& kept = OzmDataManager::inst().options;
    EXPECT_EQ(kept.m_fVolumeBGM, 0);
    EXPECT_NEAR(kept.m_fVolumeEffect, 0.5, 0.02);
    EXPECT_EQ(kept.m_iFCMRegister, 0);
    EXPECT_EQ(kept.m_eCurrentLang, eDataString::PTG);
}

TEST_F(Settings, OfferAnUpdateOnlyWhenItIsNewer) {
    // Build 100 reads as the latest and shows no button; 10305 is written as 1.0.305 and brings up
    // btnUpdate. The newer build has to come last, as the tap after the loop needs that button.
    for (const auto& [newest, text] :
         {std::pair{100, "G1.0.0 (latest)"}, {10305, "G1.0.0 (latest 1.0.305)"}}) {
        OzmDataManager::inst().Build_UpdateVersion = newest;
        refreshClub();
        EXPECT_THAT(textOf("lblGameInfo"), HasSubstr(text));
        EXPECT_EQ(shows("btnUpdate"), newest > 100);
    }
    tap("btnUpdate");
    EXPECT_THAT(openedAddresses(), ElementsAre(StartsWith("https://store.")));
}

TEST_F(Settings, NeverGiveAwayTheGuestsKey) {
    // The device's UUID is the guest's key. A mail to support may name the club's number, but
    // never this key.
    const std::string key = OzmAndroidManager::inst().GetUUID();
    tap("Write to us");
    EXPECT_THAT(openedAddresses(),
                ElementsAre(AllOf(StartsWith("mailto:support@example.com?subject=%5BOzm"),
                                  HasSubstr(std::to_string(clubId())), Not(HasSubstr(key)))));
    EXPECT_THAT(dump() + recentLog(), Not(HasSubstr(key)));
}

TEST_F(Settings, TheServerHasEveryPageOfTheWebView) {
    tap("Events");
    shot(eCtrl::PopupWebView);
    auto& view = OzmCtrlManager::GetCtrl<OzmCtrlWebView>();
    // A page that the server lacks would show emptyNote, so each page passes by not showing it.
    const auto expectPage = [this](const std::string& name) {
        shot("page-" + name);
        EXPECT_FALSE(shows("emptyNote")) << name;
    };
    expectPage("events");
    view.OpenWebView(eWebViewType::Signup, 0);
    expectPage("terms");
    view.OpenWebView(eWebViewType::Signup, 1);
    expectPage("privacy");
    view.OpenWebView(eWebViewType::Community, 0);
    expectPage("community");
    tap("btnBoard");
    expectPage("board");
}

TEST_F(Settings, AGuestLinksTheClubToGoogleAndIsSignedInNextTime) {
    EXPECT_FALSE(shows("Log out"));
    askToLink();
    shot("sign-in");
    tap("OK");
    arriveOnHome();
    EXPECT_EQ(OzmFile::Read("Login.inl"), "10,,");

    logInAgain();
    EXPECT_EQ(club().GetMyClubID(), clubId());
    dismissPopups();
    open(eOzmPanel::Option);
    EXPECT_TRUE(shows("Log out"));
    EXPECT_FALSE(shows("Link to Google"));
}

TEST_F(Settings, ALinkThatIsCalledOffLeavesTheGuestAsBefore) {
    askToLink();
    // Escape leaves the player logged out, not back on the options, so the guest has to enter
    // again and must find the same club.
    key(Key::Escape);
    waitFor("You are not logged in");
    tap("OK");
    EXPECT_EQ(OzmFile::Read("Login.inl"), "11,,");
    tap("Play as guest");
    arriveOnHome();
    EXPECT_EQ(club().GetMyClubID(), clubId());
}

TEST_F(Settings, AfterLoggingOutAnotherClubInheritsNothingAndCannotReplaceTheFirst) {
    // An amount that marks the first club: had the second inherited its inventory, it would hold
    // at least 77 too.
    give(toInt(eOzmInventory::AutoMatch), 77);
    linkAndLogOut();
    tap("Play as guest");
    foundAnotherClub();
    const int second = club().GetMyClubID();
    EXPECT_NE(second, clubId());
    EXPECT_LT(club().GetInvenCount(eOzmInventory::AutoMatch), 77);
    EXPECT_FALSE(shows("Harbour Rovers"));

    open(eOzmPanel::Option);
    // The account already belongs to the first club, so this link is refused, and the next login
    // must still lead to the second club.
    askToLink();
    tap("OK");
    waitFor("You are not logged in");
    logInAgain();
    EXPECT_EQ(club().GetMyClubID(), second);
}

TEST_F(Settings, SigningInAgainBringsTheClubBack) {
    linkAndLogOut();
    tap("Sign in with Google");
    tap("OK");
    arriveOnHome();
    EXPECT_EQ(club().GetMyClubID(), clubId());
}

}  // namespace
}  // namespace ozm
