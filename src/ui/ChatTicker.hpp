#pragma once

#include <string>

#include "platform/base/Color.hpp"

namespace ozm {

/// What the control manager asks of the control in the slot `eCtrl::Chat`, which derives from this too.
class ChatTicker {
public:
    virtual void AddChatListCtrl(const std::string& line, Color color) = 0;
    virtual void IncreseChatTimer() = 0;
    virtual void ResetChatTimer() = 0;

protected:
    ~ChatTicker() = default;
};

}  // namespace ozm
