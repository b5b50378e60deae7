/*
 * Drives the bridges to platform services, such as adverts, Kakao, the device and Play Games,
 * inside a running game with a local server. A test hands a bridge the message its platform would
 * send, or acts on the screen as a player, then waits for a toast or for the server's replies. The
 * replies of interest are collected in one list, so a test can tell both that a request went
 * through and that none was sent.
 */
#include "foundation/files/OzmFile.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "harness/ClubJourney.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "services/FirebaseManager.hpp"
#include "services/OzmAdsManager.hpp"
#include "services/OzmAndroidManager.hpp"
#include "services/OzmKakaoManager.hpp"
#include "services/desktop/Identity.hpp"
#include "services/phone/PlayGames.hpp"

namespace ozm {
namespace {

using enum eOzmMessage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Bridges : public ClubJourney {
protected:
    void SetUp() override {
        // The base has to bring the game up first, since the rows are added to its web server.
        ClubJourney::SetUp();
        OzmWebServer::inst()
            .replies()
            .onAnyResult(BuyPlayerCard, BuyEquipment, FriendInvitation, GoogleLogin, GuestChangeGoogleLogin)
            .run([this](const Reply& reply) { answered.push_back(reply.message()); });
    }

    // Delivers a message as the platform would, then waits until the requests it set off are
    // answered.
    void kakaoSays(const char* message, std::string text) {
        OzmKakaoManager::inst().receive(message, std::move(text));
        waitForReplies();
    }

    std::vector<eOzmMessage> answered;
};

TEST_F(Bridges, AnAdvertPaysOnlyWhenItIsWatchedToTheEnd) {
    OzmAdsManager& adverts = OzmAdsManager::inst();
    adverts.RequestRewardAds(ShopRules::kAdvertPlayerPack, 1);
    wait(1);
    shot("advert-1");
    // Leaves the advert after one second. The wait that follows is longer than the five seconds in
    // which the second advert pays out, so a late reward would be noticed.
    key(Key::Escape);
    wait(6);
    EXPECT_THAT(answered, IsEmpty());

    adverts.RequestRewardAds(ShopRules::kAdvertKitBag, 1);
    shot("advert-2");
    wait(5);
    EXPECT_THAT(answered, ElementsAre(BuyEquipment));
    EXPECT_FALSE(shows("AdvertCard"));
}

TEST_F(Bridges, TheAdvertPassSkipsTheAdvert) {
    // Time left on the subscription is what lets the player past the advert.
    OzmClubManager::inst().m_cMyClubInfo.set(eOzmMSGClubInfo::SubscriptionCool, 60);
    OzmAdsManager::inst().RequestRewardAds(ShopRules::kAdvertPlayerPack, 1);
    waitForReplies();
    EXPECT_THAT(answered, ElementsAre(BuyPlayerCard));
}

TEST_F(Bridges, KakaoFailuresAreToldToThePlayer) {
    // Codes arrive as numbers or as text, and both must be understood. -532 has a message of its
    // own, while -999 gets the general one with the code in it. The last column need only be part
    // of the toast.
    const std::array<const char*, 3> cases[] = {
        {"KakaoLogin", R"({"Success": 1, "ErrorCode": -9})", "KakaoLogin Failed: -9"},
        {"KakaoFriendsList", R"({"Success": "1", "ErrorCode": "-777"})", "could not be fetched"},
        {"KakaoInviteMessage", "-532", "today's invitations"},
        {"KakaoInviteMessage", "-999", "could not be sent (-999)"},
        {"KakaoSignOut", "-3", "KakaoSignOut Failed: -3"},
    };
    for (const auto& [message, text, toast] : cases) {
        kakaoSays(message, text);
        waitFor(toast);
    }
    // Text that cannot be read must send nothing to the server.
    kakaoSays("KakaoLogin", "no JSON");
    kakaoSays("KakaoLink", "no number");
    OzmKakaoManager::inst().FriendsList(0, 0, 50);
    waitFor("not signed in to Kakao");
    EXPECT_THAT(answered, IsEmpty());
}

TEST_F(Bridges, KakaoSuccessesReachTheServer) {
    OzmKakaoManager::inst().InviteKakaoLink();
    waitForReplies();
    // Here the invitation opens a mail draft, and it is reported to the server all the same.
    EXPECT_THAT(openedAddresses(), ElementsAre(StartsWith("mailto:?subject=Play")));
    EXPECT_THAT(answered, ElementsAre(FriendInvitation));

    // A plain 0 means success. Signing out removes the account on the server, empties the login
    // file and quits the game.
    kakaoSays("KakaoSignOut", "0");
    EXPECT_EQ(server().sql("SELECT count(*) FROM account"), "0");
    EXPECT_EQ(OzmFile::Read("Login.inl"), "");
    EXPECT_TRUE(scene().isQuitRequested());
}

TEST_F(Bridges, LogInsLearnOfTheDeviceAndItsPushToken) {
    OzmAndroidManager& device = OzmAndroidManager::inst();
    // The second message has no country and leaves KR in place. The third has no device id and is
    // ignored as a whole, so BR is not taken over, and the empty list changes nothing. Both values
    // are kept in lower case.
    for (const char* info : {R"({"DeviceID": "AB", "NetworkCountry": "KR"})", R"({"DeviceID": "CD"})",
                             R"({"NetworkCountry": "BR"})", "[]"}) {
        device.receive("AndroidPhoneInfo", std::string(info));
    }
    EXPECT_EQ(device.GetDeviceID(), "cd");
    EXPECT_EQ(device.GetNetworkCountry(), "kr");

    wait(1);
    EXPECT_THAT(FirebaseManager::token(), StartsWith("local-"));
    // A renewed token must reach m_device, from which log-in requests take their device fields.
    scene().service<Firebase>().onTokenReceived("renewed");
    EXPECT_EQ(OzmWebServer::inst().m_device.pushToken, "renewed");
}

TEST_F(Bridges, ADamagedIdIsSetAsideRatherThanOverwritten) {
    // An id cut short. The first call keeps it under another name and stores a new one, and the
    // second call must return that same new one.
    OzmFile::Write("Id.inl", "0a1b2c3d-4e5f");
    const std::string fresh = keptUuid("Id.inl");
    EXPECT_EQ(keptUuid("Id.inl"), fresh);
    EXPECT_EQ(OzmFile::Read("Id.inl.damaged"), "0a1b2c3d-4e5f");
}

TEST_F(Bridges, NoClubIsLinkedToAUserThatThePlatformCannotName) {
    // A service that reports a signed-in user but gives a phrase instead of an id. Asking it to
    // sign in again fails the test.
    struct Unidentified : PlayGames {
        void authenticate(std::function<void(bool)>) override { FAIL() << "the user is signed in already"; }
        void signOut() override {}
        bool isAuthenticated() const override { return true; }
        std::string userId() const override { return "Unavailable Player Identification"; }
        std::string userName() const override { return {}; }
    };
    // Has to be in place before the panel is opened and the link is tapped.
    scene().provide<PlayGames>(std::make_shared<Unidentified>());
    open(eOzmPanel::Option);
    tap("Link to Google");
    tap("OK");

    waitFor("Check your Game Center account.");
    EXPECT_THAT(answered, IsEmpty());
    // The refused link leaves the stored login as it is.
    EXPECT_EQ(OzmFile::Read("Login.inl"), "11,,");
}

}  // namespace
}  // namespace ozm
