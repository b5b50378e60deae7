#include "squad/card/OzmCtrlPlayerList.hpp"

#include <algorithm>
#include <chrono>
#include <set>

#include "platform/render/PreparedPicture.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "squad/card/CardLooks.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using Colors = OzmColorManager;

/// How long a frame with nothing else to do may spend on portraits of rows not seen yet.
constexpr std::chrono::milliseconds kPreparingTime{4};

constexpr float kIconAlpha = 0.8f;
constexpr Color kLockedIcon{0.5f, 0.5f, 0.5f, 0.5f};
constexpr const char* kListIcon = "icon/filter_list";

struct Filter {
    std::string text;
    Color color;
    const char* icon = kListIcon;
};

/// In the order of eCardSortPos.
std::vector<Filter> filtersOf(OzmCtrlPlayerList::eType variant) {
    std::vector<Filter> filters{{localText("label", "total"), kWhite}};
    for (const eOzmPosition position :
         {eOzmPosition::ST, eOzmPosition::MF, eOzmPosition::DF, eOzmPosition::GK})
        filters.push_back({std::string(positionName(position)), positionColor(position)});
    if (variant == OzmCtrlPlayerList::eType::Squad) return filters;

    filters.push_back({localText("panel", toInt(eOzmPanel::Squad)), Colors::m_StateColor[Colors::Starter]});
    filters.push_back({localText("player", "state2"), Colors::m_StateColor[Colors::Reserve]});
    filters.push_back(
        {localText("item", "expcard"), Colors::m_StateColor[Colors::ExpCard], "icon/swap_horiz"});
    filters.push_back(
        {localText("item", "jokercard"), Colors::m_StateColor[Colors::JokerCard], "icon/trending_up"});
    return filters;
}

bool isInSomePreset(int cardId) {
    const SquadPresets& presets = OzmDataManager::inst().squadPresets;
    for (int number = 0; number < presets.count(); ++number) {
        const auto& slots = presets.GetSquadAtList(number).m_mPlayer;
        if (slots.contains(cardId) && isInSquad(slots.at(cardId))) return true;
    }
    return false;
}

}  // namespace

OzmCtrlPlayerList::OzmCtrlPlayerList(Attributes& attributes) {
    attributes.read("variant", m_eType, {{"squad", eType::Squad}, {"player", eType::Player}});
    on("OnChangeSortPos", &OzmCtrlPlayerList::OnChangeSortPos);
    on("OnChangeSortType", &OzmCtrlPlayerList::OnChangeSortType);
    on("OnChangeSortOrder", &OzmCtrlPlayerList::OnChangeSortOrder);
}

void OzmCtrlPlayerList::onEnable() {
    OzmCtrl::onEnable();
    // The language or the presets may have changed since the last visit.
    InitSort();
    for (auto& [cardId, row] : m_rows) row.revision = -1;
}

/// On a frame in which the rows stayed as they were, the portraits and flags of those not seen yet are made
/// ready, so that a filter or an order that brings them up does not stall on them.
void OzmCtrlPlayerList::lateUpdate() {
    if (!std::exchange(m_isRefilled, false) && !m_arePicturesReady) preparePictures();
}

/// The rows share one layout, so one that has been drawn tells the sizes in all. A flag is also shown smaller
/// on the pitch, so the largest drawn tells. Until a row has been drawn, portraits can only be composed; once
/// one has, its flag has been drawn too, if it has one.
void OzmCtrlPlayerList::preparePictures() {
    std::optional<PixelSize> portraitSize;
    std::optional<PixelSize> flagSize;
    for (const auto& [cardId, row] : m_rows) {
        if (!row.card) continue;
        if (!portraitSize) portraitSize = row.card->portrait().drawnSize();
        const PreparedPicture* flag = preparedIn(row.card->nation().picture());
        const auto drawn = flag ? flag->drawnSize() : std::nullopt;
        if (drawn && (!flagSize || drawn->width > flagSize->width)) flagSize = drawn;
    }

    const auto start = std::chrono::steady_clock::now();
    for (const auto& [cardId, row] : m_rows) {
        if (std::chrono::steady_clock::now() - start > kPreparingTime) return;
        if (!row.card) continue;
        row.card->portrait().prepare(portraitSize);
        const PreparedPicture* flag = preparedIn(row.card->nation().picture());
        if (flag && flagSize && row.card->nation().object().isActive()) flag->prepare(*flagSize);
    }
    m_arePicturesReady = portraitSize.has_value();
}

