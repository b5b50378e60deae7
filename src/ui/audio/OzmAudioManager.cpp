/*
 * Cross-fades music between two sources: m_curBGM rises to the target volume while m_prevBGM sinks
 * and is let go. Both UpdateBGM, for a newly requested music, and update, for a track that has run
 * out, start the next one through OnShuffleBGM, and fade then moves the volumes frame by frame.
 * m_eCurBGM keeps the request and m_curTrack what it led to, so under RANDOM each ending brings
 * the next track of the rotation.
 */
#include "ui/audio/OzmAudioManager.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "foundation/OzmDataManager.hpp"
#include "platform/device/Audio.hpp"

namespace ozm {
namespace {

// A full volume of 1 takes 2 seconds to rise or sink.
constexpr float kFadePerSecond = 0.5f;
// In seconds, counted only outside cross-fades.
constexpr float kLongestLoop = 240;
constexpr int kRotationLength = toInt(eOzmBGM::END) - toInt(eOzmBGM::START);

/// The files in assets/sounds/music, by eOzmBGM. Those of the rotation end; the others loop.
constexpr std::array<std::string_view, toInt(eOzmBGM::END)> kTracks{
    "",     "",     "LOGIN", "MATCHPREV", "REWARD", "Victory", "Defeat", "START",
    "BGM1", "BGM2", "BGM3",  "BGM4",      "BGM5",   "BGM6",    "BGM7",   "BGM8",
};

/// The files in assets/sounds/interface, by eOzmAudioClip.
constexpr std::array<std::string_view, toInt(eOzmAudioClip::Button4) + 1> kClips{
    "",       "GetStart", "GetEnd",  "Success", "Fail",  "Progress", "Grade1",  "Grade2",
    "Grade3", "Grade4",   "Grade5",  "Base",    "Open",  "Pang",     "Appear",  "Inter",
    "Outer",  "Button1",  "Button2", "Swipe",   "Extra", "Button3",  "Button4",
};

sOptions& options() {
    return OzmDataManager::inst().options;
}

bool isInRotation(eOzmBGM track) {
    return track >= eOzmBGM::START;
}

}  // namespace

void OzmAudioManager::SetVolumeBGM(float volume) {
    options().m_fVolumeBGM = std::clamp(volume, 0.0f, 1.0f);
    // Sets the target at once, which also cuts short a fade-in that is under way.
    if (m_curBGM) m_curBGM->setVolume(targetVolume());
}

void OzmAudioManager::SetVolumeEffect(float volume) {
    options().m_fVolumeEffect = std::clamp(volume, 0.0f, 1.0f);
}

void OzmAudioManager::SetBGMEnable(bool enable) {
    if (m_isMuted == !enable) return;
    m_isMuted = !enable;
    if (m_curBGM) m_curBGM->setVolume(targetVolume());
}

void OzmAudioManager::UpdateBGM(eOzmBGM music) {
    if (music == m_eCurBGM) return;
    m_eCurBGM = music;
    // If the rotation has reached BGM3 and a screen asks for BGM3, it plays on. The stored request
    // then makes it repeat after its end, where RANDOM would move on to BGM4.
    if (music != m_curTrack) OnShuffleBGM(music);
}

void OzmAudioManager::OnShuffleBGM(eOzmBGM music) {
    m_curTrack = music == eOzmBGM::RANDOM ? nextOfRotation() : music;
    m_prevBGM = std::move(m_curBGM);  // Letting go of an older track stops it.
    m_fBGMTimeOut = 0;

    Audio* audio = scene().findService<Audio>();
    // The move above left m_curBGM empty, so returning here lets the old track fade out into
    // silence, and update starts nothing until other music is asked for.
    if (!audio || m_curTrack == eOzmBGM::NONE) return;
    m_curBGM = audio->source("music/" + std::string(kTracks.at(toInt(m_curTrack))),
                             isInRotation(m_curTrack) ? Playback::Once : Playback::Loop);
    if (!m_curBGM) return;
    m_curBGM->setVolume(0);
    m_curBGM->play();
}

std::shared_ptr<AudioSource> OzmAudioManager::PlayAudioClip(eOzmAudioClip clip, float volume, float pitch) {
    Audio* audio = scene().findService<Audio>();
    if (!audio || clip == eOzmAudioClip::None) return nullptr;
    const std::string name = "interface/" + std::string(kClips.at(toInt(clip)));
    return audio->playOnce(name, volume * options().m_fVolumeEffect, pitch);
}

float OzmAudioManager::currentVolume() const {
    return m_curBGM ? m_curBGM->volume() : 0;
}

void OzmAudioManager::update() {
    if (m_curBGM) {
        const bool loopedLongEnough = m_curBGM->loops() && m_fBGMTimeOut > kLongestLoop;
        // A track of the rotation stops by itself, but a loop never does and needs the timer.
        if (!m_curBGM->isPlaying() || loopedLongEnough) OnShuffleBGM(m_eCurBGM);
    }
    fade(scene().deltaTime());
}

float OzmAudioManager::targetVolume() const {
    return m_isMuted ? 0 : options().m_fVolumeBGM;
}

eOzmBGM OzmAudioManager::nextOfRotation() {
    const auto track = static_cast<eOzmBGM>(toInt(eOzmBGM::START) + iSuffleCount);
    // The rotation has 9 tracks: count 0 gives START, count 8 gives BGM8, and (8 + 1) % 9 leads
    // back to START.
    iSuffleCount = (iSuffleCount + 1) % kRotationLength;
    return track;
}

void OzmAudioManager::fade(float seconds) {
    const float change = kFadePerSecond * seconds;
    if (m_prevBGM) {
        m_prevBGM->setVolume(m_prevBGM->volume() - change);
        if (m_prevBGM->volume() == 0) m_prevBGM.reset();
    }
    // The cap keeps the last step from overshooting: with a target of 0.6 and a frame of 0.1
    // seconds, 0.58 becomes 0.6 and not 0.63.
    if (m_curBGM) m_curBGM->setVolume(std::min(m_curBGM->volume() + change, targetVolume()));

    // While muted the target is 0, so nothing counts as rising and the loop timer runs on once the
    // old track is gone.
    const bool isFading = m_prevBGM || currentVolume() < targetVolume();
    if (!isFading) m_fBGMTimeOut += seconds;
}

}  // namespace ozm
