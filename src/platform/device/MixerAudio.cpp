#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/Utils.hpp"
#include "platform/device/Audio.hpp"

namespace ozm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;
/// Files up to this size are effects, which stay decoded. Music would take too much memory.
constexpr std::uintmax_t kMaxKeptFileBytes = 64 << 10;

/// Left and right, 16 bits each.
using Sample = std::uint32_t;
using Samples = std::vector<Sample>;
using Decoding = std::shared_future<Samples>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

/// The mixer readies a file format's decoder on the first file of that format, which two threads must not do
/// at once.
std::mutex& decoderLock() {
    static std::mutex lock;
    return lock;
}

Chunk load(const std::filesystem::path& file) {
    const std::scoped_lock lock(decoderLock());
    return Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
}

Samples decode(const std::filesystem::path& file, float pitch) {
    const Chunk chunk = load(file);
    if (!chunk) {
        Utils::LogWarning("Audio", "Cannot play " + file.string() + ": " + Mix_GetError());
        return {};
    }
    const auto* original = reinterpret_cast<const Sample*>(chunk->abuf);
    const double step = pitch;
    Samples samples(static_cast<std::size_t>(static_cast<double>(chunk->alen / sizeof(Sample)) / step));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = original[static_cast<std::size_t>(static_cast<double>(i) * step)];
    }
    return samples;
}

/// The open device. Its sources share it, so it closes after the last of them.
class Mixer {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }

    ~Mixer() {
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Decodes on another thread, so that starting a piece of music drops no frame.
    Decoding samplesOf(const std::filesystem::path& file, float pitch) {
        if (const auto kept = m_effects.find({file, pitch}); kept != m_effects.end()) return kept->second;

        Decoding decoding = std::async(std::launch::async, decode, file, pitch);
        std::error_code error;
        if (std::filesystem::file_size(file, error) <= kMaxKeptFileBytes) m_effects[{file, pitch}] = decoding;
        return decoding;
    }

private:
    std::map<std::pair<std::filesystem::path, float>, Decoding> m_effects;
};

class MixerSource : public AudioSource {
public:
    MixerSource(std::shared_ptr<Mixer> mixer, std::filesystem::path file, float pitch)
        : m_mixer(std::move(mixer)), m_file(std::move(file)), m_pitch(pitch) {}

    void play() override {
        m_chunk.reset();
        if (!m_samples.valid()) m_samples = m_mixer->samplesOf(m_file, m_pitch);
        m_isStarting = true;
        startWhenDecoded();
    }

    void stop() override {
        m_isStarting = false;
        m_chunk.reset();
    }

    bool isPlaying() const override {
        return m_isStarting || (m_chunk && m_channel != kNoChannel && Mix_Playing(m_channel) != 0 &&
                                Mix_GetChunk(m_channel) == m_chunk.get());
    }

private:
    void volumeChanged() override {
        if (m_chunk) Mix_VolumeChunk(m_chunk.get(), static_cast<int>(std::lround(volume() * MIX_MAX_VOLUME)));
    }

    void advance(float) override {
        startWhenDecoded();
        if (isDecoded() && !isPlaying()) {
            m_chunk.reset();
            m_samples = {};
        }
    }

    bool isDecoded() const {
        return m_samples.valid() && m_samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void startWhenDecoded() {
        // A file that cannot be decoded counts as playing, or whoever keeps it going would try every frame.
        if (!m_isStarting || !isDecoded() || m_samples.get().empty()) return;
        m_isStarting = false;

        const Samples& samples = m_samples.get();
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<Sample*>(samples.data()));
        m_chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(Sample))));
        volumeChanged();
        m_channel = Mix_PlayChannel(kNoChannel, m_chunk.get(), loops() ? kForever : 0);
    }

    std::shared_ptr<Mixer> m_mixer;
    std::filesystem::path m_file;
    float m_pitch;
    Decoding m_samples;
    /// Points into the samples. Freeing it halts its channel.
    Chunk m_chunk{nullptr, Mix_FreeChunk};
    int m_channel = kNoChannel;
    bool m_isStarting = false;
};

class MixerAudio : public Audio {
    AudioSourcePtr load(const std::filesystem::path& file, float pitch) override {
        return std::make_shared<MixerSource>(m_mixer, file, pitch);
    }

    std::shared_ptr<Mixer> m_mixer = std::make_shared<Mixer>();
};

}  // namespace

std::unique_ptr<Audio> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0) {
            Mix_Init(MIX_INIT_OGG);
            return std::make_unique<MixerAudio>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Utils::Log("Audio", "There is no sound device, so the game runs silent.");
    return makeSilentAudio();
}

}  // namespace ozm
