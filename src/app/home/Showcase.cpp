#include "app/home/Showcase.hpp"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "server/OzmClubManager.hpp"

namespace ozm {
namespace {

/// Of equals, the one who plays furthest forward.
auto meritOf(const CPlayer& card) {
    using enum eOzmMSGPlayer;
    return std::tuple(card.integer(Grade), card.integer(Enhance), card.integer(Level),
                      card.integer(Position));
}

}  // namespace

void Showcase::showClub() {
    const OzmClubManager& club = OzmClubManager::inst();
    m_emblem->SetEmblem(club.GetTeamEmblem());

    std::vector<CPlayer> squad = club.GetSquadPlayerList();
    std::ranges::stable_sort(squad, std::greater(), meritOf);
    auto next = squad.begin();
    for (const Handle<OzmCtrlCard>& card : m_cards | std::views::reverse) {
        card->setActive(next != squad.end());
        if (next == squad.end()) continue;
        card->SetPlayerData(eDisplayCardType::Detail, *next++);
        // Twinkling would have the whole screen drawn in every frame for as long as the player stays.
        Part(card->object(), "lightDeco1").as<SceneObject>().setActive(false);
    }
}

}  // namespace ozm
