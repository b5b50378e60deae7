/*
 * Builds the boast line from the kind, the club's name and the details, and sends it as a chat
 * message of type Boast to every channel.
 */
#include "development/Boast.hpp"

#include "foundation/rules/ChatRules.hpp"
#include "platform/base/Format.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {

void boast(std::string_view kind, std::string_view details) {
    constexpr int kNoBadge = 0;
    const std::string& club = OzmClubManager::inst().GetClubName();
    OzmWebServer::inst().RequestSendChat(kEveryChannel, eOzmChatType::Boast, club, "", kNoBadge, "",
                                         formatText("{0},{1},{2}", kind, club, details));
}

}  // namespace ozm
