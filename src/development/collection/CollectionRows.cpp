/*
 * Fills the two kinds of row in the collection book: the footballers in the list, and the grades
 * of the chosen one. Both look up their facts by a licence made of a grade and a base id. The rows
 * do not follow the book by themselves, so they have to be set again after each change.
 */
#include "development/collection/CollectionRows.hpp"

#include "foundation/OzmDataManager.hpp"
#include "squad/card/CardLooks.hpp"

namespace ozm {

void OzmCtrlItemCollectionItem::SetCollectionItem(const OzmIllustratedManager::Entry& entry,
                                                  bool canRegister) {
    const sDataPlayer& player = OzmDataManager::inst().GetPlayer(OzmGlobal::makeLicense(1, entry.baseID));
    // One registered grade is enough to uncover him, and so is a card that could be registered
    // now.
    const bool isKnown = canRegister || entry.grades != 0;
    // The first mark stands for grade 1, the second for grade 2, and so on.
    for (int grade = 1; const auto& mark : m_sprProgress) mark->setActive(entry.isRegistered(grade++));
    m_lbName->setText(localText("player", entry.baseID));
    m_objHide->setActive(!isKnown);
    m_objVisible->setActive(isKnown);
    m_sprPicture->setPlayer(entry.baseID);
    m_sprUniform->setColor(positionColor(static_cast<eOzmPosition>(player.iPosition)));
    m_sprNation->setSprite(OzmDataManager::GetStringName("flag", player.iNation));
    m_sprEnable->setActive(canRegister);
}

void OzmCtrlItemCollectionRegister::SetRegisterData(int baseID, int grade, bool isRegistered) {
    const sDataPlayer& player = OzmDataManager::inst().GetPlayer(OzmGlobal::makeLicense(grade, baseID));
    // The second label is shared: it shows goalkeeping for a keeper and defence for the others.
    const int guarding = player.iPosition == toInt(eOzmPosition::GK) ? player.iGoalKeeper : player.iDefense;
    const std::array abilities{player.iAttack, guarding,     player.iDribble, player.iPass,
                               player.iStr,    player.iTech, player.iTeam};
    for (std::size_t stat = 0; stat < abilities.size(); ++stat)
        m_lblAbilities.at(stat)->setText(isRegistered ? std::to_string(abilities[stat]) : "?");

    m_offer->setActive(!isRegistered);
    m_lblTitle->setText(formatText("{0}: {1} HP", localText("mail", "146"), player.iCollectionRewardCount));
    m_btnRegister->setEnabled(OzmIllustratedManager::inst().ownedCard(baseID, grade) != 0);
}

}  // namespace ozm
