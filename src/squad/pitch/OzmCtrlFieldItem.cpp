/*
 * Keeps one slot of a field: finds the card parented under it, selects the slot and shows how well
 * a card would play there. The squad control first hides the marks through SetEnable and then
 * calls SetAvailable on chosen slots, while update reworks the misfit label from the card that
 * stands there.
 */
#include "squad/pitch/OzmCtrlFieldItem.hpp"

#include "platform/base/Format.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "squad/pitch/SquadRules.hpp"
#include "ui/lists/OzmCheckbox.hpp"

namespace ozm {
namespace {

constexpr Color kFitting{0, 0.5f, 1, 1};
constexpr Color kUnfitting{1, 0.2f, 0.2f, 0.3f};

// Gives the loss rather than the fit: 90 becomes "-10%", and a full fit gives an empty text.
std::string penaltyText(int percent) {
    return percent >= kFullFit ? "" : formatText("-{0}%", kFullFit - percent);
}

}  // namespace

void OzmCtrlFieldItemFormation::SetPercent(int percent) {
    m_lblPercent->setText(penaltyText(percent));
    m_sprBG->setColor(percent >= kFullFit ? kFitting : kUnfitting);
}

OzmCtrlFieldItem::OzmCtrlFieldItem() : m_option(require<OzmCheckboxOption>(object())) {
    if (SceneObject* misfit = object().child("lblMisfit")) m_lblMisfit = require<Label>(*misfit);
}

int OzmCtrlFieldItem::number() const {
    return m_option->m_iID;
}

// The first child under m_trmCardPos counts as the card, so reparenting a card is enough to change
// the slot's answer.
OzmCtrlCard* OzmCtrlFieldItem::GetCard() const {
    return m_trmCardPos->childCount() == 0 ? nullptr : m_trmCardPos->childAt(0).get<OzmCtrlCard>();
}

void OzmCtrlFieldItem::clear() {
    if (OzmCtrlCard* card = GetCard()) card->object().destroyNow();
}

void OzmCtrlFieldItem::select() {
    m_option->OnActivateCheckMark();
}

void OzmCtrlFieldItem::SetEnable(bool enable, bool playerInList) {
    if (OzmCtrlCard* card = GetCard()) card->showSwapButton(enable && playerInList);
    if (m_itemFormation) m_itemFormation->setActive(false);
}

void OzmCtrlFieldItem::SetAvailable(const OzmCtrlCard& player, bool playerInList) {
    if (!m_itemFormation) return;
    // A card from the bench leaves the overlay as it was, hidden by the earlier SetEnable.
    if (isStarter(player.GetFormation())) m_itemFormation->setActive(!playerInList);
    require<OzmCtrlFieldItemFormation>(*m_itemFormation).SetPercent(fitOf(player));
}

int OzmCtrlFieldItem::fitOf(const OzmCtrlCard& card) const {
    return ozm::fitOf(card.GetPosition(), static_cast<eOzmFormation>(number()));
}

void OzmCtrlFieldItem::update() {
    OzmCtrl::update();
    if (!m_lblMisfit) return;
    const OzmCtrlCard* card = GetCard();
    // An empty slot counts as a full fit, which hides the label.
    const int fit = card ? fitOf(*card) : kFullFit;
    m_lblMisfit->setActive(fit < kFullFit);
    if (fit < kFullFit) m_lblMisfit->setText(penaltyText(fit));
}

}  // namespace ozm
