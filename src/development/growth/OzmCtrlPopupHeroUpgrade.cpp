/*
 * Shows a hero beside its upgraded self, with a guide to what each range of enhancement leads to,
 * and sends the upgrade once the player confirms. m_bRequest is set from the request until its
 * reply; meanwhile the button is disabled, a second confirmation is ignored and the popup can't be
 * left by OnClickExit(). A success closes the popup, and a refusal only ends the waiting.
 */
#include "development/growth/OzmCtrlPopupHeroUpgrade.hpp"

#include "development/Questions.hpp"
#include "development/growth/GrowthView.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardChecks.hpp"

namespace ozm {
namespace {

constexpr std::array kUpgradableGrades{4, 5};

std::string gradeText(int grade) {
    return colored(OzmGlobal::m_szGradeName.at(grade), OzmColorManager::gradeColor(grade));
}

}  // namespace

OzmCtrlPopupHeroUpgrade::OzmCtrlPopupHeroUpgrade(Attributes& attributes) {
    attributes.read("isFree", isFree);
    on("OnClickUpgrade", &OzmCtrlPopupHeroUpgrade::OnClickUpgrade);
    on("OnPopupOK", &OzmCtrlPopupHeroUpgrade::OnPopupOK);
}

void OzmCtrlPopupHeroUpgrade::SetPopup(int index) {
    open();
    m_bRequest = false;
    m_srcCard->CopyPlayerData(eDisplayCardType::Detail, index);

    // Empty if this card can't be upgraded as it stands; the second card is then hidden and the
    // button disabled.
    const auto upgraded = OzmGlobal::heroUpgradeOf(m_srcCard->GetCardType(), standingOf(m_srcCard->temp));
    if (upgraded) {
        m_DestCard->CopyPlayerData(eDisplayCardType::Detail, index);
        // It may be 0, which the preview would take for "unchanged".
        m_DestCard->m_iReinforce = upgraded->enhance;
        m_DestCard->SetVirtualPlayer(upgraded->grade, 0, 0, eVirtualCardType::HeroUpgrade);
    }
    m_DestCard->setActive(upgraded.has_value());
    m_btnApply->setEnabled(upgraded.has_value());
    m_lblPrice->setText(isFree ? localText("label", "freeLimited") : OzmGlobal::MakeNumFormat(price()));
    showGuide();
}

// Builds the rows anew at each opening, because the mark on the hero's own row depends on the card
// shown.
void OzmCtrlPopupHeroUpgrade::showGuide() {
    const auto& steps = OzmGlobal::m_heroUpgradeEnhanceCount;
    m_ctrlView->DeleteAllItem();
    for (const int grade : kUpgradableGrades) {
        const int limit = OzmGlobal::m_iLimitHeroReinforce[grade];
        // Each step opens a range that ends just before the next step, or at the grade's limit.
        // With steps 0, 3 and 5 and a limit of 5, the rows are 0 ~ 2, 3 ~ 4 and 5. If no step
        // equals the limit, there has to be one above it for steps.at(step + 1) to find.
        for (std::size_t step = 0; step < steps.size() && steps[step] <= limit; ++step) {
            addGuideRow(grade, steps[step], steps[step] == limit ? limit : steps.at(step + 1) - 1);
        }
    }
}

void OzmCtrlPopupHeroUpgrade::addGuideRow(int grade, int fewest, int most) {
    const int level = OzmGlobal::heroUpgradeLevel(grade, fewest);
    // value() relies on heroUpgradeLevel() giving a level at which the upgrade is possible for
    // this grade and enhancement.
    const CardStanding after = OzmGlobal::heroUpgradeOf(eOzmCardType::Hero, {grade, fewest, level}).value();
    // The number of rows so far serves as the new row's index, starting at 0.
    SceneObject& row = m_ctrlView->add(static_cast<int>(m_ctrlView->shownRows().size()));
    const auto write = [&row](std::string_view label, std::string text) {
        Part(row, label).as<Label>().setText(std::move(text));
    };

    write("lblGrade", gradeText(grade));
    write("lblReinforce", fewest == most ? std::to_string(most) : formatText("{0} ~ {1}", fewest, most));
    write("lblLevel", std::to_string(level));
    write("lblAfterGrade", gradeText(after.grade));
    write("lblAfterReinforce", std::to_string(after.enhance));
    write("lblAfterLevel", std::to_string(after.level));

    const CardStanding hero = standingOf(m_srcCard->temp);
    // Both ends belong to the range. A hero of a grade outside kUpgradableGrades gets no mark.
    row.child("own")->setActive(hero.grade == grade && hero.enhance >= fewest && hero.enhance <= most);
}

int OzmCtrlPopupHeroUpgrade::price() const {
    return isFree ? 0 : OzmGlobal::m_heroUpgradeSP.at(m_srcCard->GetGrade());
}

void OzmCtrlPopupHeroUpgrade::OnClickUpgrade() {
    if (OzmGlobal::IsDeleteablePlayer(*m_srcCard, true) && canPaySP(price())) askToContinue(object());
}

void OzmCtrlPopupHeroUpgrade::OnPopupOK(int handle) {
    // A confirmation that arrives while a request is under way would otherwise send a second one.
    if (handle != kContinueHandle || m_bRequest) return;
    OzmWebServer::inst().RequestHeroUpgrade(m_srcCard->GetID());
    setRequesting(true);
}

void OzmCtrlPopupHeroUpgrade::setRequesting(bool requesting) {
    m_bRequest = requesting;
    m_btnApply->setEnabled(!requesting);
}

void OzmCtrlPopupHeroUpgrade::OnSuccessUpgrade(const CPlayer& card) {
    OzmPanelPlayer::SetTargetCard(card.integer(eOzmMSGPlayer::ID));
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Success);
    // The waiting ends before the popup closes.
    setRequesting(false);
    close();
}

void OzmCtrlPopupHeroUpgrade::OnClickExit() {
    if (!m_bRequest) close();
}

}  // namespace ozm
