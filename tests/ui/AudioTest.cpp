/*
 * Plays music, clips and a widget's sounds through a silent audio device, and judges them by the
 * names the device lists as playing and by the volumes reported. Time passes only when a test
 * calls wait, so minutes of music take no real minutes. Scene and device are made anew for each
 * test, while the manager comes from a shared inst().
 */
#include <gmock/gmock.h>

#include "foundation/OzmDataManager.hpp"
#include "platform/device/Audio.hpp"
#include "ui/audio/OzmPlaySound.hpp"

namespace ozm {
namespace {

using namespace testing;
using enum eOzmBGM;

class Sound : public Test {
protected:
    // Steps of an eighth of a second are exact in binary, so wait(2) is sixteen steps with no
    // rounding drift; a time that is no multiple of it rounds up to the next step.
    void wait(float seconds) {
        constexpr float kStep = 0.125f;
        for (; seconds > 0; seconds -= kStep) {
            scene.step(kStep);
            audio.advance(kStep);
        }
    }

    // Must stay declared before audio, which is initialised from it.
    Scene scene;
    Audio& audio = scene.provide<Audio>(makeSilentAudio());
    OzmAudioManager& manager = OzmAudioManager::inst();
};

TEST_F(Sound, MusicCrossFadesInTwoSecondsAndPlaysOnAcrossScreens) {
    manager.SetVolumeBGM(1);
    manager.UpdateBGM(LOGIN);
    wait(2);
    manager.UpdateBGM(RANDOM);
    // Halfway through the two-second fade both tracks are heard, and the new one stands at 1/2 of
    // the full volume.
    wait(1);
    EXPECT_THAT(audio.playing(), ElementsAre("music/LOGIN", "music/START"));
    EXPECT_FLOAT_EQ(manager.currentVolume(), 0.5f);

    // Asking again for the rotation, or for the track it is already on, must not restart the fade:
    // one more second has to finish it.
    manager.UpdateBGM(RANDOM);
    manager.UpdateBGM(START);
    wait(1);
    EXPECT_THAT(audio.playing(), ElementsAre("music/START"));
    EXPECT_FLOAT_EQ(manager.currentVolume(), 1);

    manager.UpdateBGM(NONE);
    wait(2);
    EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(Sound, TheRotationMovesOnByItselfAndComesRound) {
    manager.OnShuffleBGM(RANDOM);
    std::vector<eOzmBGM> heard{manager.currentTrack()};
    // The limit of 3000 simulated seconds makes a rotation that stands still fail instead of
    // looping forever. Ten entries are nine tracks and the first one again.
    for (int second = 0; second < 3000 && heard.size() < 10; ++second) {
        wait(1);
        if (manager.currentTrack() != heard.back()) heard.push_back(manager.currentTrack());
    }
    EXPECT_THAT(heard, ElementsAre(START, BGM1, BGM2, BGM3, BGM4, BGM5, BGM6, BGM7, BGM8, START));

    // A track outside the rotation keeps playing alone, even after ten minutes.
    manager.UpdateBGM(REWARD);
    wait(600);
    EXPECT_THAT(audio.playing(), ElementsAre("music/REWARD"));
}

TEST_F(Sound, MutingNeitherNestsNorTouchesTheSetting) {
    manager.SetVolumeBGM(0.75f);
    manager.UpdateBGM(LOGIN);
    manager.SetBGMEnable(false);
    manager.SetBGMEnable(false);
    wait(3);
    EXPECT_EQ(manager.currentVolume(), 0);
    // The stored line still holds 0.75 as 75 while the audible volume is 0.
    EXPECT_THAT(OzmDataManager::inst().options.toLine(), StartsWith("1,75,"));

    manager.SetBGMEnable(true);
    manager.SetBGMEnable(true);
    // Checked without a wait: the sound is back at once, not faded in.
    EXPECT_EQ(manager.currentVolume(), 0.75f);
}

TEST_F(Sound, EveryTrackAndClipHasItsOwnFile) {
    std::vector<std::string> names;
    for (int track = toInt(LOGIN); track < toInt(END); ++track) {
        manager.OnShuffleBGM(static_cast<eOzmBGM>(track));
        // Two seconds let the previous track fade out, so exactly one name is left. The assertion
        // also guards front() below against an empty list.
        wait(2);
        ASSERT_THAT(audio.playing(), ElementsAre(Not(AnyOfArray(names)))) << track;
        names.push_back(audio.playing().front());
    }

    manager.SetVolumeEffect(0.5f);
    EXPECT_FALSE(manager.PlayAudioClip(eOzmAudioClip::None));
    for (int clip = 1; clip <= toInt(eOzmAudioClip::Button4); ++clip) {
        const auto sound = manager.PlayAudioClip(static_cast<eOzmAudioClip>(clip), 0.5f);
        ASSERT_TRUE(sound && sound->isPlaying()) << clip;
        // The clip's own volume is multiplied by the effect setting: 0.5 * 0.5 = 0.25.
        EXPECT_EQ(sound->volume(), 0.25f);
        EXPECT_THAT(names, Not(Contains(sound->name())));
        names.push_back(sound->name());
    }
}

TEST_F(Sound, AWidgetSoundsOnlyForItsTriggerAndWhileEnabled) {
    auto& sound = scene.root().addChild("card").add<OzmPlaySound>(eOzmAudioClip::Open,
                                                                  OzmPlaySound::Trigger::OnRelease);
    sound.onClick();
    sound.onPress(true);
    // Of all these calls only this release may sound: the click and the press are other triggers,
    // and the last release comes while the widget is disabled.
    sound.onPress(false);
    sound.enabled = false;
    sound.onPress(false);
    EXPECT_THAT(audio.playing(), ElementsAre("interface/Open"));
}

}  // namespace
}  // namespace ozm
