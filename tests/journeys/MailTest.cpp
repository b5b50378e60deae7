/*
 * Sends mails straight into the club's mailbox and receives them through the mail screen. Each
 * test begins with openWith, which must fill the mailbox before the screen opens and loads it. The
 * tests then tap their way from the top mail down and compare the club's money, cards and mail
 * count with what was sent. The last one breaks the server's mail table for a while to see that
 * nothing is lost.
 */
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

using local::MailTitle;
using testing::HasSubstr;

constexpr int kAutoPlayTicket = 102;
constexpr int kBronzeBox = 301;
constexpr int kLetter = 901;
constexpr int kPlayerA = 1013;
constexpr int kExpCardB = 1112;
constexpr int kRareEquipmentA = 2213;

class Mailbox : public ClubJourney {
protected:
    /// Opens a mailbox that holds just these, the last one on top.
    void openWith(const std::vector<local::Mail>& mails) {
        // A new club already has mail, which would upset the counts and the order.
        server().sql("DELETE FROM mail");
        editClub([&](local::Club& club) {
            for (const local::Mail& mail : mails) sendMail(club, mail);
        });
        tap("btnMail");
        waitForReplies();
    }

    static OzmClubManager& club() { return OzmClubManager::inst(); }
};

TEST_F(Mailbox, EveryKindOfAttachmentIsReceived) {
    const int cards = club().m_cMyPlayerList.size();
    const int sp = club().GetSP();
    openWith(
        {{.title = MailTitle::AssociationRelease, .itemId = kLetter, .senderName = "Barn Owls"},
         {.title = MailTitle::Event, .itemId = kBronzeBox},
         {.title = MailTitle::Mission, .itemId = kExpCardB},
         {.title = MailTitle::Tournament, .itemId = kRareEquipmentA},
         {.title = MailTitle::League, .itemId = kPlayerA, .param = 17},
         {.title = MailTitle::FriendGift, .itemId = local::kItemSP, .count = 2500, .senderName = "Ann"}});
    EXPECT_EQ(textOf("lblCount"), "6/80");
    EXPECT_THAT(textOf("mails"), HasSubstr("2,500 SP | - A gift from a friend(Ann)"));
    shot(eOzmPanel::Mail);

    // The list is worked through from the top, so the mails come in reverse of the order above:
    // SP, player, equipment, EXP card, box. The letter is under Notices.
    tap("btnGet");
    EXPECT_EQ(club().GetSP(), sp + 2500);
    for (int reveals = 0; reveals < 2; ++reveals) {
        tap("btnGet");
        tap("lblSkip");
    }
    tap("btnGet");
    // The player and the EXP card both join the player list, while the equipment goes to the
    // cabinet.
    EXPECT_EQ(club().m_cMyPlayerList.size(), cards + 2);
    EXPECT_EQ(club().GetClubCabinetCount(), 1);

    tap("btnGet");
    tap("OzmCtrlPopupEventBox");
    waitFor("lblSkip");
    shot(eCtrl::PopupEventBox3D);
    tap("lblSkip");

    tap("Notices");
    tap("btnGet");
    EXPECT_TRUE(shows("released from Barn Owls"));
    tap("OK");
    waitFor("Nothing here");
    tap("Memos");
    tap("btnClose");
    shot("mail-memos");
}

TEST_F(Mailbox, ReceivingAllLeavesCardsAndWhatDoesNotFit) {
    const int gp = club().GetGP();
    // Fills the ticket stack up to 999 and the player cards up to the club's limit, so that
    // neither a ticket nor a player fits any more.
    give(kAutoPlayTicket, 999 - club().GetInvenCount(kAutoPlayTicket));
    give(kExpCardB, club().GetClubPlayerCardMaxCount() - club().GetClubPlayerCardCount());
    openWith({{.title = MailTitle::Mission, .itemId = local::kItemGP, .count = 5},
              {.title = MailTitle::Mission, .itemId = kAutoPlayTicket},
              {.title = MailTitle::Mission, .itemId = local::kItemGP, .count = 7},
              {.title = MailTitle::League, .itemId = kPlayerA}});

    tap("btnGetAll");
    waitUntil([&] { return canTap("btnGetAll"); });
    // Both GP mails are received, 5 + 7 = 12, although the ticket between them does not fit. The
    // ticket and the player remain.
    EXPECT_EQ(club().GetGP(), gp + 12);
    EXPECT_EQ(textOf("lblCount"), "2/80");

    // The player was sent last and is on top, so this runs into the full card limit.
    tap("btnGet");
    EXPECT_TRUE(shows("no room for more"));
    tap("Cancel");

    // Turns the order round, which puts the ticket on top. Deleting it leaves the player alone in
    // the table.
    tap("Newest first");
    tap("btnDel");
    tap("OK");
    EXPECT_EQ(server().sql("SELECT group_concat(ItemID) FROM mail"), std::to_string(kPlayerA));
}

TEST_F(Mailbox, AServerFaultLeavesTheMailToBeTriedAgain) {
    openWith({{.title = MailTitle::Mission, .itemId = local::kItemGP, .count = 5}});
    // Renaming makes the server's queries on mail fail but keeps the rows, so the same mail is
    // there again once the name is back.
    server().sql("ALTER TABLE mail RENAME TO mislaid");
    tap("btnGetAll");
    // The button has to come back after a failure too, or the player could not try again.
    waitUntil([&] { return canTap("btnGetAll"); });
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));

    server().sql("ALTER TABLE mislaid RENAME TO mail");
    tap("btnGet");
    EXPECT_EQ(textOf("lblCount"), "0/80");
}

}  // namespace
}  // namespace ozm
