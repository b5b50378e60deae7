/*
 * Turns building kinds, levels and member counts into the localized texts and sprite names that
 * the rows and popups show. A building's number is built into its text keys and icon name, so
 * adding a kind also needs matching texts, an icon and an entry in the upgrade table.
 */
#include "social/association/AssociationTexts.hpp"

#include "foundation/OzmGlobal.hpp"
#include "foundation/rules/Constants.hpp"
#include "ui/Texts.hpp"

namespace ozm {

std::string AssociationBuilding::name() const {
    return localText("label", formatText("assBuff{0}", toInt(kind)));
}

std::string AssociationBuilding::icon() const {
    return formatText("items/Icon_Buff{0}", toInt(kind));
}

std::string AssociationBuilding::description() const {
    return localText("label", formatText("assBuff{0}Desc", toInt(kind)));
}

// The benefit grows linearly: an entry of 0.5 at level 3 gives 1.5, and level 0 gives 0. Kinds
// count from 1 and the table from 0, hence the minus one; a default-constructed building has kind
// 0 and no entry.
std::string AssociationBuilding::benefitAt(int atLevel) const {
    const float benefit = OzmGlobal::m_assosiationUpgrade.at(toInt(kind) - 1) * atLevel;
    return localText("label", formatText("assBuff{0}Benefit", toInt(kind)),
                     OzmGlobal::MakeAmountFormat(benefit));
}

std::string nextLevelText(int level) {
    return levelText(level) + " ▶ " + levelText(level + 1);
}

// Below level 1 the level table is not consulted and the fixed minimum serves as the limit. With
// 12 members and a limit of 30 the text is "12/30".
std::string memberCountText(int members, int level) {
    const int limit = level < 1 ? OzmGlobal::associationMemberMin
                                : OzmDataManager::inst().GetAssociationLevel(level).iLimitMember;
    return formatText("{0}/{1}", members, limit);
}

// The stored text must not carry a scheme of its own, or it would end up with two.
std::string emblemAddress(const std::string& stored) {
    return "http://" + stored;
}

}  // namespace ozm
