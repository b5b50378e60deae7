/*
 * Runs the match screen on top of the live state. Each frame, update copies the score, picks an
 * effect for the current play state, records goals and looks for the end of the match. The buttons
 * change camera, speed, squad and options, with the game speed shared between quick view and the
 * slow-down under the squad popup. LiveExit is the one way out, for a match given up as well as
 * for one played to its end, and only the latter opens the result popup.
 */
#include "live/screens/OzmPanelLive.hpp"

#include "live/AutoPlay.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/OzmHUDDisplay.hpp"
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "live/screens/OzmCtrlPopupLiveOption.hpp"
#include "live/screens/OzmCtrlPopupLiveResult.hpp"
#include "platform/device/Application.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Controls.hpp"
#include "widgets/openPopup.hpp"

namespace ozm {
namespace {

using eLiveEffect = OzmPanelLive::eLiveEffect;

constexpr std::string_view kEffectRoutine = "BeginAnimCheck";
constexpr std::string_view kSlowDownRoutine = "BeginGameStop";
constexpr int kGiveupHandle = 0;
constexpr int kNeedsQuickViewMessage = 76;

constexpr float kEffectStaySeconds = 2;
constexpr float kEffectRestSeconds = 3;
constexpr float kQuickViewSpeed = 2;
constexpr float kSlowestSpeed = 0.2f;
constexpr float kSlowingPerFrame = 0.1f;

sOptions& options() {
    return OzmDataManager::inst().options;
}

bool isInBasicTutorial() {
    return OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic);
}

bool hasQuickView() {
    const OzmClubManager& club = OzmClubManager::inst();
    const CClubInfo& record = club.m_cMyClubInfo;
    // The remaining time counts from the last club update: 60 seconds left at time 100 last until
    // 160, so at 130 quick view is still on.
    const float ends = club.m_fLastUpdateTimeClub + record.integer(eOzmMSGClubInfo::QuickViewCool);
    return record.integer(eOzmMSGClubInfo::QuickViewItem) != 0 && ends > Scene::current().time();
}

std::optional<eLiveEffect> effectOf(const sGameState& game) {
    using enum ePlayState;
    switch (game.ePlayMode) {
        case Goal: return eLiveEffect::Goal;
        // The kick-off of the second half needs no effect, as HalfTime has already announced that
        // half.
        case BeforeKickOff: return game.bSecondHalf ? std::nullopt : std::optional(eLiveEffect::FirstHalf);
        case HalfTime: return eLiveEffect::SecondHalf;
        case HalfTimeScene: return eLiveEffect::HalfTime;
        case PenaltyKick: return eLiveEffect::PenaltyKick;
        case Offside: return eLiveEffect::OffSide;
        case Whistle:
        case Injury:
        case Card_Yellow:
        case Card_Red:
            // Relies on the order of the enum: kinds after COLLISION show nothing.
            return game.eFoulType <= eNotiFoulKind::COLLISION ? std::optional(eLiveEffect::Foul)
                                                              : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

OzmPanelLive::OzmPanelLive() {
    m_BGM = eOzmBGM::NONE;
    OzmLiveManager::inst().mMinimap = part("minimap");
    on("OnClickCamera", &OzmPanelLive::OnClickCamera);
    on("OnClickQuickView", &OzmPanelLive::OnClickQuickView);
    on("OnClickSquad", &OzmPanelLive::OnClickSquad);
    on("OnClickOption", &OzmPanelLive::OnClickOption);
    on("OnExitOption", &OzmPanelLive::OnExitOption);
    on("OnClickGiveup", &OzmPanelLive::OnClickGiveup);
    on("OnPopupOK", &OzmPanelLive::OnPopupOK);
}

void OzmPanelLive::onEnable() {
    OzmLiveManager& live = OzmLiveManager::inst();
    live.liveRoot().m_hudRoot->setActive(true);
    live.mMinimap->InitMinimap();
    // A match that ended under the squad popup has left it locked.
    live.SetMinimapLock(false);

    // The panel is used again for the next match, which must not start with old goals or a running
    // effect.
    m_listScorer.clear();
    m_ctrlScore->showSides();
    m_ctrlGaolPlayer->setActive(false);
    m_trmStatistics->reset();
    stopAnim();
    m_trmMenuRoot->setActive(true);
    m_btnSquad->setOn(false);
    m_btnOption->setOn(false);

    // Has to be settled before applyQuickView, which turns the option off when this is false.
    m_bIsEnableQuickView = hasQuickView() || isInBasicTutorial();
    applyQuickView();
    // Any mode but 0 keeps the camera chosen in the options and just applies it.
    OnClickCamera(1);
}

void OzmPanelLive::update() {
    const OzmLiveState& live = OzmLiveManager::inst().liveRoot();
    if (!live.m_bEnableState) return m_trmStatistics->reset();

    m_ctrlScore->SetData(live.m_State);
    // LiveExit deactivates the panel, and nothing below should run for a finished match.
    if (live.m_bEndMatch) return LiveExit(false);

    if (const auto effect = effectOf(live.m_State)) PlayAnim(*effect);
    // recordGoal raises the players' counts on each call, so it has to run once per goal, whereas
    // PlayAnim drops repeats by itself.
    if (live.IsValidCurPlayMode(ePlayState::Goal, false)) recordGoal(live);
    m_trmStatistics->follow(live,
                            !m_ctrlGaolPlayer->isActive() && !OzmCtrlManager::isShown(eCtrl::PopupLiveSquad));
}

void OzmPanelLive::recordGoal(const OzmLiveState& live) {
    OzmLivePlayer* scorer = live.modelOf(live.m_State.mainPlayerIndex);
    if (!scorer) return;

    // Counted up first, so the saved number includes this goal: a player on 1 is saved with 2.
    OzmScorerSave goal{
        .m_goalPlayer = scorer, .m_time = live.m_State.iMin, .m_goalCount = ++scorer->m_iGoals};
    OzmLivePlayer* assistant = live.modelOf(live.m_State.assistPlayerIndex);
    // The assist counts when it comes from another player of the scorer's own team. Otherwise the
    // goal is saved without one.
    if (assistant && assistant != scorer && assistant->m_iTeam == scorer->m_iTeam) {
        goal.m_assistPlayer = assistant;
        goal.m_assistCount = ++assistant->m_iAssists;
    }
    // The statistics make way for the banner, and update keeps them away while it is shown.
    m_trmStatistics->dismiss();
    m_ctrlGaolPlayer->SetGoalPlayer(goal);
    m_listScorer.push_back(goal);
}

void OzmPanelLive::PlayAnim(eLiveEffect eType) {
    // The play state lasts many frames and asks for the same effect on each; starting over every
    // time would freeze it at its beginning.
    if (oldPlayIndex == eType) return;
    // The old routine goes first, or it would wake up later and stop the new effect. stopAnim then
    // needs the old index, so the new one is stored after it.
    stopRoutine(kEffectRoutine);
    stopAnim();
    oldPlayIndex = eType;
    startRoutine(kEffectRoutine, BeginAnimCheck(m_Effects[toInt(eType)]));
}

void OzmPanelLive::stopAnim() {
    if (!oldPlayIndex) return;
    SceneObject& effect = *m_Effects[toInt(*oldPlayIndex)];
    stopTween(effect, "Pos");
    effect.setActive(false);
    // The tween may have moved the effect, so it is stopped and the position reset for the next
    // showing.
    effect.position = {};
    oldPlayIndex.reset();
}

// The effect stands for 2 seconds and then has 3 more for its "Pos" tween. stopAnim at the end
// clears the index, so the same effect can play again.
Routine OzmPanelLive::BeginAnimCheck(Handle<SceneObject> effect) {
    effect->setActive(true);
    co_await seconds(kEffectStaySeconds);
    playTween(*effect, "Pos");
    co_await seconds(kEffectRestSeconds);
    stopAnim();
}

void OzmPanelLive::OnClickCamera(int mode) {
    const int current = toInt(options().m_curCameraType);
    // Mode 0 steps to the next camera and wraps round: with three cameras, 2 is followed by 0.
    const int chosen = mode == 0 ? (current + 1) % toInt(eLiveCamMode::Num) : current;
    for (int camera = 0; SceneObject * sign : m_btnCamera) sign->setActive(camera++ == chosen);

    OzmLiveManager& live = OzmLiveManager::inst();
    live.liveRoot().SetCurCamera(static_cast<eLiveCamMode>(chosen));
    live.SetMinimapEnable(true);
}

void OzmPanelLive::OnClickQuickView() {
    if (!m_bIsEnableQuickView) toast(kNeedsQuickViewMessage);
    // Switched even when quick view is not available; applyQuickView then puts it back to off and
    // sets the button right.
    options().m_curUseQuickview = !options().m_curUseQuickview;
    applyQuickView();
}

void OzmPanelLive::applyQuickView() {
    // A reference into the options, so a quick view that is no longer allowed is switched off
    // there too, and the speed returns to 1.
    bool& isOn = options().m_curUseQuickview;
    isOn = isOn && m_bIsEnableQuickView;
    m_btnQuickView->setOn(isOn);
    OzmLiveManager::inst().m_fGameSpeed = isOn ? kQuickViewSpeed : 1;
}

void OzmPanelLive::OnClickSquad() {
    if (OzmCtrl* popup = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupLiveSquad)) {
        popup->receive("OnClickExit");
        return;
    }
    // Opened before the routine starts, because the routine ends as soon as the popup is not
    // shown. Stopping an earlier one keeps two from lowering the speed together.
    openPopup(eCtrl::PopupLiveSquad);
    stopRoutine(kSlowDownRoutine);
    startRoutine(kSlowDownRoutine, BeginGameStop());
}

Routine OzmPanelLive::BeginGameStop() {
    OzmLiveManager& live = OzmLiveManager::inst();
    const auto giveWay = [&](bool toPopup) {
        live.SetMinimapLock(toPopup);
        live.SetMinimapEnable(!toPopup);
        m_trmMenuRoot->setActive(!toPopup);
    };

    giveWay(true);
    while (OzmCtrlManager::isShown(eCtrl::PopupLiveSquad)) {
        // The game slows down but does not stop: from 1 it takes about 8 frames to reach 0.2, from
        // quick view's 2 about 18.
        live.m_fGameSpeed = std::max(kSlowestSpeed, live.m_fGameSpeed - kSlowingPerFrame);
        co_await nextFrame();
    }
    giveWay(false);
    m_btnSquad->setOn(false);
    // Brings back the full speed, 1 or 2, that the loop has lowered.
    applyQuickView();
}

void OzmPanelLive::OnClickOption() {
    // Passing its own object makes this panel the one that hears "OnExitOption".
    OzmCtrlManager::GetCtrl<OzmCtrlPopupLiveOption>().SetPopup(object());
}

void OzmPanelLive::OnClickGiveup() {
    if (isInBasicTutorial()) return toast("noGiveupInTutorial");
    OzmCtrlManager::ActivePopup(kGiveupHandle, &object(), ePopupType::Confirm,
                                localText("popupMsg", "giveup"));
}

void OzmPanelLive::OnPopupOK(int handle) {
    // The confirm popup sends back the handle it was given, so answers to other questions are
    // ignored.
    if (handle != kGiveupHandle) return;
    AutoPlay::SetAutoEnable(false);
    LiveExit(true);
}

void OzmPanelLive::LiveExit(bool bIsGiveup) {
    if (OzmCtrl* squad = OzmCtrlManager::GetCtrl(eCtrl::PopupLiveSquad)) {
        squad->receive("OnClickExit");
        squad->receive("OnMatchEnd");
    }
    OzmCardManager::inst().MakeFMTList();
    OzmLiveManager& live = OzmLiveManager::inst();
    // Numbers the models afresh from 0 in list order.
    for (int index = 0; OzmLivePlayer * model : live.m_cLiveInfo.allPlayerModel) model->m_iIndex = index++;
    setActive(false);

    if (bIsGiveup) {
        const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
        OzmWebServer::inst().RequestMatchGiveup(opponent.eMatchType, opponent.iClubID);
        OzmCtrlManager::GetCtrl<OzmCtrlBackButton>().OnClickBack();
        // A match given up ends live mode here. After the final whistle the result popup still
        // needs it and ends it when the user leaves.
        live.EndLiveMode();
    } else {
        live.liveRoot().m_hudRoot->setActive(false);
        OzmCtrlManager::GetCtrl<OzmCtrlPopupLiveResult>().SetPopup(
            OzmCtrlPopupLiveResult::Opening::FinalWhistle);
        if (options().m_bVibrationAlram) scene().service<Application>().vibrate();
    }
}

}  // namespace ozm
