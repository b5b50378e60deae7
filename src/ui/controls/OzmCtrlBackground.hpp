#pragma once

#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The ground behind every screen but the log-in and the live match.
class OzmCtrlBackground : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::Background;

    void SetColor(Color tint) { m_BG->setColor(tint); }

private:
    Handle<Sprite> m_BG = part("sprGround");
};

}  // namespace ozm
