/*
 * Sends good, malformed and repeated requests to a running server and checks the replies and the
 * club's SP. Two actions are registered for the test with the same paying handler, so they differ
 * only in how the server treats a repeat. The balance read before each test is the yardstick: a
 * refused request must leave it untouched, and a replayed one must not lower it again. The last
 * test fetches static pages over plain HTTP instead.
 */
#include <httplib.h>

#include "foundation/tables/BuildSettings.hpp"
#include "localserver/ServerTest.hpp"
#include "localserver/core/Dispatcher.hpp"
#include "platform/base/Resources.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

// Two messages that the game never sends stand in for a feature's actions.
constexpr eOzmMessage kSell = AuctionInfo;
constexpr eOzmMessage kRepeatable = AuctionCloseList;

// Pays before it looks at the card, so a PlayerID of another club fails with the SP already taken;
// the unchanged purse then shows that the payment was undone.
void payAndCheckLate(Call& call) {
    call.club.pay(Currency::SP, call.data.integer("Price"));
    if (call.data.has("PlayerID")) call.club.remove(call.club.card(call.data.integer("PlayerID")));
    call.reply.setParam(call.club.balance(Currency::SP));
}

struct RequestTest : ServerTest {
    RequestTest()
        : ServerTest([](Features& features) {
              features.action(kSell, payAndCheckLate);
              features.repeatableAction(kRepeatable, payAndCheckLate);
          }) {}

    // Initialised after the base class, whose constructor has logged player in by then, so this is
    // the balance before the test body runs.
    const int purse = info(ClubColumn::SP);
};

TEST_F(RequestTest, BadDataIsRefusedAndChangesNothing) {
    const std::string foreignCard =
        std::to_string(join("Others").send(MyPlayerList).integer(eOzmMSGPlayer::ID));
    // 4294967301 is 2^32 + 5 and would pass as a price of 5 if it were cut to 32 bits.
    const std::string bodies[] = {
        "",
        "{}",
        "[5]",
        R"({"Price":5)",
        R"({"Price":"5"})",
        R"({"Price":1.5})",
        R"({"Price":null})",
        R"({"Price":-5})",
        R"({"Price":2147483647})",
        R"({"Price":4294967301})",
        R"({"Price":5,"PlayerID":)" + foreignCard + "}",
        std::string(2000, '[') + std::string(2000, ']'),
        R"({"Price":5,"Padding":")" + std::string(100'000, 'x') + R"("})",
    };
    for (const std::string& json : bodies) {
        const Received reply = player.post(scriptName(kSell), player.form(kSell, json));
        EXPECT_EQ(reply.message, kSell);
        EXPECT_EQ(reply, kBadRequest) << json.substr(0, 40);
    }
    EXPECT_EQ(info(ClubColumn::SP), purse);
}

TEST_F(RequestTest, ABadFormIsRefusedAndChangesNothing) {
    const struct {
        const char* field;
        std::optional<std::string> value;
        eOzmMessage answeredAs;
    } cases[] = {
        {"LoginKey", std::nullopt, kSell},
        {"LoginKey", std::string(64, 'k'), AbnormalConnect},
        {"ClubID", std::to_string(join("Others").clubId), AbnormalConnect},
        {"ClubID", "twelve", kSell},
        {"Message", "5000000", kSell},
        {"Data", "not base64!", kSell},
        {"Data", "AAAAAAAAAAAAAAAAAAAAAA==", kSell},
    };
    for (const auto& [field, value, answeredAs] : cases) {
        Form form = player.form(kSell, R"({"Price":5})");
        // Erasing first lets nullopt mean a form without the field; a value then puts the field
        // back with that content.
        form.erase(field);
        if (value) form[field] = *value;
        const Received reply = player.post(scriptName(kSell), form);
        EXPECT_EQ(reply.message, answeredAs) << field;
        EXPECT_GT(reply.code, 0) << field;
    }
    for (const char* script : {"Nothing.php", "../etc/passwd", ""}) {
        EXPECT_EQ(player.post(script, player.form(kSell, "")).message, AbnormalMessage);
    }
    EXPECT_EQ(info(ClubColumn::SP), purse);
}

TEST_F(RequestTest, OnlyTheVeryNextIdenticalActionIsReplayed) {
    // With a purse of 100 the replies are 95, then 95 again from the kept reply, 94 for the new
    // price, and 93 because MyClubInfo came between the two equal requests.
    EXPECT_EQ(player.send(kSell, {{"Price", 5}}).param, purse - 5);
    EXPECT_EQ(player.send(kSell, {{"Price", 5}}).param, purse - 5);
    EXPECT_EQ(player.send(kSell, {{"Price", 1}}).param, purse - 6);
    player.send(MyClubInfo);
    EXPECT_EQ(player.send(kSell, {{"Price", 1}}).param, purse - 7);
}

TEST_F(RequestTest, ARepeatableActionIsReplayedOnlyIfItsReplyNeverLeft) {
    EXPECT_EQ(player.send(kRepeatable, {{"Price", 5}}).param, purse - 5);
    EXPECT_EQ(player.send(kRepeatable, {{"Price", 5}}).param, purse - 10);

    // Answered, but written to no connection.
    server.edit([&](World& world) {
        // Ends the transaction open inside edit, so that the Dispatcher works outside it; the
        // BEGIN below gives edit one to finish with.
        world.db.run("COMMIT");
        Dispatcher(world, BuildSettings::shared().cipherIV)
            .answer({scriptName(kRepeatable), player.form(kRepeatable, R"({"Price":5})"), "127.0.0.1"});
        world.db.run("BEGIN");
    });
    // The unsent answer had already paid the third 5, so this request gets that reply instead of
    // paying. Now that it has been delivered, the next request pays again.
    EXPECT_EQ(player.send(kRepeatable, {{"Price", 5}}).param, purse - 15);
    EXPECT_EQ(player.send(kRepeatable, {{"Price", 5}}).param, purse - 20);
}

TEST_F(RequestTest, PagesAreServedAndNothingBesideThem) {
    httplib::Client http("127.0.0.1", server.port());
    for (const std::string& page : Resources::list("pages")) {
        // Drops the leading directory: pages/a.html is asked for as /TQRX/a.html.
        EXPECT_EQ(http.Get("/TQRX/" + page.substr(page.find('/') + 1))->body, Resources::read(page)) << page;
    }
    for (const char* path : {"/TQRX/../config.json", "/TQRX/%2e%2e/config.json", "/TQRX/missing.html"}) {
        EXPECT_EQ(http.Get(path)->status, 404) << path;
    }
}

}  // namespace
}  // namespace ozm::local
