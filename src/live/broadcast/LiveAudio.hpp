#pragma once

#include <array>
#include <memory>

namespace ozm {

class AudioSource;

enum class eOzmLiveAudioSource {
    WhistleShot,
    WhistleLong,
    WhistleTwo,
    CrowdBG1_Shot,
    CrowdBG2_Long,
    CrowdGoal,
    CrowdJeer,
    CrowdBG2_Long_Clone,
    Count
};

/// The whistles and the crowd of a match.
class LiveAudio {
public:
    void SetAudioVolume(float volume);
    /// The source, set to the live volume.
    AudioSource& GetAudioSource(eOzmLiveAudioSource eAudioSrc);
    /// Plays at the live volume less the share `fSubVol`. A sound that is playing is not started again.
    void PlayAudioSource(eOzmLiveAudioSource eAudioSrc, float fSubVol = 0);
    void StopAudioSource(eOzmLiveAudioSource eAudioSrc);

private:
    float m_audioVolume = 1;
    /// Each is opened when it is first asked for.
    std::array<std::shared_ptr<AudioSource>, static_cast<std::size_t>(eOzmLiveAudioSource::Count)> m_audioSrc;
};

}  // namespace ozm
