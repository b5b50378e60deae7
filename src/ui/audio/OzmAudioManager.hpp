#pragma once

#include <memory>

#include "platform/scene/Singleton.hpp"

namespace ozm {

class AudioSource;

enum class eOzmBGM {
    RANDOM,  ///< START and BGM1 to BGM8, in rotation.
    NONE,
    LOGIN,
    MATCHPREV,
    REWARD,
    Victory,
    Defeat,
    START,
    BGM1,
    BGM2,
    BGM3,
    BGM4,
    BGM5,
    BGM6,
    BGM7,
    BGM8,
    END,
};

enum class eOzmAudioClip {
    None,
    GetStart,
    GetEnd,
    Success,
    Fail,
    Progress,
    Grade1,
    Grade2,
    Grade3,
    Grade4,
    Grade5,
    Base,
    Open,
    Pang,
    Appear,
    Inter,
    Outer,
    Button1,
    Button2,
    Swipe,
    Extra,
    Button3,
    Button4,
};

/// The music, with its cross-fade and rotation, and the sounds of the interface.
/// The volumes are the player's settings, which OzmDataManager holds.
class OzmAudioManager : public Singleton<OzmAudioManager> {
public:
    void SetVolumeBGM(float volume);
    void SetVolumeEffect(float volume);
    /// Mutes the music for a while without touching the setting, or brings it back.
    void SetBGMEnable(bool enable);

    /// Asks for a screen's music. What is playing already plays on.
    void UpdateBGM(eOzmBGM music);
    /// Cross-fades to the music from its start; RANDOM takes the next track of the rotation.
    void OnShuffleBGM(eOzmBGM music);

    /// Plays a sound to its end. Null when nothing plays.
    std::shared_ptr<AudioSource> PlayAudioClip(eOzmAudioClip clip, float volume = 1, float pitch = 1);

    /// The track that is playing or fading in, and how loud it is.
    eOzmBGM currentTrack() const { return m_curTrack; }
    float currentVolume() const;

    void update() override;

private:
    float targetVolume() const;
    eOzmBGM nextOfRotation();
    void fade(float seconds);

    /// The music that was asked for last; unlike the track, it can be RANDOM.
    eOzmBGM m_eCurBGM = eOzmBGM::RANDOM;
    eOzmBGM m_curTrack = eOzmBGM::NONE;
    std::shared_ptr<AudioSource> m_prevBGM;
    std::shared_ptr<AudioSource> m_curBGM;
    bool m_isMuted = false;
    /// Seconds since the last cross-fade ended.
    float m_fBGMTimeOut = 0;
    int iSuffleCount = 0;
};

}  // namespace ozm
