// The mailbox, which `sendMail` fills.
#include "localserver/core/Call.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm::local {
namespace {

/// Any others wait until there is room in the list.
constexpr int kMostMailsListed = 80;

// The sort key is the ID times the direction. With IDs 3 and 7, the usual -1 gives -3 and -7, so 7
// is listed first; Reverse gives 3 first.
void mailList(Call& call) {
    const int direction = call.data.flag("Reverse") ? 1 : -1;
    // Expired mail is removed before the list is read, so the remaining time, Expires minus now,
    // is at least 1 in each row sent.
    call.db.run("DELETE FROM mail WHERE ClubID = ? AND Expires <= ?", call.club.id(), call.now);
    call.reply.set(
        call.db.rows<eOzmMSGMail>("SELECT ID, ClubID, SenderName, Title, ItemID, ItemCount, Param, "
                                  "Expires - ? FROM mail WHERE ClubID = ? ORDER BY ID * ? LIMIT ?",
                                  call.now, call.club.id(), direction, kMostMailsListed));
}

void deleteMail(Call& call) {
    call.db.run("DELETE FROM mail WHERE ID = ? AND ClubID = ?", call.data.integer("MailID"), call.club.id());
}

// A mail that is gone, expired or another club's yields no row, and all three get the same
// refusal. Expiry is tested here as well because expired rows stay in the table until the club
// next asks for its list.
void receiveMail(Call& call) {
    call.reply.set(Rows<eOzmMSGReceiveItem>{});  // the game reads this list from a refusal too
    const auto attachment = call.db.first<int, int, int>(
        "SELECT ItemID, ItemCount, Param FROM mail WHERE ID = ? AND ClubID = ? AND Expires > ?",
        call.data.integer("MailID"), call.club.id(), call.now);
    require(attachment.has_value(), Error::ReceiveMail_ExpiryTimeOver);

    const auto [itemId, count, param] = *attachment;
    const Granted granted = grant(call.club, {itemId, count, param});
    // Reads MailID from the same call, so it removes the mail just granted. A repeated request
    // then finds no row and is refused instead of paying twice.
    deleteMail(call);

    call.reply.set(granted.items);
    call.reply.set(call.club.info());
    if (granted.cards.empty()) return;
    call.reply.setParam(1);
    call.reply.set(call.club.rowsOf(call.club.cards()));
}

}  // namespace

void installMailbox(Features& features) {
    features.query(eOzmMessage::MailList, mailList);
    features.query(eOzmMessage::DeleteMail, deleteMail);
    features.action(eOzmMessage::ReceiveMail, receiveMail);
}

}  // namespace ozm::local
