/*
 * Fills the popups that pay for an association: a donation from the club's own SP or GP, and two
 * level offers paid from the association's funds. Each SetPopup opens its popup and leaves the
 * button disabled when the money falls short. A click sends the request and closes the popup at
 * once, without waiting for the server.
 */
#include "social/association/AssociationFundPopups.hpp"

#include "foundation/rules/AssociationRules.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"

namespace ozm {

using AssociationRules::Donation;
using AssociationRules::kDonations;

OzmCtrlPopupAssosiationDonation::OzmCtrlPopupAssosiationDonation() {
    on("OnClickType", &OzmCtrlPopupAssosiationDonation::OnClickType);
    on("OnClickDonation", &OzmCtrlPopupAssosiationDonation::OnClickDonation);
}

void OzmCtrlPopupAssosiationDonation::SetPopup() {
    open();
    for (std::size_t i = 0; i < kDonations.size(); ++i) {
        const Donation& donation = kDonations[i];
        // Throws if the layout has fewer tier parts than kDonations has entries.
        SceneObject& tier = m_tiers.at(i)->object();
        // The sum is the price as long as a tier costs only one of the two currencies: 0 GP and 50
        // SP shows as 50 SP.
        Part(tier, "price")
            .as<OzmCtrlPrice>()
            .SetPrice(donation.gp > 0 ? "GP" : "SP", donation.gp + donation.sp);
        Part(tier, "lblContribute")
            .as<Label>()
            .setText(formatText("> {0} ▲{1}, {2} x{3}", localText("label", "contribute"),
                                donation.contribution, localText("item", "AutoMatch"),
                                donation.autoMatchTickets));
    }
    m_tiers.front()->setOn(true);
    // Selects the first tier directly, so the index and the button do not depend on the toggle
    // sending its message.
    OnClickType(1);
}

void OzmCtrlPopupAssosiationDonation::OnClickType(int tier) {
    m_iSelectIndex = tier;
    // Tiers count from 1 and the table from 0, so tier 1 reads entry 0.
    const Donation& donation = kDonations.at(tier - 1);
    const OzmClubManager& club = OzmClubManager::inst();
    // Both balances are tested; a currency that the tier does not use asks for 0.
    m_btnDonate->setEnabled(club.GetSP() >= donation.sp && club.GetGP() >= donation.gp);
}

void OzmCtrlPopupAssosiationDonation::OnClickDonation() {
    OzmWebServer::inst().RequestAssociationDonation(m_iSelectIndex - 1);
    close();
}

void AssociationLevelPopup::offer(int level, const std::string& benefit, int cost, int funds) {
    open();
    m_lblLevels->setText(nextLevelText(level));
    m_lblBenefit->setText(benefit);
    m_lblCost->setText(localText("label", "levelInfo", OzmGlobal::MakeNumFormat(cost)));
    // Funds equal to the cost are enough.
    m_btnApply->setEnabled(funds >= cost);
}

void OzmCtrlPopupAssosiationLevelUp::SetPopup(int level, int funds) {
    // The cost stands in the row of the present level, whereas a building's cost is read from the
    // row of the next one.
    offer(level, localText("label", "levelBenefit"),
          OzmDataManager::inst().GetAssociationLevel(level).iLevelUpContribution, funds);
}

void OzmCtrlPopupAssosiationLevelUp::OnClickLevelUp() {
    OzmWebServer::inst().RequestAssociationLevelUp();
    close();
}

void OzmCtrlPopupAssosiationUpgrade::SetPopup(const AssociationBuilding& building, int funds) {
    m_buffIndex = toInt(building.kind);
    m_lblTitie->setText(building.name());
    m_sprIcon->setSprite(building.icon());
    // iParam has one cost per building and counts from 0. A building of kind 3 at level 2 costs
    // iParam[2] in the row of level 3.
    const int cost =
        OzmDataManager::inst().GetAssociationBuildingLevel(building.level + 1).iParam.at(m_buffIndex - 1);
    offer(building.level, building.benefitAt(building.level + 1), cost, funds);
}

void OzmCtrlPopupAssosiationUpgrade::OnClickUpgrade() {
    OzmWebServer::inst().RequestAssociationBuildingUpgrade(m_buffIndex);
    close();
}

}  // namespace ozm
