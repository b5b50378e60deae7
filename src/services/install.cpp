/*
 * Puts the desktop services into the current scene under their abstract types, and separately
 * wakes the managers that use them. installServices has to run before startServices, because the
 * managers need those services once they wake.
 */
#include "services/install.hpp"

#include "foundation/OzmDataManager.hpp"
#include "server/OzmClubManager.hpp"
#include "services/FirebaseManager.hpp"
#include "services/GoogleMobileAdsManager.hpp"
#include "services/OzmAdsManager.hpp"
#include "services/OzmAndroidManager.hpp"
#include "services/OzmGPGSManager.hpp"
#include "services/desktop/DesktopActivity.hpp"
#include "services/desktop/HouseAds.hpp"
#include "services/desktop/LocalFirebase.hpp"
#include "services/desktop/LocalProfile.hpp"

namespace ozm {

void installServices() {
    Scene& scene = Scene::current();
    scene.provide<Activity>(std::make_shared<DesktopActivity>());
    scene.provide<PlayGames>(std::make_shared<LocalProfile>());
    scene.provide<MobileAds>(std::make_shared<HouseAds>());
    scene.provide<Firebase>(std::make_shared<LocalFirebase>());
}

void startServices() {
    OzmAndroidManager::inst();
    GoogleMobileAdsManager::inst();
    OzmAdsManager::inst();
    // The callback takes a plain int and casts it here, which keeps the platform's enum out of the
    // club manager's side of the call.
    OzmClubManager::inst().reportAchievementsTo([](int achievement) {
        OzmGPGSManager::inst().AchievementComplete(static_cast<eOzmGPGSAchievement>(achievement));
    });
    // Ties event logging to the live-server flag.
    FirebaseManager::inst().logEvent = OzmDataManager::inst().Build_IsLiveServer;
}

}  // namespace ozm
