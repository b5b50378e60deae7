/*
 * Shows one equipment slot of a player: picture, title, abilities and socket progress. wornBy and
 * Wearer::of read the piece and its wearer from the card's columns, and SetData turns the two into
 * the display.
 */
#include "development/OzmCtrlFieldItemEquip.hpp"

#include "foundation/OzmGlobal.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

/// The keys of the abilities' full names start here.
constexpr int kFirstAbilityName = 10;

// One line for each ability that is not 0, with line breaks only between them. Stat 3 takes its
// name from key 13.
std::string abilitiesOf(const EquipmentLook& piece, const OzmCtrlFieldItemEquip::Wearer& wearer) {
    Abilities abilities{};
    OzmGlobal::CalcItemAbility(abilities, piece.type, piece.wearType, piece.posType, piece.grade, piece.level,
                               wearer.socket, wearer.cardType, wearer.position);
    std::string lines;
    for (int stat = 0; stat < std::ssize(abilities); ++stat) {
        if (abilities[stat] == 0) continue;
        if (!lines.empty()) lines += "\n";
        lines += localText("ability", kFirstAbilityName + stat) + " +" +
                 OzmGlobal::MakeNumFormat(abilities[stat], 1);
    }
    return lines;
}

using Column = CPlayer::Column;

// Relies on each slot's columns having the same order and spacing. If Equip2Type lies 5 after
// Equip1Type, slot 2 reads 10 columns after the given one.
int slotColumn(const CPlayer& card, Column ofFirstSlot, int slot) {
    return card.integer(
        columnAfter(ofFirstSlot, slot * (toInt(Column::Equip2Type) - toInt(Column::Equip1Type))));
}

}  // namespace

EquipmentLook wornBy(const CPlayer& card, int slot) {
    return {.type = slotColumn(card, Column::Equip1Type, slot),
            .wearType = slot,
            .posType = slotColumn(card, Column::Equip1PosType, slot),
            .grade = slotColumn(card, Column::Equip1Grade, slot),
            .level = slotColumn(card, Column::Equip1Level, slot)};
}

OzmCtrlFieldItemEquip::Wearer OzmCtrlFieldItemEquip::Wearer::of(const CPlayer& card, int slot) {
    return {.socket = slotColumn(card, Column::Equip1Socket, slot),
            .grade = card.integer(Column::Grade),
            .cardType = card.integer(Column::CardType),
            .position = card.integer(Column::Position)};
}

void OzmCtrlFieldItemEquip::SetData(const EquipmentLook& piece, const Wearer& wearer) {
    // A grade below 1 means that nothing is worn.
    const bool isEmpty = piece.grade < 1;
    m_picture->setActive(!isEmpty);
    if (!isEmpty) m_picture->show(piece);
    // This and the parts below are tested first, so a layout may do without them.
    if (m_trmDisable) m_trmDisable->setActive(isEmpty);
    if (m_lblTitle) m_lblTitle->setText(isEmpty ? "" : piece.title("\n"));
    if (m_lblAbility) m_lblAbility->setText(abilitiesOf(piece, wearer));

    if (!m_ctrlSokectIcon) return;
    m_ctrlSokectIcon->setActive(false);
    // A negative socket or a wearer without a grade leaves the icon hidden, and the lookup below
    // is never made with a grade under 1.
    if (wearer.socket < 0 || wearer.grade <= 0) return;
    m_ctrlSokectIcon->setActive(true);
    m_ctrlSokectIcon->SetProgress(OzmGlobal::m_socketEnchanceMAX.at(wearer.grade), wearer.socket);
}

}  // namespace ozm
