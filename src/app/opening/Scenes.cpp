/*
 * Defines the three scenes as lists of build steps and starts the first or the last of them. A
 * marker object under the scene's root records that the chain was begun here; the guard in the two
 * later scenes looks for it, and without it loads the scene at position 0 instead.
 */
#include "app/opening/Scenes.hpp"

#include "app/opening/EnterLoadPage.hpp"
#include "app/opening/OzmOpening.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "services/install.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

constexpr const char* kOpeningScene = "SceneOpening";
constexpr const char* kLoadingScene = "SceneLoading";
/// Outlives the scenes, and so shows that their chain was started properly.
constexpr const char* kChainMarker = "Root";

/// The screens wait until all of the game scene is loaded.
class FirstScreen : public Component {
public:
    void onEnable() override { OzmPanelManager::SetCurPanel(eOzmPanel::Login); }
};

SceneLoader::BuildStep buildLayout(const char* layout) {
    return [layout](SceneObject& root) { Layouts::current().instantiate(layout, root); };
}

SceneLoader::BuildStep buildScreen(eOzmPanel screen) {
    return [screen](SceneObject&) { OzmPanelManager::GetPanel(screen); };
}

void addGuard(SceneObject& root) {
    root.add<OzmScenePartialRun>();
}

void enterGame(SceneObject& root) {
    addGuard(root);
    root.add<FirstScreen>();
    startServices();
}

}  // namespace

void OzmScenePartialRun::awake() {
    SceneObject& top = scene().root();
    // Only an object directly below the scene's root acts as a guard.
    if (object().parent() != &top || top.child(kChainMarker)) return;
    setActive(false);
    // The marker is added before the load, so that the guards of the scenes that follow let them
    // run.
    top.addChild(kChainMarker);
    SceneLoader::inst().load(SceneLoader::inst().nameAt(0));
}

void startScenes(bool skipsOpening) {
    Layouts::current().registerClasses<OzmOpening, EnterLoadPage>();
    OzmPanelManager::SetCurPanel(eOzmPanel::None);

    SceneLoader& loader = SceneLoader::inst();
    // The order matters: the guard loads position 0 and the opening loads position 1.
    loader.define(kOpeningScene, {buildLayout("app/OzmOpening")});
    loader.define(kLoadingScene, {addGuard, buildLayout("app/EnterLoadPage")});
    loader.define(kGameScene, {buildScreen(eOzmPanel::Login), enterGame});

    // Must come before the load. When the opening is skipped, the game scene's guard would
    // otherwise find no marker and go back to it.
    Scene::current().root().addChild(kChainMarker);
    loader.load(skipsOpening ? kGameScene : kOpeningScene);
}

}  // namespace ozm
