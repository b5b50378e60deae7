#pragma once

#include <string_view>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/ServerLink.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

/// The currency bar: GP, SP and TP, and the match and condition points with the clocks of their recovery.
/// Its numbers roll towards new values.
class OzmCtrlStateBar : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::StateBar;

    OzmCtrlStateBar();

    void UpdateControl() override;
    void update() override;

private:
    struct Currency {
        Handle<Label> lblValue;
        int shown = 0;
    };

    /// A kind of points. The two "Desc" labels repeat the value and the item count in its tip.
    struct Gauge {
        Handle<Label> lblValue, lblMax, lblCount, lblCool, lblDesc1, lblDesc2;
        int shown = 0;
        float secondsLeft = 0;
    };

    Gauge bindGauge(std::string_view name) const;
    void showGauge(Gauge& gauge, const ServerLink::Gauge& state, int secondsLeft);
    Routine roll(Currency* currency, int target);
    Routine roll(Gauge* gauge, int target);
    void countDown(Gauge& gauge);

    Currency m_gp{part("GP/lblValue")};
    Currency m_sp{part("SP/lblValue")};
    Currency m_tp{part("TP/lblValue")};
    Gauge m_matchPoints = bindGauge("MP");
    Gauge m_condition = bindGauge("CP");
    Handle<Label> m_lblCPBouns;
    /// The club whose values are on display. Those of another club appear at once.
    int m_shownClubID = 0;
};

}  // namespace ozm
