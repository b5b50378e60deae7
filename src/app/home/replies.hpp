#pragma once

namespace ozm {

class ReplyRows;

void addHomeReplies(ReplyRows& replies);

}  // namespace ozm
