/*
 * Maps a server notice to a popup type and a message key, and opens that popup with the text
 * looked up for the key.
 */
#include "server/replies/Notices.hpp"

#include <algorithm>

#include "foundation/OzmDataManager.hpp"
#include "foundation/OzmGlobal.hpp"
#include "platform/base/Format.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

struct Notice {
    eOzmMessage id;
    ePopupType box;
    const char* popupMessage;
};

constexpr Notice kNotices[] = {
    {eOzmMessage::ServerCheck, ePopupType::Maintenance, "maintenance"},
    {eOzmMessage::VersionUpdate, ePopupType::UpdateForce, "updateForce"},
    {eOzmMessage::AccountBlock, ePopupType::Warning, "block"},
    {eOzmMessage::AbnormalConnect, ePopupType::Warning, "abnormal"},
    {eOzmMessage::DuplicateLogin, ePopupType::Warning, "duplicate"},
    {eOzmMessage::AbnormalMessage, ePopupType::Warning, "abnormalMsg"},
};

}  // namespace

void showNotice(eOzmMessage notice) {
    const auto found = std::ranges::find(kNotices, notice, &Notice::id);
    // A message outside the table opens nothing, so adding a notice means adding a row above.
    if (found == std::end(kNotices)) return;

    std::string text = OzmDataManager::GetPopupMessage(found->popupMessage);
    // Only this text has the mail address formatted into it; the others are shown as looked up.
    if (notice == eOzmMessage::AccountBlock) text = formatText(text, OzmGlobal::GetMailAddress());
    // The notice's own number serves as the popup's handle, which keeps the notices apart.
    OzmCtrlManager::ActivePopup(static_cast<int>(notice), nullptr, found->box, text);
}

}  // namespace ozm
