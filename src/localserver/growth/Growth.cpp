// How a club's cards grow by consuming others, and the upgrade of a hero.

#include "foundation/rules/Growth.hpp"

#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"

namespace ozm::local {
namespace {

// Turns cards into other cards, paid in SP: materials raise a card's grade, enhancement or level,
// and two cards combine into a new one. Each action first checks the target and all materials,
// then pays, and only then removes materials and changes the target, so a refused request has
// touched no card. Rules and prices come from OzmGlobal, which judges a card by the standing built
// here. The reply carries the changed or new card.
CardStanding standingOf(const Card& card) {
    return {card.grade(), card.enhance, card.level};
}

/// Whether the card may be given up for another. Equipment would be lost with it.
bool isExpendable(const Card& card) {
    return !card.locked && !card.wearsEquipment() && card.type != eOzmCardType::Hero;
}

std::vector<Card> materialsOf(Call& call, std::string_view countKey, std::string_view idKey) {
    // The count is bounded before it decides how many ids are read.
    const int count = call.data.integer(countKey, 0, OzmGlobal::kMaxMaterials);
    return call.club.cards(call.data.integers(idKey, count));
}

// Changes the card in memory only, so the caller must save it. The license is rebuilt from the
// same base id with the new grade.
void raiseGrade(Call& call, Card& card, const CardStanding& standing) {
    card.license = OzmGlobal::makeLicense(standing.grade, card.baseId());
    card.enhance = standing.enhance;
    // Progress towards the next level belongs to the old level, so it is dropped when the level
    // changes and kept when it does not.
    if (std::exchange(card.level, standing.level) != standing.level) card.levelExp = 0;
    learnSkills(call.tables, call.dice, card);
}

void addup(Call& call) {
    Card target = call.club.card(call.data.integer("TargetPlayerID"));
    const std::vector<Card> materials = materialsOf(call, "AddupCount", "AddupPlayerID");
    // Heroes and other special types cannot be the target, nor can a card that is in the training
    // camp.
    require(target.type == eOzmCardType::Normal && target.slot != eOzmFormation::TrainingCamp);
    require(target.grade() < OzmGlobal::iMaxPlayerGrade, Error::Addup_TargetCardMaxGrade);
    require(!materials.empty(), Error::Addup_IsNotConsumeCard);

    int exp = 0;
    int price = 0;
    for (const Card& material : materials) {
        // Without this the target could be consumed by its own upgrade.
        require(material.id != target.id, Error::Addup_TargetCardSameConsumeCard);
        require(material.isReserve(), Error::Addup_ConsumeCardIsNotReservePlayerCard);
        require(isExpendable(material) && material.type != eOzmCardType::Exp, Error::Addup_IsNotConsumeCard);
        exp += OzmGlobal::addupExp(standingOf(material));
        price += OzmGlobal::addupPrice(standingOf(material));
    }
    // The event applies once to the sum, not to each material, and leaves the price alone.
    if (call.club.bonus(Buff::PlayerAddup) > 0) exp = OzmGlobal::withAddupEvent(exp);
    call.club.pay(Currency::SP, price, Error::Addup_IsNotEnoughSP);

    for (const Card& material : materials) call.club.remove(material);
    // Experience left from earlier calls is added to the new, and what remains after any rise is
    // stored for next time. If the grade stays the same, only gradeExp changes.
    const auto [grade, expLeft] = OzmGlobal::gradeAfterAddup(target.grade(), target.gradeExp + exp);
    target.gradeExp = expLeft;
    if (grade > target.grade()) {
        raiseGrade(call, target, {grade, target.enhance, OzmGlobal::levelAfterGradeUp(target.level, grade)});
    }
    call.club.save(target);
    call.club.did({Deed::CardGradedUp});
    call.reply.set(call.club.rowsOf({target}));
}

void enhance(Call& call) {
    Card target = call.club.card(call.data.integer("TargetPlayerID"));
    const Card material = call.club.card(call.data.integer("EnhancePlayerID"));
    // A joker stands in for any player card of its own grade. Any other material must have the
    // same license as the target.
    const bool isJoker = material.type == eOzmCardType::Jorker && material.grade() == target.grade();
    require(target.isPlayer() && material.id != target.id);
    require(target.enhance < OzmGlobal::enhanceLimit(target.type, target.grade()),
            Error::Enhance_AlreadyMaxEnhance);
    require(material.isReserve(), Error::Enhance_ConsumeCardIsNotReservePlayerCard);
    require(isExpendable(material) && (isJoker || material.license == target.license));
    // The price follows the target's grade, not its enhancement.
    call.club.pay(Currency::SP, OzmGlobal::m_enhanceSP[target.grade()], Error::Enhance_IsNotEnoughSP);

    call.club.remove(material);
    ++target.enhance;
    call.club.save(target);
    call.club.did({Deed::CardEnhanced});
    call.reply.set(call.club.rowsOf({target}));
}

int combinedGrade(Call& call, int grade) {
    // Read once, on the first combination, and kept for later calls. Grades start at 1 and entries
    // at 0, so grade 1 uses entry 0.
    static const auto kNextGradePercent =
        readServerTable<int>("CardCombine", [](const OzmCSV& row) { return row.GetFieldToInt(1); });
    const int percent = call.club.boosted(Buff::PlayerCombine, kNextGradePercent.at(grade - 1));
    return call.dice.chance(percent) ? grade + 1 : grade;
}

void combine(Call& call) {
    const Card first = call.club.card(call.data.integer("PlayerID1"));
    const Card second = call.club.card(call.data.integer("PlayerID2"));
    require(first.id != second.id, Error::Combine_PlayerCard1SamePlayerCard2);
    require(first.isReserve(), Error::Combine_PlayerCard1IsNotReservePlayerCard);
    require(second.isReserve(), Error::Combine_PlayerCard2IsNotReservePlayerCard);
    for (const Card& card : {first, second}) {
        require(isExpendable(card) && card.type != eOzmCardType::Exp, Error::Combine_IsNotConsumeCard);
    }
    // Equal grades let the price, the chance and the result all be taken from the first card.
    require(first.grade() == second.grade(), Error::Combine_IsNotSameGrade);
    call.club.pay(Currency::SP, OzmGlobal::m_combineSP[first.grade()], Error::Combine_IsNotEnoughSP);

    const bool hero = OzmGlobal::combinesToHero(standingOf(first), standingOf(second));
    // A hero keeps the grade of the two cards; only an ordinary result gets the chance of one
    // grade more. With two grade 3 cards a hero is grade 3, while another card is 3 or 4.
    const int grade = hero ? first.grade() : combinedGrade(call, first.grade());
    const int license = OzmGlobal::makeLicense(grade, randomPlayer(call.tables, call.dice));
    call.club.remove(first);
    call.club.remove(second);
    const Card combined = call.club.add(newCard(call.tables, call.dice, license, hero));
    call.club.did({Deed::CardsCombined});
    call.club.did({Deed::CardGained, 1, license});
    call.reply.set(call.club.rowsOf({combined}));
}

void transferExp(Call& call) {
    Card target = call.club.card(call.data.integer("TargetPlayerID"));
    const std::vector<Card> materials = materialsOf(call, "ExpTransferCount", "ExpTransferPlayerID");
    require(target.isPlayer() && target.level < target.maxLevel() && !materials.empty());

    int exp = 0;
    int price = 0;
    for (const Card& material : materials) {
        // The target must be a player and materials must not be, so the target can never be among
        // its own materials.
        require(!material.isPlayer() && isExpendable(material));
        // Experience and price are both looked up by each material's grade and summed, so mixed
        // grades are fine.
        exp += OzmGlobal::m_transferExp[material.grade()];
        price += OzmGlobal::m_transferSP[material.grade()];
    }
    call.club.pay(Currency::SP, price);

    for (const Card& material : materials) call.club.remove(material);
    call.club.train(target, exp);
    call.club.did({Deed::CardExpTransferred});
    call.reply.set(call.club.rowsOf({target}));
}

void upgradeHero(Call& call) {
    Card hero = call.club.card(call.data.integer("PlayerID"));
    const std::optional<CardStanding> upgraded = OzmGlobal::heroUpgradeOf(hero.type, standingOf(hero));
    // The result is empty when this hero has no upgrade. No material is consumed, but the hero
    // itself must be unlocked, in reserve and without equipment.
    require(upgraded && hero.isReserve() && !hero.locked && !hero.wearsEquipment());
    // Paid before raiseGrade, while the card still has the grade that sets the price.
    call.club.pay(Currency::SP, OzmGlobal::m_heroUpgradeSP[hero.grade()]);

    raiseGrade(call, hero, *upgraded);
    call.club.save(hero);
    call.club.did({Deed::HeroUpgraded});
    call.reply.set(call.club.rowsOf({hero}));
}

}  // namespace

// All five are registered as actions, since each of them spends SP and changes cards.
void installGrowth(Features& features) {
    features.action(eOzmMessage::Addup, addup);
    features.action(eOzmMessage::Enhance, enhance);
    features.action(eOzmMessage::Combine, combine);
    features.action(eOzmMessage::ExpTransfer, transferExp);
    features.action(eOzmMessage::HeroUpgrade, upgradeHero);
}

}  // namespace ozm::local
