#pragma once

namespace ozm {

class ReplyRows;

/// The steps that need no screen: writes to the club copy, follow-up requests and toasts.
void addClubStateReplies(ReplyRows& replies);

}  // namespace ozm
