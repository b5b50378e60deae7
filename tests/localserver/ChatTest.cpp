/*
 * Tests the chat of three clubs on one server: who receives a line, what may be said, and how bans
 * and manner points hold a club back. `player` mostly speaks, `pal` listens or reports, and
 * `stranger` shows what must not reach outsiders. Lines go in through `say` and come back through
 * `poll` or `read`, so a check covers what the server stored and not just its answer to the
 * sender.
 */
#include "foundation/rules/Enums.hpp"
#include "localserver/ServerTest.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using Type = eOzmChatType;
using testing::ElementsAre;

class ChatServer : public ServerTest {
protected:
    // Raises all three clubs to level 3, as a club fresh from joining may not chat yet.
    ChatServer() {
        for (const int id : {player.clubId, pal.clubId, stranger.clubId}) server.setLevel(id, 3);
    }

    // Sends a false sender name and badge on purpose; the server has to fill in the club's own.
    static Received say(WireClient& club, Type type, const std::string& text, const std::string& to = "") {
        return club.call(SendChat, {{"ChannelID", 1},
                                    {"ChatType", type},
                                    {"SendUserName", "Somebody Else"},
                                    {"SendClubBadge", 6},
                                    {"ReceiveUserName", to},
                                    {"ChatMsg", text}});
    }
    static Received poll(WireClient& club, int previous = 1, int channel = 1) {
        return club.send(ChatList, {{"PrevChatID", previous}, {"ChannelID", channel}});
    }
    // Asks from the same ID at each call, so reading twice returns the same lines again and not
    // only new ones.
    static std::vector<std::string> read(WireClient& club, int channel = 1) {
        std::vector<std::string> texts;
        for (const auto& row : poll(club, 1, channel).rows<eOzmMSGChat>())
            texts.push_back(row[eOzmMSGChat::ChatMsg].text());
        return texts;
    }

    WireClient pal = join("Pals");
    WireClient stranger = join("Strangers");
};

TEST_F(ChatServer, EveryChannelCanBeEnteredAndNothingNewIsNoError) {
    const Received entered = poll(player, 0, 5);
    EXPECT_EQ(entered.param, 1);
    // Entering with 0 must return at least three rows, and the third carries the newest ID.
    // Polling from that ID is fine even with nothing new, while an ID beyond it is an error.
    const int newest = entered.rows<eOzmMSGChat>().at(2)[eOzmMSGChat::ChatID].integer();
    EXPECT_EQ(poll(player, newest, 5), kOk);
    EXPECT_EQ(poll(player, newest + 1, 5), Error::ChatList_IsNotExistChat);
    EXPECT_EQ(poll(player, 0, 6), Error::ChatList_ChannelIsNotExistChat);
}

TEST_F(ChatServer, ALineReachesOnlyThoseItIsFor) {
    // Puts two of the clubs into one association directly, which leaves `stranger` outside it.
    server.sql("UPDATE club SET AssociationID = 1 WHERE Name IN ('Testers', 'Pals')");
    say(player, Type::Normal, "all");
    // The receiver is found whatever the case: "pals" reaches Pals.
    say(player, Type::Whisper, "secret", "pals");
    say(player, Type::Association, "ours");
    say(player, Type::Boast, "type2,Testers,SS,60001");
    EXPECT_EQ(say(player, Type::Whisper, "lost", "Nobody"), Error::SendChat_IsNotExistWhisperClub);

    EXPECT_THAT(read(pal), ElementsAre("all", "secret", "ours", "type2,Testers,SS,60001"));
    // The sender sees its own whisper and association lines too. The whisper to Nobody appears for
    // neither club.
    EXPECT_EQ(read(player), read(pal));
    EXPECT_THAT(read(stranger), ElementsAre("all", "type2,Testers,SS,60001"));
    // Of the four lines sent in channel 1, only the boast is carried into other channels.
    EXPECT_THAT(read(stranger, 2), ElementsAre("type2,Testers,SS,60001"));
    EXPECT_EQ(poll(pal).text(eOzmMSGChat::SendClubName), "Testers");
    EXPECT_EQ(poll(pal).integer(eOzmMSGChat::SendClubBadge), 0);
}

