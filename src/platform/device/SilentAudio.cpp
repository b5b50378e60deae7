/*
 * Stands in for a sound device by timing how long each sound would last. play reads the length
 * from the file, advance counts it down, and isPlaying holds until it runs out, so code that waits
 * for a sound to end still works.
 */
#include <cstdint>
#include <cstring>

#include "platform/base/Resources.hpp"
#include "platform/device/Audio.hpp"

namespace ozm {
namespace {

// Gives 0 if the mark was not found or the number would reach past the end, so a cut-off file is
// harmless.
template <class Number>
Number numberAt(const std::string& bytes, std::size_t mark, std::size_t offset) {
    Number number = 0;
    if (mark != std::string::npos && mark + offset + sizeof number <= bytes.size()) {
        std::memcpy(&number, bytes.data() + mark + offset, sizeof number);
    }
    return number;
}

/// The first Vorbis header holds the sample rate, and the last Ogg page the number of samples.
float lengthInSeconds(const std::filesystem::path& file) {
    // Counted from the start of each mark: "vorbis" takes 6 bytes, the version 4 and the channel
    // count 1, which makes 11.
    constexpr std::size_t kRateOffset = 11;
    constexpr std::size_t kSampleCountOffset = 6;

    const std::string bytes = readFile(file).value_or("");
    const auto rate = numberAt<std::uint32_t>(bytes, bytes.find("vorbis"), kRateOffset);
    const auto samples = numberAt<std::int64_t>(bytes, bytes.rfind("OggS"), kSampleCountOffset);
    return rate == 0 ? 0 : static_cast<float>(samples) / static_cast<float>(rate);
}

class SilentSource : public AudioSource {
public:
    SilentSource(std::filesystem::path file, float pitch) : m_file(std::move(file)), m_pitch(pitch) {}

    // 88200 samples at 44100 a second last 2 seconds, or 1 at pitch 2. An unreadable file lasts 0.
    void play() override { m_secondsLeft = lengthInSeconds(m_file) / m_pitch; }
    void stop() override { m_secondsLeft = 0; }
    bool isPlaying() const override { return m_secondsLeft > 0; }

private:
    void advance(float seconds) override {
        if (isPlaying() && !loops()) m_secondsLeft -= seconds;
    }

    std::filesystem::path m_file;
    float m_pitch;
    float m_secondsLeft = 0;
};

class SilentAudio : public Audio {
    AudioSourcePtr load(const std::filesystem::path& file, float pitch) override {
        return std::make_shared<SilentSource>(file, pitch);
    }
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio() {
    return std::make_unique<SilentAudio>();
}

}  // namespace ozm
