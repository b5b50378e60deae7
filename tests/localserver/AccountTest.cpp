/*
 * Sends account requests to a running server: logging in, founding a club, linking, deleting and
 * collecting attendance. `visitor` starts without a club and names the account in its requests,
 * while `player` already leads Testers under the guest account "device of Testers". Tests compare
 * a reply with an error code or read its columns, and turn to SQL for what replies leave out.
 * Requests change the server's state as they go, so their order within a test matters.
 */
#include <set>

#include "localserver/ServerTest.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;

struct AccountTest : ServerTest {
    // The same fields serve guest, password and Google logins and the making of an account; `how`
    // alone tells them apart.
    Received logIn(eOzmMessage how, const std::string& account, const std::string& password = "") {
        return visitor.plain(how, {{"Account", account}, {"Password", password}, {"NetworkCountry", "br"}});
    }

    Received create(const std::string& account, const std::string& name, int deck = 1) {
        return visitor.plain(CreateClub, {{"Account", account}, {"ClubName", name}, {"DeckSet", deck}});
    }

    Received link(const std::string& google, const std::string& guest) {
        return visitor.plain(GuestChangeGoogleLogin, {{"GoogleAccount", google}, {"GuestAccount", guest}});
    }

    WireClient visitor{server.port()};
};

TEST_F(AccountTest, EachDeckFoundsAClubWithALegalSquad) {
    for (const int deck : {1, 2, 3}) {
        const std::string name = "Deck " + std::to_string(deck);
        // Club ID 0 means that the account has no club yet.
        EXPECT_EQ(logIn(GuestLogin, name).integer(eOzmMSGLogin::ClubID), 0);
        // The new ID has to be in `visitor` before fetchClub, which asks for that club.
        visitor.clubId = create(name, name, deck).integer(eOzmMSGCreateClub::ClubID);
        const Received club = visitor.fetchClub();

        // Sets drop duplicates, so the sizes also prove that places differ: 18 squad cards with
        // two in one slot would leave 17.
        std::set<int> slots, starters;
        for (const auto& card : club.rows<eOzmMSGPlayer>()) {
            const auto slot = card[eOzmMSGPlayer::Formation].as<eOzmFormation>();
            if (isInSquad(slot)) slots.insert(toInt(slot));
            if (isStarter(slot)) starters.insert(card[eOzmMSGPlayer::ID].integer());
        }
        EXPECT_EQ(slots.size(), 18u);
        EXPECT_EQ(starters.size(), 11u);
        // The role columns follow Captain in the order of eOzmRolePos, so role 0 reads Captain
        // itself. Each holder must be among the eleven.
        for (int role = 0; role < toInt(eOzmRolePos::Num); ++role) {
            EXPECT_TRUE(starters.contains(club.integer(columnAfter(ClubColumn::Captain, role))));
        }
        EXPECT_GT(club.integer(ClubColumn::PlayerCardCount), 18);
        EXPECT_GT(club.integer(ClubColumn::SP), 0);
        // The country went in as "br" at login and is kept in capitals.
        EXPECT_EQ(club.text(ClubColumn::Nation), "BR");
        EXPECT_EQ(visitor.loginKey.size(), 64u);
        EXPECT_EQ(visitor.send(MyClubAlarm).integer(Alarm::Tutorial), 1);
    }
}

TEST_F(AccountTest, NamesAreCheckedAndARepeatedCreationFoundsOneClub) {
    logIn(GuestLogin, "phone");
    // The param is 0 for a free name and 1 for a taken one. Case is ignored, so "tESTERS" collides
    // with Testers.
    EXPECT_EQ(visitor.plain(DuplicateClubName, {{"ClubName", "Newcomers"}}).param, 0);
    EXPECT_EQ(visitor.plain(DuplicateClubName, {{"ClubName", "tESTERS"}}).param, 1);
    EXPECT_EQ(create("phone", "tESTERS"), Error::CreateClub_AlreadyExist);
    // In turn: empty, a leading space, 21 characters, a colour tag, a letter outside ASCII, a byte
    // that UTF-8 does not allow, and a line break.
    for (const char* name :
         {"", " Lead", "A name of twenty one.", "[FF0000]Red", "Caf\xC3\xA9", "\xFF", "A\nB"}) {
        EXPECT_EQ(create("phone", name), kBadRequest) << name;
    }
    EXPECT_EQ(create("phone", "Newcomers", 4), kBadRequest);

    // The quote must be kept as plain text. Repeating the request with the same name returns the
    // same ID, so a client may resend it; another name is refused because the account has its
    // club.
    const int id = create("phone", "x'; DROP TABLE club").integer(eOzmMSGCreateClub::ClubID);
    EXPECT_EQ(create("phone", "x'; DROP TABLE club").integer(eOzmMSGCreateClub::ClubID), id);
    EXPECT_EQ(create("phone", "Second"), Error::CreateClub_AlreadyExist);
}

