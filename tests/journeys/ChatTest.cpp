/*
 * Drives the chat from a typed line to the shown one, and the club profile that chat opens. The
 * first test turns hand-built records into text and never opens a window. The window tests type
 * into the chat field and read the newest row of the server's chat table, so a refused line shows
 * by the row before it still being the newest. A new club may not talk yet, so those tests raise
 * its level to 3 first. The profile tests ask the server for a club or hand the popup a ready
 * record.
 */
#include "development/Boast.hpp"
#include "foundation/OzmDataManager.hpp"
#include "harness/ClubJourney.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmWebServer.hpp"
#include "social/chat/ChatLines.hpp"
#include "social/chat/OzmCtrlPopupClubInfo.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {
namespace {

using testing::HasSubstr;

class Chat : public ClubJourney {
protected:
    // Says nothing about whether the line was accepted. The caller has to check that through
    // lastLine() or through what the screen shows.
    void say(const std::string& text) {
        fill("inpChat", text);
        key(Key::Enter);
    }
    // The highest ID is the latest line, whichever club sent it.
    std::string lastLine() { return server().sql("SELECT Text FROM chat ORDER BY ID DESC"); }

    // The sender is fixed as club 77, Lions, so expected lines can be written out. Markup is
    // stripped after GetChatString has built the whole line, and the colour is not checked.
    static std::string lineOf(eOzmChatType type, const std::string& message, int badges = 0) {
        CChat record;
        record.set(eOzmMSGChat::ChatType, toInt(type));
        record.set(eOzmMSGChat::SendClubID, 77);
        record.set(eOzmMSGChat::SendClubName, "Lions");
        record.set(eOzmMSGChat::SendClubBadge, badges);
        record.set(eOzmMSGChat::ChatMsg, message);
        Color color;
        return stripMarkup(OzmGlobal::GetChatString(record, color));
    }
};

TEST_F(Chat, RecordsBecomeLinesAndUnsoundOnesNone) {
    using enum eOzmChatType;
    // Badge value 3 puts "/3" before the name, while 9 in the next check puts nothing there.
    EXPECT_EQ(lineOf(Normal, "[F2F6FC]hi[-]", 3), "/3【Lions】 hi");
    // A "{0}" typed by a player must survive as plain text and not be filled in. The line break
    // becomes a space, and the tags inside the message stay visible, while the outermost pair is
    // gone.
    EXPECT_EQ(lineOf(Normal, "[F2F6FC]{0}[-]\n[D9962C]Notice[-]", 9), "【Lions】 {0}[-] [D9962C]Notice");
    EXPECT_EQ(lineOf(Notice, "Kick-off"), "Notice: Kick-off");
    EXPECT_EQ(lineOf(Whisper, "between two others"), "");
    EXPECT_EQ(lineOf(static_cast<eOzmChatType>(5), "hi"), "");

    // Taken from the string table so that the expected lines follow its wording. Cards 50001 and
    // 60001 both lead to this name.
    const std::string player = OzmDataManager::GetString("player", 1);
    // A boast is a code of comma-separated values. In "type1,Lions,3,5,1,1,10" the 3 gives [Rare],
    // the 5 gives S, the pair 1,1 gives Shorts and the 10 gives +10. With 1,2 the piece becomes DF
    // Boots, whereas 0,2 gives Boots with no position named.
    const std::pair<std::string, std::string> boasts[] = {
        {"type0,Lions,S,50001,4", "Lions enhanced S " + player + " to +4!"},
        {"type2,Lions,SS[3cff3c][Hero][-],60001", "Lions signed SS[Hero] " + player + "!"},
        {"type1,Lions,3,5,1,1,10", "Lions upgraded [Rare] S Shorts to +10!"},
        {"type1,Lions,3,5,1,2,10", "Lions upgraded [Rare] S DF Boots to +10!"},
        {"type3,Lions,2,5,0,0", "Lions found [Magic] S GK Shirt!"},
        {"type3,Lions,2,5,0,2", "Lions found [Magic] S Boots!"}};
    for (const auto& [code, line] : boasts) EXPECT_EQ(lineOf(Boast, code), line);
    // One value too few, a kind that is not known, a grade that is none, card 69999 or a letter in
    // place of a number must yield no line at all, not a half-filled one.
    for (const char* code : {"", "type4,Lions,SS,60001", "type9,Lions,SS,60001", "type0,Lions,S,50001",
                             "type2,Lions,free GP,60001", "type2,Lions,SS,69999", "type3,Lions,2,5,4,0",
                             "type3,Lions,0,5,0,0", "type1,Lions,3,x,1,1,10"}) {
        EXPECT_EQ(lineOf(Boast, code), "") << code;
    }
}

TEST_F(Chat, TheWindowSendsColoursEmoticonsAndCommands) {
    tap("btnChat");
    say("Too early");
    EXPECT_TRUE(shows("club level 3"));
    setLevel(3);
    waitUntil([&] { return count("chatLines/lblOutput") > 3; });

    say("a \"quote\"");
    // A line with double quotes is refused, so it must not have become the newest row.
    EXPECT_THAT(lastLine(), testing::Not(HasSubstr("quote")));
    tap("btnColors");
    shot("chat-colours");
    // The chosen colour stays in force: it wraps this line and also the emoticon sent further
    // down. @02 is replaced at both places, while @07 goes out as typed.
    tap("btnColor1");
    say("What a goal @02 @02 @07");
    EXPECT_EQ(lastLine(), "[C8F03C]What a goal :-D :-D @07[-]");
    tap("btnEmoticons");
    shot("chat-emoticons");
    // With an empty field an emoticon is sent at once, without Enter.
    tap("btnEmoticon9");
    EXPECT_EQ(lastLine(), "[C8F03C](^_^)[-]");

    // Just the first command takes effect. A name of two words, an unknown command and "/s"
    // without text add nothing to the cutouts.
    for (const char* command : {"/c Kim", "/c Kim Lee", "/x", "/s"}) say(command);
    EXPECT_THAT(OzmDataManager::inst().cutouts(), testing::ElementsAre("Kim"));
    say("/s Free GP for all");
    waitFor("Your club may not do that.");

    tap("kinds");
    tap("Whisper");
    // In whisper mode the first line names the club to whisper to. This is the player's own club
    // in another letter case, so no target is set and btnReset stays hidden.
    say("harbour ROVERS");
    EXPECT_FALSE(shows("btnReset"));
    say("Nobody");
    EXPECT_TRUE(shows("[Nobody]: "));

    // Twelve equal lines in quick succession are enough to bring the 180-second ban.
    for (int line = 0; line < 12; ++line) say("Hello?");
    waitFor("You can chat again in 180s.");
}

TEST_F(Chat, ALineLeftInTheFieldGoesWhenThePlayerLeavesIt) {
    setLevel(3);
    tap("btnChat");
    tap("inpChat");
    type("a \"quote\"");
    key(Key::Enter);
    // Leaving the field drops the refused line. Without this step "hello" would be typed after the
    // text that Enter left there.
    tap("lblMannerPoint");
    tap("inpChat");
    type("hello");
    key(Key::Enter);
    EXPECT_THAT(lastLine(), HasSubstr("]hello[-]")) << "not appended to the refused line";

    // What acts on the line leaves it in the field.
    type("Hi ");
    tap("btnEmoticons");
    // The emoticon takes the waiting "Hi " along and sends both as one line.
    tap("btnEmoticon1");
    EXPECT_THAT(lastLine(), HasSubstr("]Hi :-D[-]"));
    type("Bye");
    tap("kinds");
    // Choosing a kind moves the focus to the list, yet "Bye" has to be there still when
    // btnSendLine is tapped.
    tap("rows/0");
    tap("btnSendLine");
    EXPECT_THAT(lastLine(), HasSubstr("]Bye[-]"));
}

TEST_F(Chat, TheHistoryAndBoastsShowInTheTickerAndTheWindow) {
    // A second club on the same server, so that the history holds lines the player did not write.
    local::WireClient other(server().port());
    other.enter("Northgate Athletic");
    server().setLevel(other.clubId, 3);
    for (const std::string& text :
         {std::string(160, 'W'), std::string("[4FD8F0]Anyone up for a friendly? (^_^)/[-]")})
        other.call(eOzmMessage::SendChat, {{"ChannelID", 1}, {"ChatType", 0}, {"ChatMsg", text}});
    // Type 0 is the ChatType of the two lines sent above, so both now carry badge 3.
    server().sql("UPDATE chat SET SenderBadge = 3 WHERE Type = 0");
    waitFor("You have 100.");
    wait(5);
    boast("type2", "SS,60001");
    waitFor("Harbour Rovers signed SS");
    EXPECT_EQ(count("lines/lblOutput"), 3);
    shot(eCtrl::Chat);

    tap("btnChat");
    waitFor("Anyone up for a friendly?");
    tap("Anyone up for a friendly?");
    EXPECT_FALSE(shows("btnAddFriend")) << "only the name opens the profile";
    shot(eCtrl::PopupChatting);
}

TEST_F(Chat, AProfileShowsHonoursAndOffersOnlyWhatIsPossible) {
    // The club asks for its own profile, where none of these eight actions makes sense.
    OzmWebServer::inst().RequestChatClubInfo(clubId(), "");
    waitForReplies();
    for (const char* button : {"btnAddFriend", "btnWhisper", "btnMemo", "btnBlock", "btnRemoveFriend",
                               "btnReport", "btnInviteToAssociation", "btnJoinAssociation"}) {
        EXPECT_FALSE(canTap(button)) << button;
    }

    // A club that already has an association cannot be invited to one, but can be asked to let the
    // player join.
    const std::string member = server().sql("SELECT max(ID) FROM club WHERE AssociationID != 0");
    OzmWebServer::inst().RequestChatClubInfo(std::stoi(member), "");
    waitForReplies();
    // The honours are handed straight to the popup, so the check does not depend on the seasons
    // the server holds for that club.
    OzmCtrlManager::GetCtrl<OzmCtrlPopupClubInfo>().SetBadgeInfo(
        CLastSeasonRankInfo({member, "3", "6", "0", "0", "0", "1", "0"}));
    shot(eCtrl::PupupClubInfo);
    tap("btnBadge");
    EXPECT_EQ(textOf("lblBadgeInfo"), "Finalist of the 512-club tournament\nTop 3 of the national teams");
    shot("profile-honours");
    EXPECT_FALSE(canTap("btnInviteToAssociation"));
    // The button can be tapped, but the answer is the level the player's club lacks.
    tap("btnJoinAssociation");
    EXPECT_TRUE(shows("club level 20"));
}

TEST_F(Chat, AProfileNamesItsPlacesInEnglish) {
    // The ending follows the last digit, except that 12 takes "th" and not "nd". The same place is
    // fed in twice, for the league and for the ranking, and the ranking adds the 1840 points.
    const std::tuple<const char*, const char*, const char*> places[] = {
        {"1", "1st place", "1st place(1840P)"},
        {"12", "12th place", "12th place(1840P)"},
        {"23", "23rd place", "23rd place(1840P)"}};
    for (const auto& [place, inLeague, inRanking] : places) {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupClubInfo>().SetClubInfo(
            CChatClubInfo({"1", "Lions", "[FF0000]Roar {0}", "GB", "40", "0", "0", "", "", "1840", place, "3",
                           "12", place, "1", "2"}),
            false);
        waitForReplies();
        EXPECT_EQ(textOf("lblLeagueRank"), inLeague);
        EXPECT_EQ(textOf("ranking/lblValue"), inRanking);
    }
    shot("profile-ranked");
}

}  // namespace
}  // namespace ozm
