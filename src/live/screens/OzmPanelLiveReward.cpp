/*
 * Lets the user, a countdown or auto-play pick one of the face-down rewards, and shows what the
 * server gives for it. Each pick goes through OnClickReward, which closes the choice and sends the
 * request. The answer arrives in OnSeccessReceiveItem, which fills the picked card and brings up
 * the buttons after a delay, or in OnFailedReceiveItem, which leaves for the home screen.
 * m_iRewardIndex links the answer to its card, and bSuccessResult tells the auto-play routine that
 * it has come.
 */
#include "live/screens/OzmPanelLiveReward.hpp"

#include "development/reveal/Received.hpp"
#include "foundation/rules/MatchRules.hpp"
#include "live/AutoPlay.hpp"
#include "live/OzmLiveManager.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/OzmWebServer.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Controls.hpp"
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

constexpr std::string_view kCountdown = "BeginReward";
constexpr float kDealSeconds = 0.7f;
constexpr int kSecondsToChoose = 10;
constexpr float kAutoLeaveSeconds = 3;
constexpr float kExitDelay = 0.5f;
constexpr float kAssociationBuffDelay = 0.3f;

void announceBuffs() {
    const OzmClubManager& club = OzmClubManager::inst();
    auto& bubbles = OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>();
    // Clears earlier bubbles, so only the buffs found active below are shown.
    bubbles.OnSetDisableAll();
    if (club.IsEnableBuff(eOzmBuffEventID::MatchResultSP))
        bubbles.SetPopupEventBuff(eOzmBuffEventID::MatchResultSP, 0);
    if (const int level = club.IsEnableAssosiationBuff_SP(); level > 0) {
        const int bubble = OzmCtrlBuffDesc::kNewPlayer + toInt(eOzmAssociationBuilding::FootballStadium);
        bubbles.SetPopupAssosiationBuff(bubble, level, kAssociationBuffDelay);
    }
}

}  // namespace

OzmPanelLiveReward::OzmPanelLiveReward() {
    m_BGM = eOzmBGM::REWARD;
    // The same constant decides in StartDeley whether the user can afford the second pick.
    part("btnOneMore/lblPrice").as<Label>().setText(OzmGlobal::MakeNumFormat(kSecondPickGP));
    on("OnClickReward", &OzmPanelLiveReward::OnClickReward);
    on("OnClickOneMore", &OzmPanelLiveReward::OnClickOneMore);
    on("OnClickExit", &OzmPanelLiveReward::OnClickExit);
}

void OzmPanelLiveReward::onEnable() {
    OzmPanel::onEnable();
    if (OzmCtrl* chat = OzmCtrlManager::GetEnableCtrl(eCtrl::PopupChatting)) chat->receive("OnClickExit");
    OzmCtrlManager::GetCtrl<OzmCtrlLoading>().LoadingCloseForce();
    // The panel can be enabled again for a later match, so the state of the last one is reset.
    // With -1, offerCards leaves out no slot.
    m_iRewardIndex = -1;
    m_iCount = 0;
    m_btnOneMore->setActive(false);
    m_btnExit->setActive(false);
    offerCards(false);
    layOutCards();
    announceBuffs();
    // pickAndLeave is started without a name, so the stopRoutine call in OnClickReward, which ends
    // the countdown, doesn't end it too.
    AutoPlay::IsAutoEnable() ? startRoutine(pickAndLeave()) : startRoutine(kCountdown, BeginReward());
}

void OzmPanelLiveReward::layOutCards() {
    using enum eOzmMSGMatchResult;
    const std::optional<CMatchResultList>& results = OzmLiveManager::inst().cMatchResultList;
    // With no results, or an empty list, a default record is used instead of calling front() on
    // nothing.
    const CMatchResult result = results && !results->empty() ? results->front() : CMatchResult();
    for (int slot = 0; slot < kMatchRewards; ++slot) {
        // The distance between the first two items' columns is the stride. If it were 3, slot 2
        // would read its type 6 columns after RewardItemType0.
        const int offset = slot * (toInt(RewardItem1) - toInt(RewardItem0));
        m_pfRewardItem[slot]->SetPreviewItem(result.integer(columnAfter(RewardItemType0, offset)));
        m_rays[slot]->setActive(false);
    }
}

