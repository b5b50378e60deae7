/*
 * Supplies the level rules to the feeding mode. SetObtainExp() works out the level that the field
 * would give and notes in m_bIsMax whether that is the top one, and hasUseFor() reads the note
 * before the next card goes in. Unlike the grade-up, a click on the button sends the request
 * without a question.
 */
#include "development/growth/OzmCtrlPopupExpAdd.hpp"

#include "development/Questions.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/NamedTween.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr int kAlreadyAtMaximum = 2;

}  // namespace

// Depends on the order of eOzmFormation, as only values after Reserve are accepted.
bool OzmCtrlPopupExpAdd::accepts(const OzmCtrlCard& card) const {
    return card.GetFixedFormation() > eOzmFormation::Reserve;
}

FeedingView::Worth OzmCtrlPopupExpAdd::worthOf(const OzmCtrlCard& material) const {
    return {OzmGlobal::m_transferExp.at(material.GetGrade()),
            OzmGlobal::m_transferSP.at(material.GetGrade())};
}

bool OzmCtrlPopupExpAdd::hasUseFor(const OzmCtrlCard&) const {
    // m_bIsMax comes from the last preview and so includes the cards in the field. The card that
    // reaches the top level still goes in, and the next one is refused.
    if (m_bIsMax) OzmCtrlManager::ActiveMessage(localText("serverMsg", kAlreadyAtMaximum));
    return !m_bIsMax;
}

bool OzmCtrlPopupExpAdd::isPrecious(const OzmCtrlCard& material) const {
    return material.GetCardType() == eOzmCardType::Jorker &&
           material.GetGrade() == OzmGlobal::iMaxPlayerGrade;
}

std::string OzmCtrlPopupExpAdd::gainText(int exp) const {
    return formatText("[80FF00]+{0}[-]", exp);
}

void OzmCtrlPopupExpAdd::SetObtainExp(int addedExp) {
    const GameTables& tables = OzmDataManager::inst();
    const auto type = m_target.as<eOzmCardType>(eOzmMSGPlayer::CardType);
    const int levelNow = m_target.integer(eOzmMSGPlayer::Level);
    const int maxLevel = m_target.integer(eOzmMSGPlayer::MaxLevel);
    const int expNow = m_target.integer(eOzmMSGPlayer::LevelExp);
    // Takes the present and the added experience together and gives the level reached, with the
    // experience shown towards the next.
    const auto [level, exp] =
        OzmGlobal::CalcExpectedLevel(tables, type, levelNow, maxLevel, expNow + addedExp);
    m_bIsMax = level >= maxLevel;

    m_fpCardDetail->SetVirtualPlayer(0, 0, level, eVirtualCardType::Normal);
    m_lblNextLevel->setText(std::to_string(level));
    // From level 10 to 12 this reads "▲2"; without a gain it is empty.
    m_lblAddedLevel->setText(level == levelNow ? "" : formatText("▲{0}", level - levelNow));
    playTween(m_lblAddedLevel->object(), "pop");

    const int needed = tables.GetPlayerLevel(level + 1, toInt(type));
    m_lblCurExp->setText(m_bIsMax ? "0" : formatText("EXP {0}", exp));
    m_lblNeedExp->setText(m_bIsMax ? "/ MAX" : formatText("/ Lv{0}-{1}", level + 1, needed));
    // After a level-up the bar starts from 0, since the old experience belongs to a lower level.
    const int base = level == levelNow ? expNow : 0;
    m_ctrlSliderExp->SetChangeSlider(base, m_bIsMax ? 0 : exp - base, needed, level - levelNow);
}

void OzmCtrlPopupExpAdd::OnClickApply() {
    // Precious cards are warned about only when they are added.
    if (canPaySP(total().price)) sendRequest();
}

void OzmCtrlPopupExpAdd::sendRequest() {
    OzmWebServer::inst().RequestExpTransfer(targetID(), materialIDs());
}

void OzmCtrlPopupExpAdd::OnSuccessExpAdd(const CPlayer& card) {
    // Stored first, as the preview after the absorption draws m_target and works out m_bIsMax anew
    // from it.
    m_target = card;
    absorb();
}

}  // namespace ozm
