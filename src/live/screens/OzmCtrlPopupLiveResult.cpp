/*
 * Reports a finished match and leads the user from the score page to the experience page and out.
 * SetPopup takes the match from the engine or from the stored file, then starts SendResult, which
 * sends one request at a time and waits for the flag that its reply sets in m_chain. That state
 * also decides which buttons showPage offers. What the replies bring reaches the club once,
 * through OnClickNext or through leave, whichever comes first. Auto play presses the same buttons
 * on a timer.
 */
#include "live/screens/OzmCtrlPopupLiveResult.hpp"

#include "club/profile/OzmCtrlPopupLevelup.hpp"
#include "live/AutoPlay.hpp"
#include "live/MatchReport.hpp"
#include "live/OzmLiveManager.hpp"
#include "live/screens/OzmCtrlPopupScorer.hpp"
#include "live/screens/OzmPanelLive.hpp"
#include "live/screens/ResultPages.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLeaving = "leave";
constexpr float kAutoPageSeconds = 3;
constexpr float kPlayerBuffDelay = 0.1f;
constexpr float kAssociationBuffDelay = 0.3f;

// The delays of 0, 0.1 and 0.3 seconds stagger the bubbles. An association level of 0 means no
// buff.
void announceBuffs() {
    using enum eOzmBuffEventID;
    const OzmClubManager& club = OzmClubManager::inst();
    auto& bubbles = OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>();
    if (club.IsEnableBuff(ClubEXP)) bubbles.SetPopupEventBuff(ClubEXP, 0);
    if (club.IsEnableBuff(PlayerEXP)) bubbles.SetPopupEventBuff(PlayerEXP, kPlayerBuffDelay);
    if (const int level = club.IsEnableAssosiationBuff_EXP(); level > 0) {
        const int bubble = OzmCtrlBuffDesc::kNewPlayer + toInt(eOzmAssociationBuilding::TrainingCenter);
        bubbles.SetPopupAssosiationBuff(bubble, level, kAssociationBuffDelay);
    }
}

template <class Popup>
void closeIfShown() {
    if (Popup* popup = OzmCtrlManager::GetEnableCtrl<Popup>()) popup->OnClickExit();
}

}  // namespace

OzmCtrlPopupLiveResult::OzmCtrlPopupLiveResult()
    : m_scorePage(part("scorePage")), m_expPage(part("expPage")) {
    on("SetPopup", &OzmCtrlPopupLiveResult::SetPopup);
    on("OnClickPrev", &OzmCtrlPopupLiveResult::OnClickPrev);
    on("OnClickNext", &OzmCtrlPopupLiveResult::OnClickNext);
    on("OnClickScorer", &OzmCtrlPopupLiveResult::OnClickScorer);
    on("OnClickConfirm", &OzmCtrlPopupLiveResult::OnClickConfirm);
}

// Home stands for the user's side here, wherever the match was played, so isWin asks whether the
// user won.
int OzmCtrlPopupLiveResult::homeScore() const {
    return m_match.sides[pairIndexOf(kUserSide)].iScore;
}

int OzmCtrlPopupLiveResult::awayScore() const {
    return m_match.sides[pairIndexOf(kOpponentSide)].iScore;
}

void OzmCtrlPopupLiveResult::SetPopup(Opening type) {
    const OzmDataManager& data = OzmDataManager::inst();
    const int clubId = OzmClubManager::inst().GetMyClubID();
    if (type == Opening::FinalWhistle) {
        m_match = finishedMatch();
        // Stored before the first request goes out, so that the result outlasts a chain that
        // breaks.
        data.WriteCurrentMatchFile(clubId, m_match);
    } else if (const std::optional<sSavedMatch> stored = data.LoadCurrentMatchFile(clubId)) {
        m_match = *stored;
        restoreMatch(m_match);
    } else {
        return;
    }
    m_opening = type;
    m_clubId = clubId;
    // Flags left from an earlier match would let the new chain skip its waits, so they are cleared
    // before SendResult starts.
    m_chain = {};
    object().moveToFront();
    setActive(true);
    m_noteUnsent->setActive(false);
    m_noteRefused->setActive(false);
    m_scorePage->show(m_match);
    showPage(Page::Score);
    OzmAudioManager::inst().UpdateBGM(isWin() ? eOzmBGM::Victory : eOzmBGM::Defeat);

    startRoutine(SendResult());
    if (AutoPlay::IsAutoEnable()) startRoutine(BeginAutoProcess());
}

