/*
 * Plays one sound that ends and one that loops, and checks the list of playing sounds as time
 * advances. The driver is chosen through the environment, which has to happen before the device is
 * opened.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/device/Audio.hpp"

namespace ozm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* kShortSound = "match/whistle-short";
constexpr const char* kLoopedSound = "match/whistle-two";

/// The sound driver's name: one that plays into nothing, and one that does not exist.
class AudioTest : public testing::TestWithParam<const char*> {};

TEST_P(AudioTest, SoundsEndAndLoopsLastWithOrWithoutADevice) {
    setenv("SDL_AUDIODRIVER", GetParam(), true);
    const auto audio = openAudioDevice();
    EXPECT_FALSE(audio->source("no/such/sound"));

    const AudioSourcePtr loop = audio->source(kLoopedSound, Playback::Loop);
    loop->play();
    audio->playOnce(kShortSound);
    audio->advance(0.01f);
    EXPECT_THAT(audio->playing(), ElementsAre(kLoopedSound, kShortSound));

    // Gives the short sound up to 30 real seconds, while advance() reports 3000, and stops as soon
    // as one sound is left.
    for (int tick = 0; tick < 3000 && audio->playing().size() > 1; ++tick) {
        std::this_thread::sleep_for(10ms);
        audio->advance(1);
    }
    // A further 100 seconds must not end the loop; only stop() does.
    audio->advance(100);
    EXPECT_THAT(audio->playing(), ElementsAre(kLoopedSound));
    loop->stop();
    EXPECT_THAT(audio->playing(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace ozm
