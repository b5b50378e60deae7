// Short private texts between clubs. Only its addressee sees or deletes a memo.

#include "foundation/rules/MemoRules.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "localserver/core/Call.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

// Stores memos in one table and serves listing, reading, deleting and sending them. Reading and
// deleting match the caller's club along with the memo's ID, so another club's memo counts as not
// found. Sending checks the receiver's inbox first, then stores the masked text and raises an
// alarm.
constexpr int kMostMemos = 100;
/// So that one club cannot fill another's inbox.
constexpr int kMostMemosFromOneClub = 20;

// AUTOINCREMENT never hands out an ID twice, so an outdated ID cannot hit a newer memo. SenderName
// is a copy taken when the memo is sent.
constexpr const char* kTables = R"(
    CREATE TABLE memo (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        SenderID INT NOT NULL, SenderName TEXT NOT NULL, Sent TEXT NOT NULL, Text TEXT NOT NULL);
    CREATE INDEX memo_of_club ON memo (ClubID);
)";

void list(Call& call) {
    call.reply.set(call.db.rows<eOzmMSGMemo>(
        "SELECT ID, SenderID, SenderName, Sent FROM memo WHERE ClubID = ? ORDER BY ID DESC", call.club.id()));
}

void read(Call& call) {
    const auto found = call.db.rows<eOzmMSGMemoDetail>(
        "SELECT ID, SenderID, SenderName, Text FROM memo WHERE ID = ? AND ClubID = ?",
        call.data.integer("MemoID"), call.club.id());
    require(!found.empty());
    call.reply.set(found.front());
}

void remove(Call& call) {
    // Exactly one deleted row proves that the memo existed and was the caller's.
    require(call.db.run("DELETE FROM memo WHERE ID = ? AND ClubID = ?", call.data.integer("MemoID"),
                        call.club.id()) == 1);
}

void send(Call& call) {
    const std::string text = call.data.text("Text", kMaxMemoLength);
    Club receiver = call.world.club(call.db.value("SELECT ID FROM club WHERE Name = ?",
                                                  call.data.text("ReceiveClubName", kMaxClubNameLength)));
    const auto [held, fromSender] = *call.db.first<int, int>(
        "SELECT count(*), sum(SenderID = ?) FROM memo WHERE ClubID = ?", call.club.id(), receiver.id());
    // Both limits are tested before the insert: 99 held memos leave room for one more, 100 do not.
    require(!text.empty() && held < kMostMemos && fromSender < kMostMemosFromOneClub);
    // Memos to computer-run clubs succeed but are not stored, since nobody would read them.
    if (receiver.isComputer()) return;

    call.db.run("INSERT INTO memo (ClubID, SenderID, SenderName, Sent, Text) VALUES (?, ?, ?, ?, ?)",
                receiver.id(), call.club.id(), call.club.name(), Calendar::dateAndTimeText(call.now),
                OzmGlobal::maskFilteredWords(call.tables, text));
    receiver.raise(Alarm::Memo);
}

}  // namespace

void installMemos(Features& features) {
    features.schema("memos", {kTables});
    features.query(eOzmMessage::MemoList, list);
    features.query(eOzmMessage::ReadMemo, read);
    features.action(eOzmMessage::DeleteMemo, remove);
    features.action(eOzmMessage::SendMemo, send);
}

}  // namespace ozm::local
