#pragma once

namespace ozm {

class ReplyRows;

void addSquadReplies(ReplyRows& replies);

}  // namespace ozm
