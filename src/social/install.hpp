#pragma once

namespace ozm {

/// Each registers one feature's screens, popups and reply rows.
void installAssociation();
void installChat();
void installFriends();
void installMailbox();
void installMemos();

}  // namespace ozm
