/*
 * Runs the home screen: it asks for news, passes the answers to the parts of the screen, and leads
 * the player through popups and notices in a fixed order. OnUpdatePanel sets bFirstUpdate, and the
 * next UpdateAlarm then starts BeginPopupCheck, which ends in a loop that asks for the alarms
 * again and again. Season results and the review flag wait in members until that routine takes
 * them. The answers to the message popups come back by handle in OnPopupOK and OnPopupCancel. A
 * change of club clears what belonged to the old one.
 */
#include "app/home/OzmPanelHome.hpp"

#include <utility>

#include "club/events/OzmCtrlPopupDailyCheck.hpp"
#include "competitions/cups/ChallengePopups.hpp"
#include "competitions/league/LeaguePopups.hpp"
#include "competitions/ranking/RankingPopups.hpp"
#include "development/collection/OzmIllustratedManager.hpp"
#include "live/screens/OzmCtrlPopupLiveResult.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Controls.hpp"
#include "ui/Links.hpp"
#include "widgets/looks/OzmEmblemManager.hpp"
#include "widgets/looks/OzmUniformManager.hpp"
#include "widgets/openPopup.hpp"

namespace ozm {
namespace {

constexpr int kReviewHandle = 0;
constexpr int kMatchRecoveryHandle = 10;
constexpr int kNoLeagueYetMessage = 64;
constexpr int kClubInfoTab = 0;
constexpr int kCollectionTab = 3;
constexpr int kFriendInvitationTab = 3;
constexpr float kAlarmPollSeconds = 15;

// Passes straight through if the popup is not open, so callers need not know whether they opened
// it.
Routine untilHidden(eCtrl popup) {
    while (OzmCtrlManager::isShown(popup)) co_await nextFrame();
}

/// A refusal ends the wait too, so that one failed request holds up nothing else.
Routine untilAnswered() {
    while (!OzmWebServer::inst().IsValidRequest()) co_await nextFrame();
}

/// Shows a season's result, if one is waiting, and waits until the player has closed it.
template <class Popup, class Record>
Routine showSeasonResult(std::optional<Record>* result) {
    // The result is taken out of the member as it is handed over, so a second run does not show it
    // again.
    if (*result) OzmCtrlManager::GetCtrl<Popup>().SetPopup(*std::exchange(*result, std::nullopt), 0);
    co_await untilHidden(Popup::kId);
}

bool hasFinishedUpgrade(const OzmClubManager& club) {
    using enum eOzmClubSocial;
    for (const eOzmClubSocial facility : {Sponser, Stadium, Staff}) {
        if (club.GetClubSocialCool(facility) == 0 && club.GetClubSocialSuccess(facility) == 1) return true;
    }
    return false;
}

}  // namespace

OzmPanelHome::OzmPanelHome() {
    on("OnClickMatchInfo", &OzmPanelHome::OnClickMatchInfo);
    on("OnClickShuffle", &OzmPanelHome::OnClickShuffle);
    on("OnClickBGM", &OzmPanelHome::OnClickBGM);
    on("OnClickOpenCafe", &OzmPanelHome::OnClickOpenCafe);
    on("OnClickKakaoInvite", &OzmPanelHome::OnClickKakaoInvite);
    on("OnPopupOK", &OzmPanelHome::OnPopupOK);
    on("OnPopupCancel", &OzmPanelHome::OnPopupCancel);
    // The callback holds this panel's address, so the panel has to live for as long as the club
    // manager may call it.
    OzmClubManager::inst().whenClubChanges([this] { forgetClub(); });
}

void OzmPanelHome::forgetClub() {
    // Makes requestWhatIsMissing fetch the new club's ranking, exchange and bingo once more.
    m_bOnetime = true;
    m_bReviewAlarm = false;
    cNewTQSeason.reset();
    cNewSeason.reset();
    cNewInfinitySeason.reset();
    m_ctrlHomeItemList->hideAll();
    m_ctrlContext->showBadges({}, false);
}

void OzmPanelHome::EnableControl(bool /*enable*/) {
    m_ctrlHomeItemList->SetUsingItem();
    m_ctrlHomeItemList->SetEventCollectInfo();
    m_ctrlHomeItemList->SetEventBingoInfo();
    m_ctrlHomeItemList->SetExchangeInfo();
}

void OzmPanelHome::OnUpdatePanel() {
    // m_bInit is used up here, so the news is not asked for again on later updates until it is set
    // anew.
    if (std::exchange(m_bInit, false)) requestNews();
    m_ctrlLevel->SetControl();
    m_showcase->showClub();

    const int clubId = OzmClubManager::inst().GetMyClubID();
    // A match file that still exists for this club leads to a prompt whose OK opens the result
    // popup to resend it. The prompt is held back while that popup is open.
    if (OzmDataManager::inst().IsExistMatchFile(clubId) && !OzmCtrlManager::isShown(eCtrl::PopupLiveResult)) {
        OzmCtrlManager::ActivePopup(kMatchRecoveryHandle, &object(), ePopupType::Warning,
                                    localText("popupMsg", "matchRecovery"), localText("msg", "confirm"));
    }
    bFirstUpdate = true;
}

void OzmPanelHome::requestNews() {
    OzmWebServer& server = OzmWebServer::inst();
    server.RequestHomeInfo();
    server.RequestBuffEventList();
    server.RequestEventMatchCool();
    // An association ID of 0 means that the club has none.
    if (OzmClubManager::inst().GetAssociationID() != 0) server.RequestAssociationBuildingInfo();
    server.RequestAdvertisementList();
    server.RequestMyClubAlarm();
    m_lastUpdate = 0;
}

void OzmPanelHome::SetMatchInfo(const CHomeLumenLeagueInfo& league, const CHomeWorldRankingInfo& ranking,
                                const CHomeChallengeInfo& challenge,
                                const CHomeTournamentInfoList& tournaments) {
    m_ctrlTQLeague->SetData(league);
    m_ctrlRanking->SetData(ranking);
    m_ctrlInfinity->SetData(challenge);
    m_ctrlTournament->SetData(tournaments);
}

void OzmPanelHome::OnAdsList(const CAdvertisementList& adverts) {
    using enum eOzmMSGAdvertisement;
    // A blank record stands in for an empty list, on which front() would be undefined.
    const CAdvertisement slot = adverts.empty() ? CAdvertisement() : adverts.front();
    const int limit = slot.integer(PlayLimitCount);
    // A limit of 0 or less is no limit. With a limit of 5, a count of 4 leaves the slot open and a
    // count of 5 uses it up.
    const bool isUsedUp = limit > 0 && slot.integer(PlayCount) >= limit;
    m_bShowADs = slot.integer(CoolTime) == 0 && !isUsedUp;
}

void OzmPanelHome::UpdateEventMatchCool(const CEventMatchCool& events) {
    using enum eOzmMSGEventMatchCool;
    m_trmMatchEventEmblem->setActive(events.integer(ArcadeEvent) != 0 || events.integer(ATeamEvent) != 0);
}

void OzmPanelHome::UpdateAlarm(const CMyClubAlarm& alarms) {
    using enum eOzmMSGMyClubAlarm;
    m_ctrlContext->showBadges(alarms,
                              OzmClubManager::inst().m_cMyClubInfo.integer(eOzmMSGClubInfo::FreeBuy) == 1);

    OzmWebServer& server = OzmWebServer::inst();
    // These go out before the popup check starts, because showOpeningPopups waits for their
    // answers.
    if (alarms.integer(WorldRankingNewSeason) == 1) server.RequestNewSeasonAlarm();
    if (alarms.integer(LumenLeagueNewSeason) == 1) server.RequestNewTQSeasonAlarm();
    if (alarms.integer(ChallengeNewSeason) == 1) server.RequestNewInfinitySeasonAlarm();
    m_bReviewAlarm = alarms.integer(Review) == 1;
    // Here 0 is the signal, unlike the alarms above. It has to come before the popup check, which
    // asks the tutorial whether to start.
    if (alarms.integer(Tutorial) == 0) OzmTutorialManager::inst().MarkAllClear();

    // Alarms are polled, so without this flag each answer would run the popups anew.
    if (std::exchange(bFirstUpdate, false)) {
        // The earlier routine does not end by itself, and two of them would poll at the same time.
        stopRoutine("BeginPopupCheck");
        startRoutine("BeginPopupCheck", BeginPopupCheck());
    }
}

Routine OzmPanelHome::BeginPopupCheck() {
    OzmTutorialManager& tutorial = OzmTutorialManager::inst();
    // The tutorial goes before the opening popups, which are left out if it starts or its Basic
    // stage is in progress.
    if (!tutorial.StartTutorial() && !tutorial.IsProgress(eTutorialStage::Basic))
        co_await showOpeningPopups();
    co_await requestWhatIsMissing();
    showNotices();
    co_await showCollectionNotice();
    // Does not return, so nothing can follow it.
    co_await pollAlarms();
}

Routine OzmPanelHome::showOpeningPopups() {
    OzmClubManager& club = OzmClubManager::inst();
    if (club.IsDailyReward())
        OzmCtrlManager::GetCtrl<OzmCtrlPopupDailyCheck>().SetPopup(true, club.GetDailyCount());
    co_await untilHidden(eCtrl::PopupDailyCheck);

    // The seasons' results were asked for only a moment ago.
    co_await untilAnswered();
    co_await showSeasonResult<OzmCtrlPopupTQLeagueResult>(&cNewTQSeason);
    co_await showSeasonResult<OzmCtrlPopupWorldRankingResult>(&cNewSeason);
    co_await showSeasonResult<OzmCtrlPopupInfinityResult>(&cNewInfinitySeason);
    co_await askForReview();
}

Routine OzmPanelHome::askForReview() {
    // Other questions use the same message popup, such as the one about match recovery.
    co_await untilHidden(eCtrl::PopupMsg);
    // Read after the wait, as an alarm or a change of club may have altered the flag meanwhile.
    if (std::exchange(m_bReviewAlarm, false)) {
        OzmCtrlManager::ActivePopup(kReviewHandle, &object(), ePopupType::Confirm,
                                    localText("popupMsg", "review"));
    }
    co_await untilHidden(eCtrl::PopupMsg);
}

Routine OzmPanelHome::requestWhatIsMissing() {
    OzmClubManager& club = OzmClubManager::inst();
    OzmWebServer& server = OzmWebServer::inst();
    if (std::exchange(m_bOnetime, false)) {
        server.RequestLastSeasonRankInfo(club.GetMyClubID());
        server.RequestExchangeInfo();
        server.RequestEventBingoInfo();
    }
    // The flag is lowered as the request goes out, so each raising leads to one request.
    if (std::exchange(club.m_updateNeedInven, false)) server.RequestInventoryItemList(eOzmInventory::All);
    if (std::exchange(club.m_updateNeedEventCollect, false)) server.RequestEventCollectInfo();
    co_await untilAnswered();
}

Routine OzmPanelHome::showCollectionNotice() {
    OzmIllustratedManager& book = OzmIllustratedManager::inst();
    co_await book.CheckCurrentEnable();
    // m_bEnable is read after the check has run to its end.
    if (book.m_bEnable) {
        m_ctrlHomeItemList->AddNotices("newRegister", kCollectionTab);
    } else {
        m_ctrlHomeItemList->RemoveNotices("newRegister");
    }
}

void OzmPanelHome::showNotices() {
    // The emblem and uniform notices are just added here, while the upgrade notice is also taken
    // back when it no longer holds.
    if (OzmEmblemManager::inst().CheckCurrentRelease())
        m_ctrlHomeItemList->AddNotices("newEmblem", kClubInfoTab);
    if (OzmUniformManager::inst().CheckCurrentRelease())
        m_ctrlHomeItemList->AddNotices("newUniform", kClubInfoTab);
    if (hasFinishedUpgrade(OzmClubManager::inst())) {
        m_ctrlHomeItemList->AddNotices("compUpgrade", kClubInfoTab);
    } else {
        m_ctrlHomeItemList->RemoveNotices("compUpgrade");
    }
}

Routine OzmPanelHome::pollAlarms() {
    while (true) {
        // Has to come first, since the continue below would otherwise spin without giving up the
        // frame.
        co_await nextFrame();
        m_lastUpdate += scene().deltaTime();
        if (m_lastUpdate <= kAlarmPollSeconds) continue;
        m_lastUpdate = 0;
        OzmWebServer::inst().RequestMyClubAlarm();
    }
}

void OzmPanelHome::OnPopupOK(int handle) {
    if (handle == kMatchRecoveryHandle) {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupLiveResult>().SetPopup(OzmCtrlPopupLiveResult::Opening::Resend);
    } else if (handle == kReviewHandle) {
        m_bReviewAlarm = false;
        OzmWebServer::inst().RequestReviewAlarm();
        OzmGlobal::GoMarket();
    }
}

void OzmPanelHome::OnPopupCancel(int handle) {
    // Cancel matters for the review alone; for the recovery prompt nothing is done.
    if (handle != kReviewHandle) return;
    m_bReviewAlarm = false;
    OzmClubManager::inst().UpdateMyAlarm(eOzmMSGMyClubAlarm::Review);
}

void OzmPanelHome::OnClickMatchInfo(Summary summary) {
    const OzmClubManager& club = OzmClubManager::inst();
    switch (summary) {
        case Summary::League:
            // Both must hold for a refusal: a club at or above the limit gets in even if
            // IsLumenLeagueNotYet is true.
            if (club.IsLumenLeagueNotYet() && club.GetClubLevel() < OzmGlobal::limitLvLumenLeague)
                return toast(kNoLeagueYetMessage);
            return OzmPanelManager::SetCurPanel(eOzmPanel::MatchLumenLeague);
        case Summary::WorldRanking:
            if (club.GetClubLevel() < OzmGlobal::limitLvWorldRanking)
                return toast("limitLv", OzmGlobal::limitLvWorldRanking);
            return OzmPanelManager::SetCurPanel(eOzmPanel::MatchWorldRaking);
        case Summary::Challenge: return OzmPanelManager::SetCurPanel(eOzmPanel::MatchChallenge);
        case Summary::Tournament: return OzmPanelManager::SetCurPanel(eOzmPanel::MatchTournament);
    }
}

void OzmPanelHome::OnClickShuffle() {
    openPopup(eCtrl::PopupShuffle);
}

void OzmPanelHome::OnClickBGM() {
    OzmAudioManager::inst().OnShuffleBGM(eOzmBGM::RANDOM);
}

void OzmPanelHome::OnClickOpenCafe() {
    OzmGlobal::GoCummunity();
}

void OzmPanelHome::OnClickKakaoInvite() {
    enterOnTab(eOzmPanel::Friend, kFriendInvitationTab);
}

}  // namespace ozm