TEST_F(AccountTest, APasswordIsCheckedAndNoSecretIsStored) {
    EXPECT_EQ(logIn(Login, "ada", "hunter2"), Error::Login_IsNotExistAccount);
    EXPECT_EQ(logIn(NewAccount, "ada", "hunter2"), kOk);
    EXPECT_EQ(logIn(NewAccount, "ada", "other"), Error::NewAccount_AlreadyExist);
    EXPECT_EQ(logIn(Login, "ada", "other"), Error::Login_WrongPassword);
    EXPECT_EQ(logIn(Login, "ada", "hunter2"), kOk);
    // A name made with a password cannot be opened by a guest login, which carries none.
    EXPECT_EQ(logIn(GuestLogin, "ada"), kBadRequest);

    // group_concat joins the rows into one string, so a single search covers them together.
    // "Testers" is part of the account name "device of Testers" and would show up if names were
    // stored as written.
    const std::string stored =
        server.sql("SELECT group_concat(NameFingerprint || PasswordHash) FROM account") +
        server.sql("SELECT group_concat(KeyFingerprint) FROM login");
    for (const std::string& secret : {std::string("hunter2"), std::string("Testers"), player.loginKey}) {
        EXPECT_THAT(stored, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(AccountTest, ABareIdOrNameOpensNothing) {
    // No login for this account came first, so it cannot found a club.
    EXPECT_EQ(create("stranger", "Squatters"), kBadRequest);
    EXPECT_EQ(visitor.plain(MyClubTotalData, {{"ClubID", 1}}), kBadRequest);

    // Shows that the club answers its own client, so the refusal after it is down to what
    // `visitor` sends.
    ASSERT_EQ(player.send(MyClubInfo), kOk);
    EXPECT_EQ(visitor.plain(MyClubTotalData, {{"ClubID", player.clubId}}), kBadRequest);

    logIn(GuestLogin, "device of Testers");
    // Even right after a login to the account, the club ID is not enough once the stored address
    // is a different one.
    server.sql("UPDATE account SET Address = '127.0.0.2'");
    EXPECT_EQ(visitor.plain(MyClubTotalData, {{"ClubID", player.clubId}}), kBadRequest);
}

TEST_F(AccountTest, ASecondLoginPutsTheFirstOut) {
    WireClient again = join("Testers");
    EXPECT_EQ(again.clubId, player.clubId);
    // The older client learns of it from the message type of the reply, not from an error code.
    EXPECT_EQ(player.send(MyClubInfo).message, DuplicateLogin);
    EXPECT_EQ(again.send(MyClubInfo), kOk);
}

TEST_F(AccountTest, LinkingMovesTheGuestsClubButNeverReplacesOne) {
    // The second round repeats a link that is already made and must get the same answer.
    for (int sent = 0; sent < 2; ++sent) {
        EXPECT_EQ(link("g1", "device of Testers").integer(eOzmMSGLogin::ClubID), player.clubId);
    }
    EXPECT_EQ(logIn(GoogleLogin, "g1").integer(eOzmMSGLogin::ClubID), player.clubId);

    const int other = join("Others").clubId;
    // g1 holds a club by now, so the link is refused and the guest account keeps its own.
    EXPECT_EQ(link("g1", "device of Others"), Error::GuestChangeGoogleLogin_AlreadyExistClub);
    EXPECT_EQ(logIn(GuestLogin, "device of Others").integer(eOzmMSGLogin::ClubID), other);
}

TEST_F(AccountTest, DeletingTheAccountRemovesTheClub) {
    withClub([](Club& club) { club.set(ClubColumn::AssociationID, 7); });
    EXPECT_EQ(player.send(DeleteAccount), Error::DeleteAccount_AlreadyJoinOtherAssociation);
    withClub([](Club& club) { club.set(ClubColumn::AssociationID, 0); });

    EXPECT_EQ(player.send(DeleteAccount), kOk);
    // A repeated deletion still succeeds, although other requests from this client are turned away
    // from here on.
    EXPECT_EQ(player.send(DeleteAccount), kOk);
    EXPECT_EQ(player.send(MyClubInfo).message, AbnormalConnect);
    EXPECT_EQ(server.sql("SELECT count(*) FROM card WHERE ClubID = " + std::to_string(player.clubId)), "0");
    EXPECT_EQ(logIn(GuestLogin, "device of Testers").integer(eOzmMSGLogin::ClubID), 0);
}

TEST_F(AccountTest, AttendancePaysEveryDayOfTheTableAndThenStartsOver) {
    EXPECT_EQ(player.fetchClub().integer(eOzmMSGDaily::DailyReward), 1)
        << "the first reply may have been lost";
    // The reward flag survives a repeated fetch and drops to 0 only after these further requests.
    // One mail in total shows that the day was paid once.
    player.send(MyClubInfo);
    logIn(GuestLogin, "device of Testers");
    EXPECT_EQ(player.fetchClub().integer(eOzmMSGDaily::DailyReward), 0);
    const auto attendanceMails = [&] {
        return std::stoi(server.sql("SELECT count(*) FROM mail WHERE Title = 1"));
    };
    EXPECT_EQ(attendanceMails(), 1);

    const int days = withClub([](Club& club) { return std::ssize(club.world().tables.GetDailyList()); });
    // Runs one day past the table to see the count wrap: with a table of 7 days, day 8 would show
    // 1 again.
    for (int day = 2; day <= days + 1; ++day) {
        server.skip(kDay);
        // Has to come before the join below, which replaces `player` and its key.
        EXPECT_EQ(player.send(InventoryItemList, {{"InventoryItemID", 0}}), kOk)
            << "yesterday's key still works";
        const int mailsBefore = attendanceMails();
        player = join("Testers");
        EXPECT_EQ(player.dailyCount, day > days ? 1 : day);
        EXPECT_GT(attendanceMails(), mailsBefore) << "day " << day << " pays";
    }
}

// A stored count past the end of the table goes back to 1 instead of on to 31.
TEST_F(AccountTest, AnAttendanceCountBeyondTheCalendarStartsOver) {
    server.sql("UPDATE attendance SET DailyCount = 30");
    server.skip(kDay);
    player = join("Testers");
    EXPECT_EQ(player.dailyCount, 1);
}

}  // namespace
}  // namespace ozm::local
