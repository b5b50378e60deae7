#pragma once

#include "platform/toolkit/layout/Prefab.hpp"
#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {

class Attributes;

/// A one-shot effect with a sound, built from its prefab "effect". Layout attribute: `lifeTime`.
class OzmEffectUI : public Component {
public:
    explicit OzmEffectUI(Attributes& attributes);

    /// Builds the effect, hidden, unless it exists.
    void ReadyEffect();
    void PlayEffect();
    void EndEffect();

    /// How long a reveal lets the effect run before it goes on.
    float lifeTime = 1;
    eOzmAudioClip eAudio = eOzmAudioClip::None;
    Handle<SceneObject> instance;

private:
    Handle<Prefab> effect = part("effect");
};

}  // namespace ozm
