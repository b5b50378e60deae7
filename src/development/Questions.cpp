/*
 * Puts questions and warnings to the player in popups; none of these functions waits for an
 * answer, which goes to the receiver under the popup's handle.
 */
#include "development/Questions.hpp"

#include "server/OzmClubManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {

bool canPaySP(int price) {
    // A balance equal to the price is enough: 300 pays for 300.
    if (OzmClubManager::inst().GetSP() >= price) return true;
    OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughSP, nullptr, ePopupType::Confirm,
                                localText("popupMsg", "notEnoughSP"));
    return false;
}

void askToContinue(SceneObject& receiver, std::string_view caution) {
    std::string content = localText("popupMsg", "continue");
    // An empty caution leaves the bare question, with no leading space.
    if (!caution.empty()) content = formatText("{0} {1}", localText("popupMsg", caution), content);
    OzmCtrlManager::ActivePopup(kContinueHandle, &receiver, ePopupType::Confirm, content);
}

void warn(SceneObject& receiver, std::string_view caution) {
    constexpr int kWarningHandle = 5;
    OzmCtrlManager::ActivePopup(kWarningHandle, &receiver, ePopupType::Warning,
                                localText("popupMsg", caution));
}

}  // namespace ozm
