/*
 * Drives the developer's panel from the live state: button messages write to the match controls,
 * and each update writes the speed and play state back as text. The handlers and the update go
 * through the state handed to `watch`, so that call has to come before the first click.
 */
#include "live/broadcast/overlay/DevelopOverlay.hpp"

#include <fmt/format.h>

#include "foundation/OzmDataManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "platform/base/Enum.hpp"

namespace ozm {
namespace {

constexpr float kFastSpeed = 8;
constexpr float kEndSpeed = 60;

// clang-format off
constexpr const char* kPlayStateNames[]{
    "BeforeKickOff", "PlayIng", "Goal", "GameOver", "HalfTime", "Celemony", "HalfTimeScene",
    "FreeKick_Short", "FreeKick", "FreeKick_Long",
    "IndirectFreeKick_Short", "IndirectFreeKick", "IndirectFreeKick_Long",
    "ThrowIn_Short", "ThrowIn", "ThrowIn_Long",
    "Corners_Short", "Corners", "Corners_Long",
    "ShortGoalKick", "GoalKick", "LongGoalKick",
    "GK_Catch_Short", "GK_Catch", "GK_Catch_Long",
    "ShortPenaltyKick", "PenaltyKick", "LongPenaltyKick",
    "Whistle", "Card_Yellow", "Card_Red", "Card_Red_By_Yellow", "Injury", "Offside", "ChangePlayer", "Max"};
// clang-format on
static_assert(std::size(kPlayStateNames) == toInt(ePlayState::Max) + 1);

}  // namespace

DevelopOverlay::DevelopOverlay() {
    on("OnClickFaster", [this](const MessageValue&) { m_state->controls.m_fGameSpeed = kFastSpeed; });
    // Each click halves whatever speed is set, with no lower bound: after the fast button it goes
    // 8, 4, 2, 1, 0.5.
    on("OnClickSlower", [this](const MessageValue&) { m_state->controls.m_fGameSpeed /= 2; });
    on("OnClickEnd", [this](const MessageValue&) { m_state->controls.m_fGameSpeed = kEndSpeed; });
    on("OnClickWin", [this](const MessageValue&) { ++m_state->iHomeAddvantage; });
}

void DevelopOverlay::watch(OzmLiveState& state) {
    m_state = state;
}

void DevelopOverlay::update() {
    // Only the inner part is switched, so this component keeps updating and can bring the buttons
    // back once a match is enabled.
    m_tools->setActive(OzmDataManager::inst().Build_IsDevelopMode && m_state->controls.m_bEnableMatch);
    if (!m_tools->isActive()) return;
    m_lblSpeed->setText(fmt::format("Speed : {}", m_state->controls.m_fGameSpeed));
    m_lblState->setText(fmt::format("경기 상태 : {}", kPlayStateNames[toInt(m_state->m_eCurPlayMode)]));
}

}  // namespace ozm
