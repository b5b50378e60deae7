/*
 * Connects the mission screen to the program: it registers the row class and the panel, then says
 * which server reply reaches which method. Collecting a reward takes two replies, one to the
 * collection itself and one with the fresh list.
 */
#include "club/missions/install.hpp"

#include "club/missions/OzmCtrlItemMission.hpp"
#include "club/missions/OzmPanelMission.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "server/OzmWebServer.hpp"
#include "server/replies/ReplyRows.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {

void installMissions() {
    using Screen = OzmPanelMission;
    Layouts::current().registerClasses<OzmCtrlItemMission>();
    OzmPanelManager::inst().add<Screen>("club/missions");

    using enum eOzmMessage;
    ReplyRows& replies = OzmWebServer::inst().replies();
    replies.onSuccess(MyMissionList).toShown(&Screen::SetMissionListAll);
    replies.onSuccess(MissionDailyList).toShown(&Screen::SetMissionList<CMissionDailyList>);
    replies.onSuccess(MissionList).toShown(&Screen::SetMissionList<CMissionList>);
    // Clearing a beginners' mission brings back the same list type as asking for the list.
    replies.onSuccess(MissionTutorialList, MissionTutorialClear)
        .toShown(&Screen::SetMissionList<CMissionTutorialList>);

    replies.onSuccess(MissionDailyComplete).followUp(&OzmWebServer::RequestMissionDailyList);
    replies.onSuccess(MissionComplete).followUp(&OzmWebServer::RequestMissionList);
    replies.onSuccess(MissionTutorialComplete).followUp(&OzmWebServer::RequestMissionTutorialList);
    // Raises the flag that lets the follow-up list keep its rows.
    replies.onSuccess(MissionDailyComplete, MissionComplete, MissionTutorialComplete)
        .toShown(&Screen::OnSuccessReward);
}

}  // namespace ozm
