/*
 * Connects the server client to the interface: the scene gets a ServerLink that reads the club
 * copy and forwards requests, the control manager gets the loading overlay, and the web server's
 * rows get the club steps. ClubLink holds no data of its own, so each call asks the singletons
 * afresh.
 */
#include "server/install.hpp"

#include "foundation/OzmDataManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/ServerLink.hpp"

namespace ozm {
namespace {

constexpr int kFullCondition = 100;

class ClubLink final : public ServerLink {
public:
    // Asking lowers the flag, so one change is reported to a single caller and a second poller
    // would miss it.
    bool takeClubChange() override { return OzmClubManager::inst().m_cMyClubInfo.GetDirty(); }

    Gauge matchPoints() const override {
        const OzmClubManager& club = OzmClubManager::inst();
        // The ceiling follows the club's level, while the condition gauge below always ends at
        // kFullCondition.
        const int maximum = OzmDataManager::inst().GetClubLevel(club.GetClubLevel()).iStamina;
        return {club.GetClubMatchPoint(), maximum, club.GetClubMatchPointCount()};
    }

    Gauge conditionPoints() const override {
        const OzmClubManager& club = OzmClubManager::inst();
        return {club.GetClubConditionPoint(), kFullCondition, club.GetClubConditionPointCount()};
    }

    void RequestUsingMatchPoints() override { OzmWebServer::inst().RequestUsingMatchPoints(); }
    void RequestUsingConditions() override { OzmWebServer::inst().RequestUsingConditions(); }
    std::string baseUrl() const override { return OzmWebServer::inst().loginUrl(); }
};

}  // namespace

void installServer(Scene& scene) {
    scene.provide<ServerLink>(std::make_shared<ClubLink>());
    OzmCtrlManager::inst().add<OzmCtrlLoading>("server");
    addClubStateReplies(OzmWebServer::inst().replies());
}

}  // namespace ozm