void OzmPanelLiveReward::offerCards(bool offered) {
    m_chooseItem->setActive(offered);
    for (int slot = 0; slot < kMatchRewards; ++slot)
        m_btnRewardBack[slot]->setActive(offered && slot != m_iRewardIndex);
}

Routine OzmPanelLiveReward::BeginReward() {
    co_await seconds(kDealSeconds);
    offerCards(true);
    // Counts from 9 down to 0 with a second for each, which makes the full ten seconds.
    for (int left = kSecondsToChoose - 1; left >= 0; --left) {
        m_chooseItem->setText(formatText("{0}.. ({1})", localText("label", "e32"), left));
        co_await seconds(1);
    }
    pickAtRandom();
}

Routine OzmPanelLiveReward::pickAndLeave() {
    pickAtRandom();
    co_await seconds(kAutoLeaveSeconds);
    while (!bSuccessResult) co_await nextFrame();
    // Auto-play may have been switched off during the wait; the panel then stays open for the
    // user.
    if (AutoPlay::IsAutoEnable()) OnClickExit();
}

// Doesn't look at earlier picks. It runs only for the first one, since a second pick starts no
// countdown.
void OzmPanelLiveReward::pickAtRandom() {
    OnClickReward(scene().random().range(0, kMatchRewards));
}

void OzmPanelLiveReward::OnClickReward(int idx) {
    m_iRewardIndex = idx;
    ++m_iCount;
    bSuccessResult = false;
    // Hides the backs until the answer is in, so that a second tap can't send another request for
    // the same pick.
    offerCards(false);
    const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    OzmWebServer::inst().RequestMatchReward(opponent.eMatchType, opponent.iClubID, idx);
    // Done last, because the countdown itself may have made this pick.
    stopRoutine(kCountdown);
}

void OzmPanelLiveReward::OnSeccessReceiveItem(const CReceiveItemList& cReceiveItemList) {
    // Without a pick there is no card to fill, and -1 must not be used as an index.
    if (m_iRewardIndex < 0) return;
    const CReceiveItem received = cReceiveItemList.empty() ? CReceiveItem() : cReceiveItemList.back();
    m_pfRewardItem[m_iRewardIndex]->SetReceiveItem(eOzmReceiveItemType::eMatchReward, received);
    m_rays[m_iRewardIndex]->setActive(true);
    // Nobody would be there to tap the reveal away in auto-play, and the basic tutorial would take its tap
    // for one of its own steps. The face of the card shows what was won all the same.
    const bool isGuided = OzmTutorialManager::inst().IsProgress(eTutorialStage::Basic);
    if (hasReveal(received) && !AutoPlay::IsAutoEnable() && !isGuided) reveal(received, false);
    // Ends the wait in pickAndLeave.
    bSuccessResult = true;
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::GetEnd);
    startRoutine(StartDeley());
}

void OzmPanelLiveReward::OnFailedReceiveItem() {
    AutoPlay::SetAutoEnable(false);
    OzmPanelManager::SetCurPanel(eOzmPanel::Home);
}

Routine OzmPanelLiveReward::StartDeley() {
    co_await seconds(kExitDelay);
    m_btnExit->setActive(true);
    // m_iCount already includes the pick just made. If two picks are allowed, the button can show
    // after the first but not after the second.
    m_btnOneMore->setActive(m_iCount < kMatchRewardPicks && !AutoPlay::IsAutoEnable() &&
                            OzmClubManager::inst().GetGP() >= kSecondPickGP);
}

void OzmPanelLiveReward::OnClickOneMore() {
    m_btnOneMore->setActive(false);
    m_btnExit->setActive(false);
    m_chooseItem->setText(localText("label", "e32"));
    // m_iRewardIndex still holds the first pick, so that card stays out of the offer.
    offerCards(true);
}

void OzmPanelLiveReward::OnClickExit() {
    // pickAndLeave calls this after a wait, so the panel is checked before going back.
    if (OzmPanelManager::IsVaildPanel(kId)) OzmCtrlManager::GetCtrl<OzmCtrlBackButton>().OnClickBack();
}

}  // namespace ozm
