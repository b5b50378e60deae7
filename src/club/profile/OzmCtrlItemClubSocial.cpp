/*
 * Shows one facility as idle, running or ready to collect. A running upgrade gets a countdown
 * routine, whose last step asks the server for the club's state.
 */
#include "club/profile/OzmCtrlItemClubSocial.hpp"

#include "foundation/OzmGlobal.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kCapWithoutLevelRow = 100;
/// The server counts whole seconds, so it is asked a little after the countdown's end.
constexpr float kGraceSeconds = 1;

int levelCap() {
    const sDataClubLevel& row = OzmDataManager::inst().GetClubLevel(OzmClubManager::inst().GetClubLevel());
    return row.iLevel == 0 ? kCapWithoutLevelRow : row.iSocialLevelLimit;
}

}  // namespace

std::string OzmCtrlItemClubSocial::proceedsText(int level) {
    return localText("social", "proceeds",
                     OzmGlobal::MakeNumFormat(OzmDataManager::inst().GetSocial(level).iAddmoney));
}

void OzmCtrlItemClubSocial::SetData(int iLevel, int iCool, int iSuccess) {
    const bool canGrow = iLevel < levelCap();
    m_lblLevel->setText(levelText(iLevel) + (canGrow ? "" : "(MAX)"));
    m_lblAddmoney->setText(proceedsText(iLevel));

    const bool isRunning = iCool > 0;
    // With no time left, an `iSuccess` of 1 means an upgrade to collect, and other values mean
    // idle.
    const bool isIdle = !isRunning && iSuccess != 1;
    m_waiting->setActive(isRunning);
    m_btnUpgrade->setActive(isIdle);
    m_btnUpgrade->setEnabled(canGrow);
    // Also shown while the upgrade runs, but disabled until then.
    m_btnUpgradeComplete->setActive(!isIdle);
    m_btnUpgradeComplete->setEnabled(!isRunning);

    // Ends the countdown of an earlier call, which would write to the same label.
    stopAllRoutines();
    // Counted from the record's arrival: a record taken at 120 with 30 seconds left gives 150,
    // however late the page is drawn.
    if (isRunning)
        startRoutine(StartUpgrade(OzmClubManager::inst().m_fLastUpdateTimeClub + static_cast<float>(iCool)));
}

Routine OzmCtrlItemClubSocial::StartUpgrade(float endTime) {
    while (endTime > 0) {
        m_lblUpgradeWaiting->setText(OzmGlobal::MakeRemainTimeFormat(endTime));
        co_await nextFrame();
    }
    co_await seconds(kGraceSeconds);
    OzmWebServer::inst().RequestMyClubState();
}

}  // namespace ozm
