/*
 * Builds the effect hidden, then shows it with its sound. PlayEffect() calls ReadyEffect() itself,
 * so an earlier call only moves the cost of building to another moment.
 */
#include "ui/effects/OzmEffectUI.hpp"

#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {

OzmEffectUI::OzmEffectUI(Attributes& attributes) {
    attributes.read("lifeTime", lifeTime);
}

void OzmEffectUI::ReadyEffect() {
    if (instance) return;
    instance = effect->instantiate(object());
    instance->setActive(false);
}

void OzmEffectUI::PlayEffect() {
    ReadyEffect();
    instance->setActive(true);
    OzmAudioManager::inst().PlayAudioClip(eAudio);
}

void OzmEffectUI::EndEffect() {
    if (instance) instance->destroyNow();
}

}  // namespace ozm
