/*
 * Declares a control that copies the club's name, level and emblem into its parts whenever it is
 * updated, keeping no values itself.
 */
#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// The club's emblem, name and level.
class OzmCtrlLevel : public OzmCtrl {
public:
    void SetControl();
    void UpdateControl() override { SetControl(); }

private:
    Handle<Label> m_lblID = part("lblID");
    Handle<Label> m_lblLv = part("lblLv");
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
};

}  // namespace ozm
