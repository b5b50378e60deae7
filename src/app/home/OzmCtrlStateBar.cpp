/*
 * Shows the club's currencies and points and lets each number run to its new value. UpdateControl
 * restarts one routine for each number, while update counts the recovery clocks down and asks the
 * server for the club's state when one runs out. The shown fields outlive the routines, so a
 * restart goes on from the number on display. Some labels lie in the tip popup, which is therefore
 * looked up as early as construction.
 */
#include "app/home/OzmCtrlStateBar.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "ui/popups/OzmCtrlPopupTip.hpp"

namespace ozm {
namespace {

constexpr float kCurrencyStepSeconds = 0.03f;
/// A currency covers this share of the remaining way with each step.
constexpr int kCurrencyStepDivisor = 10;
constexpr float kGaugeDelaySeconds = 0.02f;
constexpr int kSecondsPerMinute = 60;

Part partOfTips(const std::string& name) {
    return {OzmCtrlManager::GetCtrl<OzmCtrlPopupTip>().object(), name};
}

}  // namespace

OzmCtrlStateBar::OzmCtrlStateBar() : m_lblCPBouns(partOfTips("lblCPBouns").as<Label>()) {}

OzmCtrlStateBar::Gauge OzmCtrlStateBar::bindGauge(std::string_view name) const {
    const auto own = [&](std::string_view label) { return part(formatText("{0}/{1}", name, label)); };
    return {.lblValue = own("lblValue"),
            .lblMax = own("lblMax"),
            .lblCount = own("lblCount"),
            .lblCool = own("lblCool"),
            .lblDesc1 = partOfTips(formatText("lbl{0}Desc1", name)),
            .lblDesc2 = partOfTips(formatText("lbl{0}Desc2", name))};
}

void OzmCtrlStateBar::UpdateControl() {
    const OzmClubManager& club = OzmClubManager::inst();
    const ServerLink& link = scene().service<ServerLink>();
    // The exchange stores the new ID and gives back the old one, so this block runs once for each
    // change of club.
    if (std::exchange(m_shownClubID, club.GetMyClubID()) != club.GetMyClubID()) {
        m_gp.shown = club.GetGP();
        m_sp.shown = club.GetSP();
        m_tp.shown = club.GetTP();
        m_matchPoints.shown = club.GetClubMatchPoint();
        m_condition.shown = club.GetClubConditionPoint();
    }

    // Without this, an earlier roll and the new one would pull the same number towards different
    // targets.
    stopAllRoutines();
    startRoutine(roll(&m_gp, club.GetGP()));
    startRoutine(roll(&m_sp, club.GetSP()));
    startRoutine(roll(&m_tp, club.GetTP()));
    showGauge(m_matchPoints, link.matchPoints(), club.GetClubMatchPointCool());
    showGauge(m_condition, link.conditionPoints(), club.GetClubConditionPointCool());

    const int modifier = OzmGlobal::CalcConditionPenalty(club.GetClubConditionPoint());
    m_lblCPBouns->setText(
        formatText("{0} {1}{2}%", localText("label", "ability"), modifier > 0 ? "+" : "", modifier));
}

void OzmCtrlStateBar::showGauge(Gauge& gauge, const ServerLink::Gauge& state, int secondsLeft) {
    startRoutine(roll(&gauge, state.points));
    gauge.lblMax->setText(formatText("/{0}", state.maximum));
    gauge.lblCount->setText(formatText("x{0}", state.recoveryItems));
    gauge.lblDesc2->setText(gauge.lblCount->text());
    gauge.secondsLeft = static_cast<float>(secondsLeft);
    gauge.lblCool->setActive(secondsLeft != 0);
}

Routine OzmCtrlStateBar::roll(Currency* currency, int target) {
    int& shown = currency->shown;
    currency->lblValue->setText(OzmGlobal::MakeNumFormat(shown));
    while (shown != target) {
        co_await seconds(kCurrencyStepSeconds);
        // From 0 to 1000 the steps are 100, 90, 81 and so on. The minimum of 1 is needed below a
        // distance of 10, where the division gives 0 and the loop would not end.
        const int step = std::max(1, std::abs(target - shown) / kCurrencyStepDivisor);
        shown += target > shown ? step : -step;
        currency->lblValue->setText(OzmGlobal::MakeNumFormat(shown));
    }
}

Routine OzmCtrlStateBar::roll(Gauge* gauge, int target) {
    const auto show = [gauge] {
        gauge->lblValue->setText(OzmGlobal::MakeNumFormat(gauge->shown));
        gauge->lblDesc1->setText(gauge->lblValue->text());
    };
    show();
    co_await seconds(kGaugeDelaySeconds);
    while (gauge->shown != target) {
        // One point each frame, so 3 to 10 takes seven steps.
        gauge->shown += target > gauge->shown ? 1 : -1;
        show();
        co_await nextFrame();
    }
}

void OzmCtrlStateBar::update() {
    OzmCtrl::update();
    countDown(m_matchPoints);
    countDown(m_condition);
}

void OzmCtrlStateBar::countDown(Gauge& gauge) {
    // Zero means that no clock runs, which also keeps the request below from being sent again in
    // each frame.
    if (gauge.secondsLeft == 0) return;
    // Held at exactly 0, on which the tests for equality rely.
    gauge.secondsLeft = std::max(0.0f, gauge.secondsLeft - scene().deltaTime());
    // 125.9 seconds are shown as 2:05.
    const int whole = static_cast<int>(gauge.secondsLeft);
    gauge.lblCool->setText(formatText("{0}:{1:D2}", whole / kSecondsPerMinute, whole % kSecondsPerMinute));
    if (gauge.secondsLeft == 0) OzmWebServer::inst().RequestMyClubState();
}

}  // namespace ozm