// Each request waits for the success of the one before. A step that fails leaves its flag unset,
// so nothing after it is sent. This order is also why isComplete need not test the match result
// flag: the later replies are asked for only after it.
Routine OzmCtrlPopupLiveResult::SendResult() {
    OzmWebServer& server = OzmWebServer::inst();
    // The last three requests share their arguments. The time comes with the reply to the first,
    // so it is read when each request is sent.
    const auto send = [&](auto request) {
        (server.*request)(m_match.eMatchType, m_match.iClubID, homeScore(), awayScore(),
                          m_chain.nMatchResultTime);
    };
    std::vector<ScorerRecord> records;
    for (const auto& [id, goals, assists] : m_match.records) records.push_back({id, goals, assists});

    server.RequestMatchResult(m_match.eMatchType, m_match.iClubID, homeScore(), awayScore(), records);
    while (!m_chain.bSuccessMatchResult) co_await nextFrame();
    send(&OzmWebServer::RequestMatchResultClubExp);
    while (!m_chain.bSuccessClubExpResult) co_await nextFrame();
    send(&OzmWebServer::RequestMatchResultPlayerExp);
    while (!m_chain.bSuccessPlayerExpResult) co_await nextFrame();
    send(&OzmWebServer::RequestMatchResultRewardList);
    while (!m_chain.bSuccessRewardListResult) co_await nextFrame();
    // The chain is complete now, so the same page is shown again with its Next and Scorer buttons.
    showPage(Page::Score);
}

void OzmCtrlPopupLiveResult::OnSetMatchResult(int nParam) {
    m_chain.nMatchResultTime = nParam;
    m_chain.bSuccessMatchResult = true;
}

void OzmCtrlPopupLiveResult::OnSetMatchClubExp(const CClubInfo& newClubInfo, const CMatchExp& cMatchExp) {
    m_chain.m_newClubInfo = newClubInfo;
    m_chain.m_cMatchExp = cMatchExp;
    m_chain.bSuccessClubExpResult = true;
}

void OzmCtrlPopupLiveResult::OnSetMatchPlayerExp(const CPlayerList& newPlayerList,
                                                 const CMatchExp& cMatchExp) {
    m_chain.m_newPlayerList = newPlayerList;
    // Just this column is taken, as the club's experience came with the reply before and must
    // stay.
    m_chain.m_cMatchExp.set(eOzmMSGMatchExp::PlayerExp, cMatchExp.text(eOzmMSGMatchExp::PlayerExp));
    m_chain.bSuccessPlayerExpResult = true;
}

void OzmCtrlPopupLiveResult::onChainBroken(bool refused) {
    // A result that is refused when it is sent again will never be taken.
    const bool isLost = refused && m_opening == Opening::Resend;
    // A refusal at the final whistle keeps the file, so the result gets one more chance as a
    // resend.
    if (isLost) OzmDataManager::inst().DeleteCurrentMatchFile(m_clubId);
    (isLost ? m_noteRefused : m_noteUnsent)->setActive(true);
    // Set before showPage, which offers Confirm on the score page once the chain is broken.
    m_chain.isBroken = true;
    // The next match would forfeit this one and take the place of its stored result.
    AutoPlay::SetAutoEnable(false);
    showPage(Page::Score);
}

// After the final whistle the score page has none of these buttons while the chain runs. When it
// completes, Next and Scorer appear, and Confirm comes on the experience page. A broken chain or a
// resend offers Confirm on the score page as well.
void OzmCtrlPopupLiveResult::showPage(Page page) {
    const bool onScore = page == Page::Score;
    m_scorePage->setActive(onScore);
    m_expPage->setActive(!onScore);
    m_btnPrev->setActive(!onScore);
    m_btnNext->setActive(onScore && m_chain.isComplete());
    m_btnScorer->setActive(m_chain.isComplete());
    m_btnConfirm->setActive(!onScore || m_chain.isBroken || m_opening == Opening::Resend);
}

void OzmCtrlPopupLiveResult::OnClickNext() {
    showPage(Page::Experience);
    // Going back and forth between the pages must not fill them, merge or announce the buffs
    // again.
    if (m_chain.isMerged) return;
    fillExpPage();
    mergeIntoClub();
    announceBuffs();
}

