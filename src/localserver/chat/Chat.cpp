// The chat's lines: who may post which kind, and who gets to read it.

#include "foundation/rules/ChatRules.hpp"
#include "foundation/rules/Constants.hpp"
#include "foundation/rules/Enums.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "localserver/account/Accounts.hpp"
#include "localserver/core/Call.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

// A line with a receiver or an association is theirs alone. The game steps back from the newest id to
// fetch the history, but never below 1, so the ids begin well above that.
constexpr const char* kTables = R"(
    CREATE TABLE chat (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Channel INT NOT NULL, Type INT NOT NULL,
        SenderID INT NOT NULL DEFAULT 0, SenderName TEXT NOT NULL DEFAULT '',
        SenderNation TEXT NOT NULL DEFAULT '', SenderBadge INT NOT NULL DEFAULT 0,
        ReceiverID INT NOT NULL, ReceiverName TEXT NOT NULL DEFAULT '',
        AssociationID INT NOT NULL DEFAULT 0, AssociationName TEXT NOT NULL DEFAULT '',
        Text TEXT NOT NULL);
    INSERT INTO sqlite_sequence VALUES ('chat', 100);
    CREATE TABLE chat_ban (ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, Until INT NOT NULL);
)";

// Counted in IDs, not in rows, so fewer lines may remain where notices were deleted.
constexpr int kLinesKept = 2000;
// 11 characters, added to the length limit so that a coloured line can hold as much text as a
// plain one.
constexpr std::size_t kColorTagsLength = std::string_view("[RRGGBB][-]").size();
constexpr int kLongestBanHours = 365 * 24;
/// The reply's param that tells the game to enter the channel rather than to show the lines.
constexpr int kChannelEntered = 1;

constexpr const char* kWelcome[] = {"Tap a club's name in the chat to see its profile.",
                                    "Great signings and upgrades are announced here.",
                                    "Clubs of level 3 and above can join the conversation."};

int newestLine(Database& db) {
    // The sequence keeps the highest ID ever given out, even after its line is deleted, and gives
    // 100 while the chat is still empty. MAX(ID) would fall back or be NULL in those cases.
    return db.value("SELECT seq FROM sqlite_sequence WHERE name = 'chat'");
}

void forgetOldLines(Database& db) {
    // With 2150 as the newest ID, lines up to 150 go and 151 to 2150 stay. Below 2000 the bound is
    // negative and nothing is deleted.
    db.run("DELETE FROM chat WHERE ID <= ?", newestLine(db) - kLinesKept);
}

/// The game enters no empty channel, and stays in the first until it has shown a line. So whoever enters
/// finds the server's own notices as the newest lines, however quiet the channel or long the block list.
void welcome(Call& call, int channel) {
    // The notices from the last entry go first, so a club has one set at most, in the channel it
    // entered last.
    call.db.run("DELETE FROM chat WHERE Type = ? AND ReceiverID = ?", eOzmChatType::SystemNotice,
                call.club.id());
    for (const char* text : kWelcome) {
        call.db.run("INSERT INTO chat (Channel, Type, ReceiverID, Text) VALUES (?, ?, ?, ?)", channel,
                    eOzmChatType::SystemNotice, call.club.id(), text);
    }
}

void list(Call& call) {
    const int channel = call.data.integer("ChannelID");
    int previous = call.data.integer("PrevChatID");
    require(channel >= 1 && channel <= kChatChannels, Error::ChatList_ChannelIsNotExistChat);
    // An ID that has not been given out yet is refused, as it would hide the lines up to it.
    require(previous <= newestLine(call.db), Error::ChatList_IsNotExistChat);
    if (previous == 0) {
        // Taken before welcome adds its notices, so that they count as new. If the newest ID is
        // 140, the three notices get 141 to 143 and the query below finds them after 140. In the
        // other order the reply would be empty.
        previous = newestLine(call.db);
        welcome(call, channel);
        call.reply.setParam(kChannelEntered);
    }

    // Other features fill in this row, among them the reputation code, whose announceChange sets
    // UpdateMannerPoint here.
    call.reply.set(call.world.features.filledIn(call.club, Row<eOzmMSGChatInfo>()));
    // A whisper is found by its receiver and its sender, an association's line by the members'
    // clubs, and a line with 0 in both columns by everyone in the channel. The oldest come first,
    // so the limit cuts off the newest, and a poll from the last ID received continues without a
    // gap.
    call.reply.set(call.db.rows<eOzmMSGChat>(
        "SELECT * FROM chat WHERE ID > ?1 AND Channel IN (?2, ?3) AND AssociationID IN (0, ?4)"
        " AND (ReceiverID IN (0, ?5) OR SenderID = ?5) ORDER BY ID LIMIT ?6",
        previous, kEveryChannel, channel, call.club.get(ClubColumn::AssociationID), call.club.id(),
        OzmGlobal::chattingLineMax));
}

