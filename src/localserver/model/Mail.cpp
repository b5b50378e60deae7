/*
 * Stores a mail as one or more rows of the table `mail`, all with the same expiry, then raises the
 * alarm once.
 */
#include "localserver/model/Mail.hpp"

#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"
#include "localserver/model/Rewards.hpp"

namespace ozm::local {

void sendMail(Club& receiver, const Mail& mail) {
    if (receiver.isComputer()) return;
    World& world = receiver.world();

    // Three cards become three rows with ItemCount 1, while three of a stackable item become one
    // row with ItemCount 3.
    const bool oneEach = takesASlot(world.tables.GetItem(mail.itemId));
    for (int copies = oneEach ? mail.count : 1; copies > 0; --copies) {
        world.db.run(
            "INSERT INTO mail (ClubID, SenderID, SenderName, Title, ItemID, ItemCount, Param, Expires) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            receiver.id(), mail.senderId, mail.senderName, mail.title, mail.itemId, oneEach ? 1 : mail.count,
            mail.param, world.now + kMailLifetime);
    }
    receiver.raise(Alarm::Mail);
}

}  // namespace ozm::local
