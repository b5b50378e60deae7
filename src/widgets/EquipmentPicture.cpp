/*
 * Turns the numbers of an equipment record into names, colours and sprite paths, and fills the
 * widget that shows them. EquipmentLook does the translation without touching the widget, so its
 * texts can be used elsewhere as well. Numbers used through entry() are clamped to their table, so
 * an unexpected record still gives a readable name.
 */
#include "widgets/EquipmentPicture.hpp"

#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr std::array<std::string_view, 3> kWearNames{"upper", "lower", "shoes"};
constexpr std::array<std::string_view, 4> kPositionNames{"GK", "DF", "MF", "ST"};

/// A number beyond either end of the table counts as that end.
const auto& entry(const auto& table, int index) {
    // For three entries, 7 reads the last one and -1 the first. The table must not be empty.
    return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace

EquipmentLook EquipmentLook::of(const CCabinet& piece) {
    using enum eOzmMSGCabinet;
    // The order must match the order of the fields. All are integers, so a swap would still
    // compile.
    return {piece.integer(Type), piece.integer(WearType), piece.integer(PosType), piece.integer(Grade),
            piece.integer(Level)};
}

bool EquipmentLook::hasPosition() const {
    return wearType != toInt(eOzmWearType::Shoes) && posType != kUndrawnPosition;
}

Color EquipmentLook::typeColor() const {
    // Types count from 1, the colours from 0.
    return OzmColorManager::GetEquipItemTypeColors(type - 1);
}

std::string EquipmentLook::typeName() const {
    return localText("label", formatText("itemType{0}", type));
}

std::string EquipmentLook::positionName() const {
    // An undrawn position of -1 reads as "GK" here, so callers check hasPosition() first or hide
    // the text.
    return colored(entry(kPositionNames, posType), entry(OzmColorManager::m_PositionColor, posType));
}

std::string EquipmentLook::gradeName() const {
    return std::string(entry(OzmGlobal::m_szGradeName, grade));
}

std::string EquipmentLook::title(std::string_view separator) const {
    std::string text = colored(formatText("[{0} {1}]", typeName(), gradeName()), typeColor());
    text += separator;
    // Level 0 is left out altogether, and the trailing space keeps the next part apart.
    if (level != 0) text += formatText("[FF0000]+{0}[-] ", level);
    if (hasPosition()) text += positionName() + " ";
    return text + localText("item", wearType);
}

std::string EquipmentLook::picture() const {
    // Wear type 1 and type 2 give "equipment/lower2".
    return formatText("equipment/{0}{1}", entry(kWearNames, wearType), type);
}

void EquipmentPicture::show(const EquipmentLook& piece) {
    m_sprBack->setSprite(formatText("items/Icon_ItemType{0}", piece.type));
    m_sprIcon->setSprite(piece.picture());
    m_lblGrade->setText(piece.gradeName());
    m_lblGrade->setColor(OzmColorManager::gradeColor(piece.grade));
    m_lblLevel->setText(formatText("+{0}", piece.level));
    m_lblLevel->setActive(piece.level > 0);
    m_lblPosition->setText(piece.positionName());
    // Hides the "GK" that positionName() returns for an undrawn piece, and the position of shoes.
    m_lblPosition->setActive(piece.hasPosition());
}

}  // namespace ozm
