/*
 * Keeps one row for each bubble id and hides the whole overlay once nothing is left to show. Every
 * popup call goes through bubble, which switches the overlay on and reuses or adds the row. The
 * rows switch themselves off when they have faded, and update looks for that on each run rather
 * than being told.
 */
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

#include <algorithm>

#include "platform/base/Enum.hpp"
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"

namespace ozm {
namespace {

constexpr std::string_view kPlayerCheck = "BeginPlayerCheck";

}  // namespace

OzmCtrlPopupBuffDisplay::OzmCtrlPopupBuffDisplay() {
    on("OnArrangeList", &OzmCtrlPopupBuffDisplay::OnArrangeList);
}

void OzmCtrlPopupBuffDisplay::SetPopupEventBuff(eOzmBuffEventID buff, float delay) {
    bubble(toInt(buff)).SetEventBuff(toInt(buff), "", delay, &object());
}

void OzmCtrlPopupBuffDisplay::SetPopupAssosiationBuff(int id, int level, float delay) {
    bubble(id).SetAssosiationBuff(id, "", level, delay, &object());
}

void OzmCtrlPopupBuffDisplay::SetPopupNewPlayer() {
    bubble(OzmCtrlBuffDesc::kNewPlayer).SetNewPlayerData(&object());
}

void OzmCtrlPopupBuffDisplay::CheckNewPlayer() {
    setActive(true);
    // There may be no bubble during the check, so update looks for the routine by this name before
    // it hides the overlay.
    startRoutine(kPlayerCheck, BeginPlayerCheck());
}

void OzmCtrlPopupBuffDisplay::OnSetDisableAll() {
    // The rows are only switched off and stay as children for reuse. The next update then hides
    // the overlay, unless a check is running.
    for (SceneObject* row : m_ctrlView->children()) row->setActive(false);
}

void OzmCtrlPopupBuffDisplay::update() {
    OzmCtrl::update();
    const bool hasBubble = std::ranges::any_of(m_ctrlView->children(), &SceneObject::isSwitchedOn);
    if (!hasBubble && !isRoutineRunning(kPlayerCheck)) setActive(false);
}

/// Shows the overlay, and finds or adds the row of that id.
OzmCtrlBuffDesc& OzmCtrlPopupBuffDisplay::bubble(int id) {
    setActive(true);
    // The id is the row's name, so a second call for the same buff restarts its bubble instead of
    // stacking another.
    const std::string name = std::to_string(id);
    if (!m_ctrlView->child(name)) m_Pref->instantiate(*m_ctrlView).setName(name);
    return require<OzmCtrlBuffDesc>(*m_ctrlView->child(name));
}

Routine OzmCtrlPopupBuffDisplay::BeginPlayerCheck() {
    CollectionCheck* book = scene().findService<CollectionCheck>();
    // With no such service in the scene the check ends at once, and update can hide the overlay
    // again.
    if (!book) co_return;
    co_await book->run();
    if (book->foundNewPlayer()) SetPopupNewPlayer();
}

}  // namespace ozm
