/*
 * Creates sounds by name and keeps track of them. Every source passes through open, which records
 * it weakly, so a source that nobody else holds disappears. One-shots are also held strongly until
 * they stop playing, and advance must run regularly to release them.
 */
#include "platform/device/Audio.hpp"

#include <algorithm>

#include "platform/base/Resources.hpp"

namespace ozm {

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    volumeChanged();
}

AudioSourcePtr Audio::source(std::string_view name, Playback playback) {
    return open(name, playback, 1);
}

AudioSourcePtr Audio::playOnce(std::string_view name, float volume, float pitch) {
    AudioSourcePtr sound = open(name, Playback::Once, pitch);
    if (!sound) return nullptr;

    // Set before play, so the sound does not start at full volume.
    sound->setVolume(volume);
    sound->play();
    m_oneShots.push_back(sound);
    return sound;
}

std::vector<std::string> Audio::playing() const {
    std::vector<std::string> names;
    for (const auto& source : m_sources) {
        if (const auto sound = source.lock(); sound && sound->isPlaying()) names.push_back(sound->name());
    }
    return names;
}

void Audio::advance(float seconds) {
    // Finished one-shots go first, so that the weak entries of those nobody else holds expire in
    // time for the next line. After that line each lock() below yields a source.
    std::erase_if(m_oneShots, [](const auto& sound) { return !sound->isPlaying(); });
    std::erase_if(m_sources, [](const auto& source) { return source.expired(); });
    for (const auto& source : m_sources) source.lock()->advance(seconds);
}

AudioSourcePtr Audio::open(std::string_view name, Playback playback, float pitch) {
    const auto file = Resources::path("sounds/" + std::string(name) + ".ogg");
    // Checked before load, so load only sees an existing file and a positive pitch.
    if (!std::filesystem::exists(file) || pitch <= 0) return nullptr;

    AudioSourcePtr sound = load(file, pitch);
    sound->m_name = name;
    sound->m_loops = playback == Playback::Loop;
    m_sources.push_back(sound);
    return sound;
}

}  // namespace ozm
