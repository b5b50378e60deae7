/*
 * Shows one received item after a short opening effect, with the background music off while the
 * popup is enabled. SetPopup fills in the reward and starts the routine, which reveals the content
 * and finally the skip text. That text also serves as the permission to close.
 */
#include "development/reveal/OzmCtrlPopupEventBox.hpp"

#include <string_view>

#include "platform/base/Format.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

constexpr std::string_view kRoutine = "BeginEffectScene";
constexpr float kOpeningSeconds = 1;
constexpr float kAdmiringSeconds = 1;
constexpr int kItemSP = 1;

std::string logLine(const CReceiveItem& item) {
    using enum eOzmMSGReceiveItem;
    // An item with this ID is logged by its count alone; the others are logged with their card and
    // equipment fields.
    if (item.integer(ItemID) == kItemSP) return formatText("SP : {0}", item.text(Count));
    return formatText("ItemID {0} : {1}, {2}, {3}, {4}, {5}", item.text(ItemID), item.text(ItemType),
                      item.text(LicenseID), item.text(Grade), item.text(CabinetWearType),
                      item.text(CabinetPosType));
}

}  // namespace

OzmCtrlPopupEventBox::OzmCtrlPopupEventBox() {
    on("OnClickExit", &OzmCtrlPopupEventBox::OnClickExit);
    effectStart->eAudio = eOzmAudioClip::GetStart;
}

void OzmCtrlPopupEventBox::onEnable() {
    OzmAudioManager::inst().SetBGMEnable(false);
}

void OzmCtrlPopupEventBox::onDisable() {
    OzmAudioManager::inst().SetBGMEnable(true);
}

void OzmCtrlPopupEventBox::SetPopup(const CReceiveItemList& items) {
    // An empty list leaves the popup as it is.
    if (!items.empty()) SetPopup(items.front());
}

void OzmCtrlPopupEventBox::SetPopup(const CReceiveItem& item) {
    setActive(true);
    Utils::Log(object().name(), logLine(item));
    m_ctrlRewardItem->SetReceiveItem(eOzmReceiveItemType::eEventReward, item);
    // Ends a run still in progress, so that two routines do not switch the same parts on and off.
    stopRoutine(kRoutine);
    startRoutine(kRoutine, BeginEffectScene());
}

Routine OzmCtrlPopupEventBox::BeginEffectScene() {
    m_trmContent->setActive(false);
    m_trmSkipText->setActive(false);
    effectStart->PlayEffect();
    co_await seconds(kOpeningSeconds);

    effectStart->EndEffect();
    m_trmContent->setActive(true);
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::GetEnd);
    co_await seconds(kAdmiringSeconds);
    m_trmSkipText->setActive(true);
}

void OzmCtrlPopupEventBox::OnClickExit() {
    // Taps do nothing until the skip text is on, about 1 + 1 = 2 seconds after the start.
    if (m_trmSkipText->isSwitchedOn()) setActive(false);
}

}  // namespace ozm
