/*
 * Starts loading the game scene once and shows its progress each frame, while a second bar refills
 * every second to show that the page is alive.
 */
#include "app/opening/EnterLoadPage.hpp"

#include <cmath>
#include <utility>

#include "app/opening/Scenes.hpp"
#include "platform/scene/SceneLoader.hpp"

namespace ozm {

void EnterLoadPage::start() {
    startRoutine("StartLoad", StartLoad(kGameScene));
}

void EnterLoadPage::update() {
    fTime += scene().deltaTime();
    if (fTime >= 1) fTime = 0;
    Script->setValue(fTime);
}

Routine EnterLoadPage::StartLoad(std::string strSceneName) {
    // The flag is set as it is read, so a second call ends here without another load.
    if (std::exchange(IsLoadGame, true)) co_return;

    const std::shared_ptr<const LoadProgress> load = SceneLoader::inst().loadAsync(strSceneName);
    while (!load->isDone) {
        textScript->setText(std::to_string(std::lrint(load->progress * 100)));
        ScriptPercent->setValue(load->progress);
        co_await nextFrame();
    }
}

}  // namespace ozm
