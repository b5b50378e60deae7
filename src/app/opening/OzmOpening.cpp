/*
 * Plays the logo page and then loads the second scene behind a bar. onEnable starts IntroScene,
 * which checks the time and the skip flag once a frame and hands over to LoadScene when either
 * ends it. The volume is read from the option file in awake, ahead of the first sound.
 */
#include "app/opening/OzmOpening.hpp"

#include <algorithm>

#include "foundation/files/OzmFile.hpp"
#include "platform/base/Strings.hpp"
#include "platform/device/Audio.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/toolkit/widgets/ProgressBar.hpp"

namespace ozm {
namespace {

// These three are seconds since the intro began, not lengths of steps.
constexpr float kLogoTime = 0.2f;
constexpr float kCaptionTime = 1.6f;
constexpr float kEndTime = 3.5f;
// The position in the scene loader's list, counted from 0.
constexpr std::size_t kSecondScene = 1;
/// The bar starts a little filled, so that it is never seen empty.
constexpr float kHeadStart = 0.1f;

/// The lower of the music and the effect volume; full when the player has set neither.
float savedVolume() {
    // The first field is not used here. Fields of 80 and 50 after it give 0.5; fewer than three
    // fields, or a volume that is not a number, give 1.
    const std::vector<std::string> fields = split(OzmFile::Read("Option.inl").value_or(""), ',');
    if (fields.size() < 3) return 1;
    const std::optional<float> music = parseFloat(fields[1]);
    const std::optional<float> effect = parseFloat(fields[2]);
    return music && effect ? std::min(*music, *effect) / 100 : 1;
}

}  // namespace

// Bound here because the header only declares ProgressBar, while this file has its full type.
OzmOpening::OzmOpening() : m_sldDataLoading(part("sldDataLoading").as<ProgressBar>()) {
    on("OnClickLogoSkip", &OzmOpening::OnClickLogoSkip);
}

void OzmOpening::awake() {
    m_fVolume = savedVolume();
}

void OzmOpening::onEnable() {
    startRoutine(IntroScene());
}

Routine OzmOpening::IntroScene() {
    showPage(Logo);
    for (float time = 0; time < kEndTime && !bSkip; time += scene().deltaTime()) {
        if (time >= kLogoTime) reveal(*m_sprLogo, "interface/Appear");
        if (time >= kCaptionTime) reveal(*m_sprText, "interface/Success");
        co_await nextFrame();
    }
    showPage(Loading);
    startRoutine("LoadScene", LoadScene());
}

Routine OzmOpening::LoadScene() {
    SceneLoader& loader = SceneLoader::inst();
    const std::shared_ptr<const LoadProgress> load = loader.loadAsync(loader.nameAt(kSecondScene));
    while (!load->isDone) {
        m_sldDataLoading->setValue(load->progress + kHeadStart);
        co_await nextFrame();
    }
}

void OzmOpening::showPage(Page page) {
    m_trmOpening[Logo]->setActive(page == Logo);
    m_trmOpening[Loading]->setActive(page == Loading);
}

void OzmOpening::reveal(SceneObject& picture, const char* sound) {
    // IntroScene calls this in every frame once the time is reached, so this check is what keeps
    // the sound from playing again.
    if (picture.isSwitchedOn()) return;
    picture.setActive(true);
    scene().service<Audio>().playOnce(sound, m_fVolume);
}

}  // namespace ozm
