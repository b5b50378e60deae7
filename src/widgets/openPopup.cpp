/*
 * Finds the popup by its id and passes the value on as a message, logging an error when the popup
 * refuses it.
 */
#include "widgets/openPopup.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

void openPopup(eCtrl id, int value) {
    OzmCtrl* popup = OzmCtrlManager::GetCtrl(id);
    if (popup && !popup->receive("SetPopup", value)) {
        Utils::LogError("Popup", formatText("{0} has no handler for \"SetPopup\"", nameOf(id)));
    }
}

}  // namespace ozm
