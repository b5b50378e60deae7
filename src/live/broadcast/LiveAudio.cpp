/*
 * Opens, plays and stops the sounds of a match, one source for each kind. A source is opened on
 * first request and kept in m_audioSrc.
 */
#include "live/broadcast/LiveAudio.hpp"

#include <stdexcept>

#include "platform/base/Enum.hpp"
#include "platform/device/Audio.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

struct Clip {
    const char* name;
    Playback playback = Playback::Once;
};

// Indexed by eOzmLiveAudioSource, so the order of the entries must match the enum.
constexpr Clip kClips[]{{"match/whistle-short"}, {"match/whistle-long"},          {"match/whistle-two"},
                        {"match/applause"},      {"match/crowd", Playback::Loop}, {"match/goal"},
                        {"match/jeer"},          {"match/chant", Playback::Loop}};

}  // namespace

void LiveAudio::SetAudioVolume(float volume) {
    m_audioVolume = volume;
    for (const auto& source : m_audioSrc) {
        if (source) source->setVolume(volume);
    }
}

AudioSource& LiveAudio::GetAudioSource(eOzmLiveAudioSource eAudioSrc) {
    AudioSourcePtr& source = m_audioSrc[toInt(eAudioSrc)];
    const Clip& clip = kClips[toInt(eAudioSrc)];
    if (!source) source = Scene::current().service<Audio>().source(clip.name, clip.playback);
    // The slot stays empty after a failure, so the next request tries to open it again.
    if (!source) throw std::runtime_error(std::string("The sound ") + clip.name + " is missing.");
    source->setVolume(m_audioVolume);
    return *source;
}

void LiveAudio::PlayAudioSource(eOzmLiveAudioSource eAudioSrc, float fSubVol) {
    AudioSource& source = GetAudioSource(eAudioSrc);
    // The volume is set even for a sound already playing. A live volume of 0.5 with `fSubVol` 0.4
    // gives 0.3.
    source.setVolume(m_audioVolume * (1 - fSubVol));
    if (!source.isPlaying()) source.play();
}

void LiveAudio::StopAudioSource(eOzmLiveAudioSource eAudioSrc) {
    // Reads the slot directly, so that stopping a sound never opens it.
    const AudioSourcePtr& source = m_audioSrc[toInt(eAudioSrc)];
    if (source && source->isPlaying()) source->stop();
}

}  // namespace ozm
