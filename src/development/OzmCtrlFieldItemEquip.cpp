#include "development/OzmCtrlFieldItemEquip.hpp"

#include "foundation/OzmGlobal.hpp"
#include "platform/toolkit/Markup.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

/// The keys of the abilities' full names start here.
constexpr int kFirstAbilityName = 10;

std::string titleOf(const EquipmentLook& piece) {
    std::string title =
        colored(formatText("[{0} {1}]", piece.typeName(), piece.gradeName()), piece.typeColor()) + "\n";
    if (piece.level != 0) title += formatText("[FF0000]+{0}[-] ", piece.level);
    if (piece.hasPosition()) title += piece.positionName() + " ";
    return title + localText("item", piece.wearType);
}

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

}  // namespace

void OzmCtrlFieldItemEquip::SetData(const EquipmentLook& piece, const Wearer& wearer) {
    const bool isEmpty = piece.grade < 1;
    m_picture->setActive(!isEmpty);
    if (!isEmpty) m_picture->show(piece);
    if (m_trmDisable) m_trmDisable->setActive(isEmpty);
    if (m_lblTitle) m_lblTitle->setText(isEmpty ? "" : titleOf(piece));
    if (m_lblAbility) m_lblAbility->setText(abilitiesOf(piece, wearer));

    if (!m_ctrlSokectIcon) return;
    m_ctrlSokectIcon->setActive(false);
    if (wearer.socket < 0 || wearer.grade <= 0) return;
    m_ctrlSokectIcon->setActive(true);
    m_ctrlSokectIcon->SetProgress(OzmGlobal::m_socketEnchanceMAX.at(wearer.grade), wearer.socket);
}

}  // namespace ozm
