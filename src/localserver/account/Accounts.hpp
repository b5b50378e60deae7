#pragma once

#include <string>

namespace ozm::local {

class Club;
struct PlainCall;

inline constexpr std::size_t kMaxAccountLength = 128;

struct Account {
    int id = 0;
    /// 0 until it has founded one.
    int clubId = 0;
};

/// The account that the field "Account" names, if its last log-in came from the caller's address and has not
/// been followed by play yet. Anything else is a bad request.
Account admittedAccount(PlainCall& call);
/// The same test for the owner of a club.
bool isOwnerAdmitted(PlainCall& call, int clubId);

/// Whether the club's account is one of the server's operators.
bool isOperator(Club& club);

}  // namespace ozm::local
