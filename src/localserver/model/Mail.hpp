#pragma once

#include <string>

#include "localserver/core/Calendar.hpp"

namespace ozm::local {

class Club;

inline constexpr int kMailLifetime = 30 * kDay;

/// The keys of the texts in the category "mail".
enum class MailTitle {
    Attendance = 1,
    Review,
    Box,
    Shop,
    VIP,
    Mission,
    Coupon,
    Event,
    Collection,
    Match,
    Arcade,
    NationalMatch,
    League,
    WorldRanking,
    Challenge,
    Tournament,
    Invitation,
    AssociationShop,
    FriendGift = 110,
    AssociationInvitation = 160,
    AssociationRelease,
    AssociationClosure,
    AssociationApplication,
};

/// A mail and the item that it carries, which is granted when the mail is received.
struct Mail {
    MailTitle title{};
    int itemId = 0;
    int count = 1;
    /// For a card: the player that it shows. For association mail: the association or the applicant.
    int param = 0;
    int senderId = 0;
    std::string senderName;
};

/// Puts the mail into the table `mail` and raises the club's mail alarm. Cards and equipment go one to a
/// mail, since each has its own reveal. Computer-run clubs get no mail.
void sendMail(Club& receiver, const Mail& mail);

}  // namespace ozm::local
