#pragma once

namespace ozm {

class ReplyRows;

void addMatchReplies(ReplyRows& replies);

}  // namespace ozm