void OzmCtrlPlayerList::InitSort() {
    std::vector<std::string> entries;
    for (const Filter& filter : filtersOf(m_eType)) entries.push_back(colored(filter.text, filter.color));
    m_popupFilter->setItems(std::move(entries));
}

void OzmCtrlPlayerList::OnEnableSort() {
    OzmCardManager::inst().m_sortPos = eCardSortPos::All;
    OzmCardManager::inst().UpdateSort();
    SetControls(true);
}

void OzmCtrlPlayerList::UpdateForceSortPos(eCardSortPos filter) {
    OzmCardManager::inst().m_sortPos = filter;
    OzmCardManager::inst().UpdateSort();
    SetControls(false);
}

void OzmCtrlPlayerList::SetControls(bool enable) {
    const OzmCardManager& manager = OzmCardManager::inst();
    m_popupFilter->setEnabled(enable);
    if (!enable) {
        m_popupFilter->setText(localText("label", "notAllowed"));
        m_sprlistIcon->setSprite(kListIcon);
        m_sprlistIcon->setColor(kLockedIcon);
        return;
    }
    const Filter filter = filtersOf(m_eType).at(toInt(manager.m_sortPos));
    m_popupFilter->select(toInt(manager.m_sortPos));
    m_popupFilter->setText(colored(filter.text, filter.color));
    m_sprlistIcon->setSprite(filter.icon);
    m_sprlistIcon->setColor(filter.color.withAlpha(kIconAlpha));
    m_popupKey->select(toInt(manager.m_sortType));
    m_toogleOrder->setOn(manager.m_sortOrder == eCardSortOrder::Desc);
}

void OzmCtrlPlayerList::OnChangeSortPos(eCardSortPos filter) {
    if (std::exchange(OzmCardManager::inst().m_sortPos, filter) == filter) return;
    OzmCardManager::inst().UpdateSort();
    SetControls(true);
}

void OzmCtrlPlayerList::OnChangeSortType(eCardSortType key) {
    if (std::exchange(OzmCardManager::inst().m_sortType, key) != key) OzmCardManager::inst().UpdateSort();
}

void OzmCtrlPlayerList::OnChangeSortOrder(bool descending) {
    const eCardSortOrder order = descending ? eCardSortOrder::Desc : eCardSortOrder::Asce;
    if (std::exchange(OzmCardManager::inst().m_sortOrder, order) != order)
        OzmCardManager::inst().UpdateSort();
}

void OzmCtrlPlayerList::fill(SceneObject& owner) {
    m_isRefilled = true;
    m_arePicturesReady = false;
    const CPlayerList& cards = OzmClubManager::inst().m_cMyPlayerList;
    std::set<int> owned;
    for (const CPlayer& card : cards) owned.insert(card.integer(eOzmMSGPlayer::ID));
    std::erase_if(m_rows, [&owned](const auto& entry) {
        const auto& [cardId, row] = entry;
        if (row.card && !owned.contains(cardId)) row.card->object().destroyNow();
        return !row.card;
    });

    // Each listed row goes to the end in its turn, which leaves the unlisted ones at the start.
    SceneObject& grid = m_ctrlView->GetGridRoot();
    std::size_t listed = 0;
    for (const int index : OzmCardManager::inst().m_listSorted) {
        if (index >= cards.size()) continue;
        OzmCtrlCard& row = rowOf(index, owner);
        row.object().parent() == &grid ? row.object().moveToFront() : row.object().setParent(grid);
        row.setActive(true);
        row.Focus(false);
        ++listed;
    }
    while (grid.childCount() > listed) grid.childAt(0).setParent(*m_unlisted);
}

OzmCtrlCard& OzmCtrlPlayerList::rowOf(int index, SceneObject& owner) {
    const OzmCardManager& manager = OzmCardManager::inst();
    const int cardId = OzmClubManager::inst().GetPlayerbyIndex(index).integer(eOzmMSGPlayer::ID);
    Row& row = m_rows[cardId];
    if (!row.card) row.card = manager.m_pfCardList->instantiate<OzmCtrlCard>(m_ctrlView->GetGridRoot());
    if (std::exchange(row.revision, manager.revision()) != manager.revision()) {
        row.card->m_bSubLineup = m_eType == eType::Player && isInSomePreset(cardId);
        row.card->SetPlayerData(eDisplayCardType::List, index, owner, m_ctrlView);
    }
    return *row.card;
}

void OzmCtrlPlayerList::showCount() {
    const OzmClubManager& club = OzmClubManager::inst();
    m_lblCount->setText(formatText("{0}/{1}", club.m_cMyPlayerList.size(), club.GetClubPlayerCardMaxCount()));
}

}  // namespace ozm