TEST_F(ChatServer, RefusesWhatAClubMayNotSay) {
    // The association line fails because the club has no association. A boast must name the
    // sender's own club and have all its parts; the rest fail for their type, for being empty or
    // too long, or for braces and line breaks.
    const std::pair<Type, std::string> lines[] = {{Type::Notice, "hi"},
                                                  {Type::SystemNotice, "hi"},
                                                  {static_cast<Type>(5), "hi"},
                                                  {Type::Association, "hi"},
                                                  {Type::Boast, "type2,Pals,SS,60001"},
                                                  {Type::Boast, "type2,Testers"},
                                                  {Type::Normal, ""},
                                                  {Type::Normal, "{0}"},
                                                  {Type::Normal, "two\nlines"},
                                                  {Type::Normal, std::string(200, 'a')}};
    for (const auto& [type, text] : lines) EXPECT_EQ(say(player, type, text), kBadRequest) << text;
    WireClient beginner = join("Beginners");
    EXPECT_EQ(say(beginner, Type::Normal, "hi"), kBadRequest);
    // A refused line must not be stored, so the other club has nothing to read.
    EXPECT_THAT(read(pal), ElementsAre());
}

TEST_F(ChatServer, OnlyAnOperatorPostsNoticesAndBans) {
    const Data ban{{"ChatBlockClubID", pal.clubId}, {"ChatBlockTime", 2}};
    EXPECT_EQ(player.call(ChatBlock, ban), kBadRequest);
    // Operators are listed by account name, not by club name. The same ban that was refused above
    // now passes.
    server.edit([](World& world) { world.operators = {"device of Testers"}; });
    EXPECT_EQ(say(player, Type::Notice, "Play fair"), kOk);
    // Even an operator cannot send a system notice.
    EXPECT_EQ(say(player, Type::SystemNotice, "Play fair"), kBadRequest);
    EXPECT_EQ(player.call(ChatBlock, ban), kOk);

    const Received refused = say(pal, Type::Normal, "hi");
    EXPECT_EQ(refused, Error::SendChat_ChatBlock);
    // The param gives the time left, and ChatBlockTime counts in hours. After exactly two hours
    // the club may speak again.
    EXPECT_EQ(refused.param, 2 * kHour);
    server.skip(2 * kHour);
    EXPECT_EQ(say(pal, Type::Normal, "hi"), kOk);
}

TEST_F(ChatServer, ReportsCostBothClubsPointsThatReturnWithTime) {
    const Data report{{"NoMannerClubID", player.clubId}};
    // A club cannot report itself.
    EXPECT_EQ(player.call(NoMannerReport, report), kBadRequest);
    // Ten reports take 50 points from `player`, 5 each, and use up those of `pal`, which then can
    // neither report nor chat.
    for (int i = 0; i < 10; ++i) pal.call(NoMannerReport, report);
    EXPECT_EQ(pal.call(NoMannerReport, report), kBadRequest) << "it has no points left";
    EXPECT_EQ(say(pal, Type::Normal, "hi"), Error::SendChat_ChatBlock);

    // The poll keeps this flag at 1 until the club asks for its points, and then it returns to 0.
    EXPECT_EQ(poll(player).integer(eOzmMSGChatInfo::UpdateMannerPoint), 1);
    EXPECT_EQ(player.send(UpdateMannerPoint).integer(ClubColumn::MannerPoint), 50);
    EXPECT_EQ(poll(player).integer(eOzmMSGChatInfo::UpdateMannerPoint), 0);

    // Points return 10 at a time every 30 minutes: 70 minutes give two steps, 50 to 70, and leave
    // 10 minutes towards the next, so 20 remain.
    server.skip(70 * kMinute);
    EXPECT_EQ(info(ClubColumn::MannerPoint), 70);
    EXPECT_EQ(info(ClubColumn::MannerPointCool), 20 * kMinute);
    server.skip(kDay);
    // Recovery stops at 100, and with nothing left to regain the countdown is 0.
    EXPECT_EQ(info(ClubColumn::MannerPoint), 100);
    EXPECT_EQ(info(ClubColumn::MannerPointCool), 0);
}

TEST_F(ChatServer, AProfileIsFoundByName) {
    // Sends 0 as the club ID, so only the name can find the club.
    const auto lookUp = [&](const char* name) {
        return player.send(ChatClubInfo, {{"ChatClubID", 0}, {"ChatClubName", name}});
    };
    EXPECT_EQ(lookUp("Pals").integer(eOzmMSGChatClubInfo::ID), pal.clubId);
    EXPECT_EQ(lookUp("Nobody"), Error::ChatClubInfo_IsNotExistWhisperClub);
}

}  // namespace
}  // namespace ozm::local
