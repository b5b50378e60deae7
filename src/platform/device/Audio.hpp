#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// One sound that can be started, stopped and faded. It falls silent when it is destroyed.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Starts from the beginning, also when it is playing.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    const std::string& name() const { return m_name; }
    bool loops() const { return m_loops; }
    float volume() const { return m_volume; }
    /// The volume is kept between 0 and 1.
    void setVolume(float volume);

protected:
    virtual void volumeChanged() {}
    virtual void advance(float seconds) = 0;

private:
    friend class Audio;

    std::string m_name;
    bool m_loops = false;
    float m_volume = 1;
};

using AudioSourcePtr = std::shared_ptr<AudioSource>;

enum class Playback { Once, Loop };

/// The scene service that plays sounds, any number at a time. A sound is named by the path of its Ogg
/// file below assets/sounds, without the ending; a name with no file yields null.
class Audio {
public:
    virtual ~Audio() = default;

    /// A stopped source at full volume. Its file is decoded only when it is played.
    AudioSourcePtr source(std::string_view name, Playback playback = Playback::Once);
    /// Plays a sound to its end, whether or not the caller keeps the source.
    AudioSourcePtr playOnce(std::string_view name, float volume = 1, float pitch = 1);

    /// The names of the sounds that are playing now.
    std::vector<std::string> playing() const;
    /// Called once a frame.
    void advance(float seconds);

protected:
    virtual AudioSourcePtr load(const std::filesystem::path& file, float pitch) = 0;

private:
    AudioSourcePtr open(std::string_view name, Playback playback, float pitch);

    std::vector<std::weak_ptr<AudioSource>> m_sources;
    std::vector<AudioSourcePtr> m_oneShots;
};

/// Plays nothing, but each sound lasts as long as it really does, so the game behaves the same.
std::unique_ptr<Audio> makeSilentAudio();
/// The sound device, or silence when there is none.
std::unique_ptr<Audio> openAudioDevice();

}  // namespace ozm
