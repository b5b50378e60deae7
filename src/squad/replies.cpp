/*
 * Routes the server's answer to a squad save to the card manager, with an error toast on failure.
 */
#include "squad/replies.hpp"

#include "server/replies/ReplyRows.hpp"
#include "squad/card/OzmCardManager.hpp"

namespace ozm {

void addSquadReplies(ReplyRows& replies) {
    replies.onSuccess(eOzmMessage::SaveSquad).to(&OzmCardManager::OnSaveAccepted);
    replies.onFailure(eOzmMessage::SaveSquad).errorToast().to(&OzmCardManager::OnSaveRefused);
}

}  // namespace ozm