/// An operator's ban, or the wait of a club that has no manner points left.
int secondsSilenced(Call& call) {
    const Time bannedUntil =
        call.db.value<Time>("SELECT Until FROM chat_ban WHERE ClubID = ?", call.club.id());
    const bool hasManners = call.club.get(ClubColumn::MannerPoint) > 0;
    // The longer wait counts: with 40 seconds of ban and 90 of cooldown left the result is 90. The
    // cooldown matters only at 0 points, although it also runs while a club is recovering from a
    // higher count.
    return std::max(secondsUntil(bannedUntil, call.now),
                    hasManners ? 0 : call.club.secondsLeft(ClubColumn::MannerPointCool));
}

bool mayPost(Club& club, eOzmChatType type, const std::string& text) {
    const bool mayTalk = club.level() >= OzmGlobal::limitLvWorldChatting;
    // The level limit covers talk only. Notices need an operator instead, and a boast has to name
    // the club that posts it, so no club can boast for another. Types without a case, such as
    // SystemNotice, cannot be posted by a request.
    switch (type) {
        case eOzmChatType::Normal:
        case eOzmChatType::Whisper: return mayTalk;
        case eOzmChatType::Association: return mayTalk && club.get(ClubColumn::AssociationID) != 0;
        case eOzmChatType::Notice: return isOperator(club);
        case eOzmChatType::Boast: return BoastCode::parse(text).value_or(BoastCode()).club == club.name();
        default: return false;
    }
}

int badgesOf(Club& club) {
    Row<eOzmMSGLastSeasonRankInfo> ranks;
    // The features need the club's ID in the row to look up its ranks. The count is stored with
    // the line, so older lines keep the badges of their time.
    ranks[eOzmMSGLastSeasonRankInfo::ClubID] = club.id();
    ranks = club.world().features.filledIn(club, std::move(ranks));
    return countBadges([&](eOzmMSGLastSeasonRankInfo column) { return ranks[column].integer(); });
}

void addressToClub(Call& call, int line) {
    const auto receiver = call.db.first<int, std::string>("SELECT ID, Name FROM club WHERE Name = ?",
                                                          call.data.text("ReceiveUserName", kMaxChatLength));
    require(receiver.has_value(), Error::SendChat_IsNotExistWhisperClub);
    // The name is stored as the club table spells it, and the line keeps it if the club is renamed
    // later.
    const auto& [id, name] = *receiver;
    call.db.run("UPDATE chat SET ReceiverID = ?, ReceiverName = ? WHERE ID = ?", id, name, line);
}

void addressToAssociation(Call& call, int line) {
    const auto club = call.club.info();
    call.db.run("UPDATE chat SET AssociationID = ?, AssociationName = ? WHERE ID = ?",
                club[ClubColumn::AssociationID], club[ClubColumn::AssociationName], line);
}

void send(Call& call) {
    const auto type = call.data.choice("ChatType", eOzmChatType::Normal, eOzmChatType::Boast);
    const std::string text = call.data.text("ChatMsg", kMaxChatLength + kColorTagsLength);
    // A chat line is a single line, so a line break is refused as well as what the text check
    // finds.
    require(OzmGlobal::checkFreeText(text) == TextFault::None && text.find('\n') == text.npos);
    require(mayPost(call.club, type, text));
    const int silence = secondsSilenced(call);
    // Set before the check, because a silenced club's request ends there and the seconds have to
    // be in the reply by then.
    call.reply.setParam(silence);
    require(silence == 0, Error::SendChat_ChatBlock);

    // Only normal talk belongs to one channel. The other types go to all of them, and the receiver
    // or association narrows down who reads them.
    const int channel =
        type == eOzmChatType::Normal ? call.data.integer("ChannelID", 1, kChatChannels) : kEveryChannel;
    // The line starts out addressed to nobody, which means public, and the calls below narrow it.
    // An unknown whisper receiver is refused only after this insert, which relies on a refused
    // request leaving no changes behind. A boast is stored unmasked, since masking could break the
    // code that BoastCode parses.
    const int line = call.db.insert(
        "INSERT INTO chat (Channel, Type, SenderID, SenderName, SenderNation, SenderBadge, ReceiverID, Text)"
        " VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
        channel, type, call.club.id(), call.club.name(), call.club.text(ClubColumn::Nation),
        badgesOf(call.club),
        type == eOzmChatType::Boast ? text : OzmGlobal::maskFilteredWords(call.tables, text));
    if (type == eOzmChatType::Whisper) addressToClub(call, line);
    if (type == eOzmChatType::Association) addressToAssociation(call, line);
    forgetOldLines(call.db);
}

void ban(Call& call) {
    require(isOperator(call.club));
    const Club target = call.world.club(call.data.integer("ChatBlockClubID"));
    const int hours = call.data.integer("ChatBlockTime", 0, kLongestBanHours);
    // A club has one row, so a new ban replaces the old one even if it is shorter. With 0 hours it
    // ends at once, which lifts a ban.
    call.db.run("REPLACE INTO chat_ban VALUES (?, ?)", target.id(), call.now + hours * kHour);
}

}  // namespace

void installChat(Features& features) {
    features.schema("chat", {kTables});
    features.query(eOzmMessage::ChatList, list);
    features.repeatableAction(eOzmMessage::SendChat, send);
    features.action(eOzmMessage::ChatBlock, ban);
}

}  // namespace ozm::local
