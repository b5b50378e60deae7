/*
 * Plays the scene of an upgrade: first the old piece with a starting effect, then the new one with
 * the label and effect of its outcome, and after a pause the prompt that allows closing.
 * SetPopup() clears what an earlier scene left before it starts the routine.
 */
#include "development/equipment/OzmCtrlPopupEquipUpgrade.hpp"

#include "development/Boast.hpp"
#include "services/OzmGPGSManager.hpp"

namespace ozm {
namespace {

constexpr float kSecondsBeforeTap = 0.5f;

}  // namespace

OzmCtrlPopupEquipUpgrade::OzmCtrlPopupEquipUpgrade() {
    on("OnClickExit", &OzmCtrlPopupEquipUpgrade::OnClickExit);
    effectStart->eAudio = eOzmAudioClip::Grade3;
    effectSuccess->eAudio = eOzmAudioClip::Success;
    effectFailure->eAudio = eOzmAudioClip::Fail;
}

void OzmCtrlPopupEquipUpgrade::onEnable() {
    OzmAudioManager::inst().SetBGMEnable(false);
}

void OzmCtrlPopupEquipUpgrade::onDisable() {
    OzmAudioManager::inst().SetBGMEnable(true);
}

void OzmCtrlPopupEquipUpgrade::SetPopup(const EquipmentLook& before, const CCabinet& after,
                                        int iUpgradeResult) {
    for (const auto& shown : {m_trmContent, m_trmSkip, m_lblResultSuccess, m_lblResultFail})
        shown->setActive(false);
    for (const auto& effect : {effectSuccess, effectFailure}) effect->EndEffect();
    m_Equip->SetData(before);
    setActive(true);
    startRoutine(BeginEffectScene(EquipmentLook::of(after), iUpgradeResult == 0));
}

// Takes the piece by value, because a reference to the caller's temporary would dangle after the
// first wait.
Routine OzmCtrlPopupEquipUpgrade::BeginEffectScene(EquipmentLook piece, bool bSuccess) {
    effectStart->PlayEffect();
    co_await seconds(effectStart->lifeTime);
    effectStart->EndEffect();

    (bSuccess ? m_lblResultSuccess : m_lblResultFail)->setActive(true);
    (bSuccess ? effectSuccess : effectFailure)->PlayEffect();
    m_trmContent->setActive(bSuccess);
    m_Equip->SetData(piece);
    // A failure does not boast, even if the piece is at the highest level.
    if (bSuccess && piece.level >= OzmGlobal::iMaxEquipLevel) {
        boast("type1", formatText("{0},{1},{2},{3},{4}", piece.type, piece.grade, piece.posType,
                                  piece.wearType, piece.level));
    }

    co_await seconds(kSecondsBeforeTap);
    m_trmSkip->setActive(true);
    // Reached after a failure too, so the achievement asks for an attempt, not a success.
    OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement19);
}

void OzmCtrlPopupEquipUpgrade::OnClickExit() {
    // Taps before the prompt is on do nothing, so the scene cannot be cut short by them.
    if (m_trmSkip->isSwitchedOn()) setActive(false);
}

}  // namespace ozm
