/*
 * Turns the flat columns of a player record into values for one slot: its socket, skill or
 * training camp. Each `of` takes a slot counted from 0 and copies the integers out, so the value
 * does not follow later changes to the card. The bonus methods start from zeroed abilities and let
 * the shared formulas fill them in, and abilityLines turns such a result into text.
 */
#include "development/slots/CardSlots.hpp"

#include "foundation/OzmGlobal.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGPlayer;

constexpr int kSkillsPerType = 100;

/// Reads a column that each slot has, given those of the first two slots.
int inSlot(const CPlayer& card, Column first, Column second, int slot) {
    // The distance between the first two columns serves as the stride, so the columns of
    // successive slots must be evenly spaced. If they lie 3 apart, slot 2 is read 6 columns after
    // the first.
    return card.integer(columnAfter(first, slot * (toInt(second) - toInt(first))));
}

int socketLevel(const CPlayer& card, eOzmSocketType type, int slot) {
    using enum eOzmMSGPlayer;
    switch (type) {
        case eOzmSocketType::Item: return inSlot(card, Equip1Socket, Equip2Socket, slot);
        case eOzmSocketType::Skill: return inSlot(card, SkillSocket1, SkillSocket2, slot);
        case eOzmSocketType::Training: return inSlot(card, TrainingCampSocket1, TrainingCampSocket2, slot);
    }
    return 0;
}

}  // namespace

Socket Socket::of(const CPlayer& card, eOzmSocketType type, int slot) {
    return {.type = type,
            .playerID = card.integer(Column::ID),
            .slot = slot,
            .level = socketLevel(card, type, slot),
            .cardGrade = card.integer(Column::Grade),
            .cardType = card.integer(Column::CardType)};
}

SkillSlot SkillSlot::of(const CPlayer& card, int slot) {
    return {.id = inSlot(card, Column::Skill1, Column::Skill2, slot),
            .level = inSlot(card, Column::SkillLevel1, Column::SkillLevel2, slot),
            .socket = Socket::of(card, eOzmSocketType::Skill, slot)};
}

int SkillSlot::type() const {
    // Ids are grouped by hundreds, so 215 is of type 2. The id 0 of an empty slot also gives type
    // 0, and only the id tells the two apart.
    return id / kSkillsPerType;
}

std::string SkillSlot::name() const {
    return localText("skill", OzmDataManager::inst().GetPlayerSkill(id).szName);
}

Abilities SkillSlot::bonus() const {
    Abilities bonus{};
    OzmGlobal::CalcSkillAbility(OzmDataManager::inst(), bonus, id, level, socket.level, socket.cardType);
    return bonus;
}

CampSlot CampSlot::of(const CPlayer& card, int slot) {
    return {.id = inSlot(card, Column::TrainingCamp1, Column::TrainingCamp2, slot),
            .gain = inSlot(card, Column::TrainingCampAd1, Column::TrainingCampAd2, slot),
            .penalty = inSlot(card, Column::TrainingCampPn1, Column::TrainingCampPn2, slot),
            .socket = Socket::of(card, eOzmSocketType::Training, slot)};
}

Abilities CampSlot::bonus() const {
    Abilities bonus{};
    OzmGlobal::CalcTrainingAbility(OzmDataManager::inst(), bonus, id, gain, penalty, socket.level,
                                   socket.cardType);
    return bonus;
}

std::string campName(int camp) {
    return localText("nation", OzmDataManager::inst().GetTraingCamp(camp).iNation);
}

std::string abilityLines(const Abilities& changes) {
    std::string lines;
    for (int stat = 0; stat < std::ssize(changes); ++stat) {
        // Unchanged abilities add no line, so the text is empty when nothing changes.
        if (changes[stat] == 0) continue;
        if (!lines.empty()) lines += "\n";
        lines += formatText("{0} {1}{2}", localText("ability", stat), changes[stat] > 0 ? "+" : "",
                            OzmGlobal::MakeNumFormat(changes[stat], 1));
    }
    return lines;
}

}  // namespace ozm
