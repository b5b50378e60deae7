/*
 * Holds the club's registrations, with a bit for each grade, beside an index of the cards it owns;
 * a grade can be registered when its bit is clear and the index has a card for it. The book is
 * fetched one position group at a time, by checks that look again each frame until m_nextGroup is
 * below 0 or a request has failed. OnSetList has to run when the cards change, and forgetClub when
 * the club does.
 */
#include "development/collection/OzmIllustratedManager.hpp"

#include <algorithm>

#include "foundation/OzmGlobal.hpp"
#include "foundation/rules/ExchangeAndCollection.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"

namespace ozm {

bool OzmIllustratedManager::Entry::isRegistered(int grade) const {
    return (grades & OzmGlobal::collectionBit(grade)) != 0;
}

// Several checks may run at once, and any may be cut short, so the request in flight is the manager's.
Routine OzmIllustratedManager::CheckCurrentEnable() {
    m_hasFailed = false;
    while (m_nextGroup >= 0 && !m_hasFailed) {
        // Only the check that finds the flag clear sends the request; the others wait for the same
        // reply.
        if (!std::exchange(m_isAsking, true)) OzmWebServer::inst().RequestCollectionInfo(m_nextGroup);
        co_await nextFrame();
    }
    m_bEnable = !m_hasFailed &&
                std::ranges::any_of(m_entries, [this](const Entry& entry) { return canRegister(entry); });
}

void OzmIllustratedManager::OnSetCollectionInfo(const CCollectionList& rows) {
    using Column = CCollection::Column;
    if (!std::exchange(m_isAsking, false)) return;
    for (const CCollection& row : rows)
        m_entries.push_back(
            {row.integer(Column::PlayerLicenseBaseID), row.integer(Column::PlayerRegisterProgress)});
    // From group 0 this goes to -1, and no check asks again until forgetClub.
    --m_nextGroup;
}

void OzmIllustratedManager::OnCollectionInfoFailed() {
    m_isAsking = false;
    // m_nextGroup stays as it is, so the next check asks for the same group again.
    m_hasFailed = true;
}

void OzmIllustratedManager::OnSetList() {
    m_mapHasPlayers.clear();
    // Of several cards with the same licence, the last one in the list is kept.
    for (const CPlayer& card : OzmClubManager::inst().m_cMyPlayerList)
        m_mapHasPlayers[card.integer(CPlayer::Column::License)] = card.integer(CPlayer::Column::ID);
}

void OzmIllustratedManager::ChangeProgress(int baseID, int grade) {
    const auto entry = std::ranges::find(m_entries, baseID, &Entry::baseID);
    if (entry != m_entries.end()) entry->grades |= OzmGlobal::collectionBit(grade);
}

void OzmIllustratedManager::forgetClub() {
    m_entries.clear();
    m_nextGroup = kFirstGroup;
    m_isAsking = m_bEnable = false;
}

int OzmIllustratedManager::ownedCard(int baseID, int grade) const {
    const auto card = m_mapHasPlayers.find(OzmGlobal::makeLicense(grade, baseID));
    return card == m_mapHasPlayers.end() ? 0 : card->second;
}

bool OzmIllustratedManager::canRegister(const Entry& entry, int grade) const {
    return !entry.isRegistered(grade) && ownedCard(entry.baseID, grade) != 0;
}

bool OzmIllustratedManager::canRegister(const Entry& entry) const {
    for (int grade = 1; grade <= OzmGlobal::iMaxPlayerGrade; ++grade) {
        if (canRegister(entry, grade)) return true;
    }
    return false;
}

}  // namespace ozm
