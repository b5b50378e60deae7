#pragma once

#include <string>

#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A popup that is opaque at once. It comes to the front of its layer whenever it is shown.
class OzmCtrlModal : public OzmCtrl {
public:
    OzmCtrlModal();

    /// Shows the popup with a tap blocker, which also lets the back key close it.
    void open();
    /// Hides the popup and releases its blocker.
    void close();
    /// The handler of the frame's close button.
    virtual void OnClickExit() { close(); }

    void onEnable() override;
};

/// A popup that fades in.
class OzmCtrlPopup : public OzmCtrlModal {
public:
    void onEnable() override;
    void fixedUpdate() override;

    /// The server's refusal of what was typed into this popup.
    virtual void ReceiveMessage(const std::string& /*text*/) {}
};

}  // namespace ozm
