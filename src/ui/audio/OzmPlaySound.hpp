/*
 * Turns component events into a Trigger and lets playOn() compare it with the one stored
 * `trigger`, so a component answers a single kind of event at a time. Hover and press calls carry
 * a flag that picks between two triggers.
 */
#pragma once

#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {

/// Plays an interface sound when something happens to its object.
class OzmPlaySound : public Component {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnEnable };

    explicit OzmPlaySound(eOzmAudioClip clip = eOzmAudioClip::Base, Trigger when = Trigger::OnClick)
        : audioClip(clip), trigger(when) {}

    void onClick() override { playOn(Trigger::OnClick); }
    void onHover(bool over) override { playOn(over ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
    void onPress(bool pressed) override { playOn(pressed ? Trigger::OnPress : Trigger::OnRelease); }
    void onEnable() override { playOn(Trigger::OnEnable); }

    eOzmAudioClip audioClip;
    Trigger trigger;
    bool enabled = true;

private:
    // `enabled` is read at the moment of the event, so a sound that is blocked here is dropped,
    // not kept for later.
    void playOn(Trigger event) const {
        if (enabled && event == trigger) OzmAudioManager::inst().PlayAudioClip(audioClip);
    }
};

}  // namespace ozm
