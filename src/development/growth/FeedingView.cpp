/*
 * Keeps a field of material cards and previews what they would do to the target. Each card put in
 * or taken out leads to preview(), which adds up the field and hands the sum to the subclass
 * through SetObtainExp(). Once the server has accepted the materials, a subclass stores the new
 * target and calls absorb(), whose routine empties the slots over many frames. While it runs,
 * cards can be neither added nor taken out.
 */
#include "development/growth/FeedingView.hpp"

#include <algorithm>

#include "development/Questions.hpp"
#include "development/growth/OzmPanelPlayer.hpp"
#include "platform/base/Format.hpp"
#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {
namespace {

constexpr std::string_view kAbsorbing = "startEffect";
constexpr float kMaterialFadeSpeed = 8;
constexpr float kTargetFadeSpeed = 1.8f;

}  // namespace

FeedingView::FeedingView() {
    on("OnClickCard", &FeedingView::DeleteCard);
}

// During the absorption the new target is only stored, and the preview() that ends startEffect()
// draws it.
void FeedingView::SetData(const CPlayer& target) {
    m_target = target;
    if (!isAbsorbing()) preview();
}

void FeedingView::AddCard(const OzmCtrlCard& card) {
    if (isAbsorbing() || !hasUseFor(card)) return;
    const auto& slots = m_ctrlField->slots();
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot->GetCard(); });
    if (free == slots.end()) return;

    OzmCtrlCard& material = m_ctrlField->addCard((*free)->number());
    material.SetPlayerData(eDisplayCardType::Slot, card.GetIndex(), object(), m_ctrlField);
    material.PlayAnimation();
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Button2);
    floatText(gainText(withBonus(worthOf(card).exp)));
    if (isPrecious(card)) warn(object(), "cautionAddup");
    preview();
}

void FeedingView::DeleteCard() {
    OzmCtrlCard* material = OzmCtrlCard::selectedIn(*m_ctrlField->m_checkbox);
    if (!material) return;
    // A tap during the absorption only takes the focus off the card again.
    if (isAbsorbing()) return material->Focus(false);

    floatText(formatText("[FF8000]-{0}[-]", withBonus(worthOf(*material).exp)));
    // The card has to be gone before preview() adds up the field, or it would still be counted.
    material->object().destroyNow();
    preview();
    screen().showMaterials();
}

bool FeedingView::holds(int cardId) const {
    return std::ranges::count(materialIDs(), cardId) > 0;
}

void FeedingView::ClearCard() {
    // The routine is stopped first, so that it does not go on flashing slots that are emptied
    // here.
    stopRoutine(kAbsorbing);
    m_ctrlField->DeleteAllItem();
    m_lblExpUp->setActive(false);
    m_cheer->setActive(false);
}

FeedingView::Worth FeedingView::total() const {
    Worth sum;
    for (const OzmCtrlCard* material : m_ctrlField->cards()) {
        const Worth worth = worthOf(*material);
        sum.exp += worth.exp;
        sum.price += worth.price;
    }
    // The bonus is applied to the sum, whereas the floating text applies it to a single card. If
    // it rounds, the floating numbers need not add up to this total.
    return {withBonus(sum.exp), sum.price};
}

std::vector<int> FeedingView::materialIDs() const {
    std::vector<int> ids;
    for (const OzmCtrlCard* material : m_ctrlField->cards()) ids.push_back(material->GetID());
    return ids;
}

bool FeedingView::holdsPrecious() const {
    return std::ranges::any_of(m_ctrlField->cards(),
                               [this](const OzmCtrlCard* card) { return isPrecious(*card); });
}

void FeedingView::preview() {
    const Worth added = total();
    m_fpCardDetail->SetPlayerData(eDisplayCardType::Detail, m_target);
    SetObtainExp(added.exp);
    m_price->SetPrice(added.price);
    // An empty field costs 0, which keeps the button disabled.
    m_btnApply->setEnabled(added.price != 0);
}

void FeedingView::floatText(std::string text) {
    // Switched off first, so that switching it on is a real change even while the last text still
    // shows.
    m_lblExpUp->setActive(false);
    m_lblExpUp->setText(std::move(text));
    m_lblExpUp->setActive(true);
}

bool FeedingView::isAbsorbing() const {
    return isRoutineRunning(kAbsorbing);
}

void FeedingView::absorb() {
    startRoutine(kAbsorbing, startEffect());
}

// Goes through the slots in order and clears each one only after its flash has ended, so the cards
// vanish one by one. The target's own flash is enabled at the start but advances only after the
// last slot.
Routine FeedingView::startEffect() {
    OzmAudioManager& audio = OzmAudioManager::inst();
    m_btnApply->setEnabled(false);
    m_cheer->setActive(false);
    m_rtEffect->SetEnable(true);
    for (const auto& slot : m_ctrlField->slots()) {
        if (!slot->GetCard()) continue;
        audio.PlayAudioClip(eOzmAudioClip::Button4);
        m_rtEffect2->SetEnable(true);
        m_rtEffect2->SetPosition(Widget::of(slot->object())->screenRect().centre());
        while (m_rtEffect2->SetEffect(kMaterialFadeSpeed)) co_await nextFrame();
        slot->clear();
    }
    while (m_rtEffect->SetEffect(kTargetFadeSpeed)) co_await nextFrame();

    audio.PlayAudioClip(eOzmAudioClip::Button3);
    // The field is empty by now, so this shows m_target with nothing added and leaves the button
    // disabled.
    preview();
    m_fpCardDetail->PlayAnimation();
    m_cheer->setActive(true);
}

}  // namespace ozm