void OzmCtrlPopupLiveResult::fillExpPage() {
    // The ratings went with the engine's match, so a resend lists no players.
    std::span<const CPlayer> players;
    if (m_opening == Opening::FinalWhistle) players = OzmLiveManager::inst().m_cLiveInfo.listMyPlayer;
    m_expPage->showClub(m_chain.m_newClubInfo, m_chain.m_cMatchExp.integer(eOzmMSGMatchExp::ClubExp));
    m_expPage->showPlayers(players, m_chain.m_newPlayerList,
                           m_chain.m_cMatchExp.integer(eOzmMSGMatchExp::PlayerExp));
}

void OzmCtrlPopupLiveResult::mergeIntoClub() {
    // Sets the mark and reads its old value in one step, since both OnClickNext and leave come
    // here.
    if (std::exchange(m_chain.isMerged, true)) return;
    OzmClubManager& club = OzmClubManager::inst();
    if (m_chain.bSuccessClubExpResult) {
        // Compared before the record is replaced: level 4 against a new 5 opens the popup, while
        // afterwards it would be 5 against 5.
        if (club.GetClubLevel() < m_chain.m_newClubInfo.integer(eOzmMSGClubInfo::Level)) {
            OzmCtrlManager::GetCtrl<OzmCtrlPopupLevelup>().SetPopup(m_chain.m_newClubInfo);
        }
        club.ReplaceMyClub(m_chain.m_newClubInfo);
    }
    // Each part has its own flag, so a chain that broke halfway still merges what did arrive.
    if (m_chain.bSuccessPlayerExpResult) club.UpdateMyPlayerList(m_chain.m_newPlayerList);
}

void OzmCtrlPopupLiveResult::OnClickScorer() {
    std::span<const OzmScorerSave> goals;
    // The goals live in the match panel and are not part of a resend, which shows an empty list.
    if (m_opening == Opening::FinalWhistle) goals = OzmPanelManager::GetPanel<OzmPanelLive>().m_listScorer;
    OzmCtrlManager::GetCtrl<OzmCtrlPopupScorer>().SetPopup(goals);
}

// Auto play may be switched off during either wait, so it is asked again before each press. If the
// chain breaks, the wait for completion does not end and nothing is pressed.
Routine OzmCtrlPopupLiveResult::BeginAutoProcess() {
    co_await seconds(kAutoPageSeconds);
    while (!m_chain.isComplete()) co_await nextFrame();
    if (!AutoPlay::IsAutoEnable()) co_return;
    OnClickNext();
    co_await seconds(kAutoPageSeconds);
    if (AutoPlay::IsAutoEnable()) OnClickConfirm();
}

void OzmCtrlPopupLiveResult::OnClickConfirm() {
    closeIfShown<OzmCtrlPopupScorer>();
    closeIfShown<OzmCtrlPopupLevelup>();
    // The routine's name guards against a second press while the first is still leaving.
    if (!isRoutineRunning(kLeaving)) startRoutine(kLeaving, leave());
}

Routine OzmCtrlPopupLiveResult::leave() {
    // A resend may be confirmed while its chain still runs.
    while (!m_chain.isComplete() && !m_chain.isBroken) co_await nextFrame();
    // Needed when the user confirms without having opened the experience page; otherwise it does
    // nothing.
    mergeIntoClub();

    // A draw is no win: 2 to 2 goes on without a reward, and so does a win whose chain broke.
    const bool isRewarded = isWin() && m_chain.isComplete();
    if (isRewarded && m_match.eMatchType == eOzmMatchType::Arcade) {
        reportArcadeMissions(m_match);
        while (!OzmWebServer::inst().IsValidRequest()) co_await nextFrame();
    }
    // After a broken chain the file stays, unless onChainBroken has already deleted it.
    if (m_chain.isComplete()) OzmDataManager::inst().DeleteCurrentMatchFile(m_clubId);

    if (isRewarded) {
        OzmPanelManager::SetCurPanel(eOzmPanel::LiveReward);
    } else if (OzmPanelManager::IsVaildPanel(eOzmPanel::Home)) {
        OzmAudioManager::inst().UpdateBGM(OzmPanelManager::GetPanel(eOzmPanel::Home)->music());
    } else {
        OzmCtrlManager::GetCtrl<OzmCtrlBackButton>().OnClickBack();
    }
    // Live mode lasts until here because the experience page and the scorer list read its players.
    OzmLiveManager::inst().EndLiveMode();
    setActive(false);
}

}  // namespace ozm
