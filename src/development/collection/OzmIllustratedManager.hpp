#pragma once

#include <map>
#include <vector>

#include "foundation/OzmGlobal.hpp"
#include "platform/scene/Routine.hpp"
#include "platform/scene/Singleton.hpp"
#include "server/records/ItemRecords.hpp"

namespace ozm {

/// What the club has registered in its collection book, and what it could.
class OzmIllustratedManager : public Singleton<OzmIllustratedManager> {
public:
    /// A footballer's page of the book.
    struct Entry {
        bool isRegistered(int grade) const;

        int baseID = 0;
        /// See OzmGlobal::collectionBit.
        int grades = 0;
    };

    /// Fetches what is missing of the book, and then sets `m_bEnable`.
    Routine CheckCurrentEnable();
    void OnSetCollectionInfo(const CCollectionList& rows);
    void OnCollectionInfoFailed();
    /// Notes which cards the club owns now.
    void OnSetList();
    void ChangeProgress(int baseID, int grade);
    void forgetClub();

    /// Strikers first, goalkeepers last.
    const std::vector<Entry>& entries() const { return m_entries; }
    /// The id of a card of that footballer and grade, or 0.
    int ownedCard(int baseID, int grade) const;
    bool canRegister(const Entry& entry, int grade) const;
    bool canRegister(const Entry& entry) const;

    /// As of the last check, the club owns a card that it has not registered.
    bool m_bEnable = false;

private:
    static constexpr int kFirstGroup = toInt(eOzmPosition::ST);

    /// Card ids by licence.
    std::map<int, int> m_mapHasPlayers;
    std::vector<Entry> m_entries;
    /// The position to ask for next; below 0 once the book is whole.
    int m_nextGroup = kFirstGroup;
    bool m_isAsking = false;
    bool m_hasFailed = false;
};

}  // namespace ozm
