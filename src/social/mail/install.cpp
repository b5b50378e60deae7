/*
 * Registers the mailbox and routes its replies. Receiving and deleting both end in
 * `OnSuccessMail`, whose flag tells them apart, while the club's own data is updated separately.
 */
#include "social/install.hpp"

#include <optional>

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "social/mail/OzmPanelMail.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

void addReplies(ReplyRows& replies) {
    using enum eOzmMessage;
    replies.onSuccess(MailList).toShown(&OzmPanelMail::SetList);
    // Failures must arrive too, because this call frees the screen for the next mail.
    replies.onAnyResult(DeleteMail).toShown([](OzmPanelMail& screen, const Reply& reply) {
        screen.OnSuccessMail(reply.code(), false, {});
    });
    // A reply without items becomes an empty list, for which the screen presents nothing.
    replies.onAnyResult(ReceiveMail)
        .toShown([](OzmPanelMail& screen, const Reply& reply, const std::optional<CReceiveItemList>& items) {
            screen.OnSuccessMail(reply.code(), true, items.value_or(CReceiveItemList()));
        });
    // Unanswered, the screen would ignore every further tap on a mail.
    replies.onServerFault(ReceiveMail, DeleteMail).toShown([](OzmPanelMail& screen, const Reply& reply) {
        screen.OnSuccessMail(reply.code(), false, {});
    });
    replies.onSuccess(ReceiveMail)
        .run([](const Reply& reply, const CClubInfo& club, const std::optional<CPlayerList>& cards) {
            OzmClubManager::inst().ReplaceMyClub(club);
            // The player list is replaced only if the reply's parameter is 1 and a list came
            // along. Otherwise the present one stays.
            if (reply.param() == 1 && cards) OzmClubManager::inst().ReplaceMyPlayerList(*cards);
        });
}

}  // namespace

void installMailbox() {
    Layouts::current().registerClasses<OzmCtrlItemMail>();
    OzmPanelManager::inst().add<OzmPanelMail>("social/mail");
    addReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
