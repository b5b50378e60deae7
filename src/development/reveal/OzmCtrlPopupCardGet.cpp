/*
 * Plays the reveal of one or more cards and then announces each of them. SetPopup stores the cards
 * and the mode, and Reveal::begin starts BeginEffectScene, which runs once per card. The mode
 * decides between the announcement for an enhanced card and the one for a new card.
 */
#include "development/reveal/OzmCtrlPopupCardGet.hpp"

#include "development/Boast.hpp"
#include "foundation/rules/ChatRules.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/Markup.hpp"
#include "platform/toolkit/NamedTween.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "services/OzmGPGSManager.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Texts.hpp"
#include "widgets/buffs/OzmCtrlPopupBuffDisplay.hpp"

namespace ozm {
namespace {

constexpr int kNotableEnhancedGrade = 5;
constexpr int kCardGainedMission = 5008;
constexpr float kSecondsBeforeTap = 1;

}  // namespace

OzmCtrlPopupCardGet::OzmCtrlPopupCardGet() : m_detailPlayer(part("card")) {
    effectStart->eAudio = eOzmAudioClip::GetStart;
}

void OzmCtrlPopupCardGet::SetPopup(const CPlayer& card, bool IsSkipEnable, eGrowthMode mode) {
    // The list and the mode are stored before begin, because the routine it starts reads both.
    m_plyerlist = CPlayerList({card});
    m_eMode = mode;
    begin(1, IsSkipEnable);
}

void OzmCtrlPopupCardGet::SetPopup(const CPlayerList& cards) {
    m_plyerlist = cards;
    m_eMode = eGrowthMode::Base;
    // An empty list opens nothing, as begin returns on a count of 0.
    begin(cards.size(), false);
}

Routine OzmCtrlPopupCardGet::BeginEffectScene() {
    m_detailPlayer->SetPlayerData(eDisplayCardType::Detail, m_plyerlist[currentIndex()]);
    // The previous run may have been stopped in the middle of the opening, so its effect and card
    // backs are cleared first.
    endOpening();
    // The opening belongs to the batch, not to each card: with three cards it plays before the
    // first only, and not at all when skipping.
    if (!bSkipEffect && currentIndex() == 0) co_await playOpening();
    co_await climbTo(m_detailPlayer->GetGrade());

    const OzmClubManager& club = OzmClubManager::inst();
    showHolding("getCard", club.m_cMyPlayerList.size(), club.GetClubPlayerCardMaxCount());
    if (m_eMode == eGrowthMode::Enhance) {
        announceEnhanced();
    } else {
        announceNew();
    }
    co_await inviteTap(kSecondsBeforeTap);
}

Routine OzmCtrlPopupCardGet::playOpening() {
    effectStart->PlayEffect();
    m_sprCardBack1->setActive(true);
    m_sprCardBack2->setActive(true);
    playTween(*m_sprCardBack1, "MoveLeft");
    playTween(*m_sprCardBack2, "MoveRight");
    co_await seconds(effectStart->lifeTime);
    endOpening();
}

void OzmCtrlPopupCardGet::endOpening() {
    effectStart->EndEffect();
    m_sprCardBack1->setActive(false);
    m_sprCardBack2->setActive(false);
}

std::string OzmCtrlPopupCardGet::gradeName() const {
    const std::string name(OzmGlobal::m_szGradeName.at(m_detailPlayer->GetGrade()));
    return m_detailPlayer->GetCardType() == eOzmCardType::Hero ? name + std::string(kHeroMark) : name;
}

void OzmCtrlPopupCardGet::announceEnhanced() const {
    const OzmCtrlCard& card = *m_detailPlayer;
    m_lblTitle->setTextKey("label/getCardReinforce");
    // A card of grade 4 changes the title only, while one of grade 5 is also boasted about.
    if (card.GetGrade() < kNotableEnhancedGrade) return;
    boast("type0", formatText("{0},{1},{2}", gradeName(), card.GetLicense(), card.GetReinforce()));
}

void OzmCtrlPopupCardGet::announceNew() const {
    const OzmCtrlCard& card = *m_detailPlayer;
    m_lblTitle->setTextKey("label/getCard1");
    // Heroes and cards of the top grade are boasted about; other new cards get a system chat line
    // instead.
    if (card.GetCardType() == eOzmCardType::Hero || card.GetGrade() >= OzmGlobal::iMaxPlayerGrade) {
        boast(m_eMode == eGrowthMode::Combine ? "type4" : "type2",
              formatText("{0},{1}", gradeName(), card.GetLicense()));
    } else {
        // The name is escaped so that brackets in it are not read as markup inside the colour
        // tags.
        OzmCtrlManager::AddSystemChatList(
            localText("clientMsg", "scout", formatText("[ff3c00]{0}[-]", gradeName()),
                      formatText("[e4ff00]{0}[-]", escapeMarkup(card.GetName()))));
    }
    OzmGPGSManager::inst().AchievementComplete(eOzmGPGSAchievement::Achievement17);
    OzmWebServer::inst().RequestMissionTutorialClear(kCardGainedMission);
}

void OzmCtrlPopupCardGet::onDismissed() {
    OzmTutorialManager::inst().AddStep();
    // Runs after every dismissed card, but the popup is inactive only after the last, so the buff
    // check waits for the end of the batch.
    if (!isActive()) OzmCtrlManager::GetCtrl<OzmCtrlPopupBuffDisplay>().CheckNewPlayer();
}

}  // namespace ozm
