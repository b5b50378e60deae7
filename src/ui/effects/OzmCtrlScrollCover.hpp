#pragma once

#include "platform/toolkit/widgets/ScrollView.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// Flashes the top or the bottom edge of a list when the player scrolls against it.
class OzmCtrlScrollCover : public OzmCtrl {
public:
    void update() override;

private:
    Handle<ScrollView> m_scroll = part("scroll");
    Handle<Widget> m_sprCoverUpper = part("sprCoverUpper");
    Handle<Widget> m_sprCoverLower = part("sprCoverLower");
    bool m_wasUnderWay = false;
};

}  // namespace ozm
