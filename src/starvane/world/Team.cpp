/*
 * Builds a side from its cards and tactics, and answers questions about its outfield players.
 * `field` deals out the cards and then runs `setTactics`, which picks the keeper, reads each
 * starter's orders and works out the side's composure. The keeper flag set there decides whom the
 * later searches and means leave out.
 */
#include "starvane/world/Team.hpp"

#include <algorithm>
#include <utility>

namespace ozm::starvane {
namespace {

// A captain's voice counts as that of so many players, and having one at all steadies the side a little.
constexpr float kCaptainsVoice = 3;
constexpr float kHoldOfAnyCaptain = 0.1f;

/// The first starter on the keeper's row; slot 0 if nobody is.
int findKeeper(const OZM_TACTICS& tactics) {
    for (int slot = 0; slot < kStarters; ++slot) {
        const int row = tactics.krgPlayer[static_cast<std::size_t>(slot)].kPosition.byY;
        if (row == static_cast<int>(eFmtVertical::GK)) return slot;
    }
    return 0;
}

}  // namespace

void Team::field(int teamIndex, const Side& side, float matchLevel) {
    index = teamIndex;
    direction = index == 0 ? -1 : 1;
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        players[slot].team = index;
        players[slot].slot = static_cast<int>(slot);
        players[slot].card = Card(side.players[slot], matchLevel);
    }
    for (std::size_t seat = 0; seat < bench.size(); ++seat) {
        bench[seat] = Card(side.players[kStarters + seat], matchLevel);
    }
    // Needs the cards in place, for it looks up the captain's licence and the leadership skills on
    // them.
    setTactics(side.tactics);
    // Comes after `setTactics`, as `best` needs the keeper flags and stations. The most advanced
    // outfield player stands in until somebody touches the ball.
    lastToTouch = &best([](const Player& player) { return player.orders.station.advance; });
}

void Team::setTactics(const OZM_TACTICS& tactics) {
    roles = tactics.kSetPiece;
    keeperSlot = findKeeper(tactics);
    const Player* captain = nullptr;
    for (Player& player : players) {
        player.orders = readOrders(tactics, player.slot);
        player.isKeeper = player.slot == keeperSlot;
        if (roles.iCaptain != 0 && player.card.licence == roles.iCaptain) captain = &player;
    }
    // Waits until the loop has set every keeper flag, since the mean skips the keeper. The captain
    // may be the keeper.
    composure = meanSkill(Tec_Leadership);
    if (captain != nullptr) {
        // With a mean of 0.2 and a captain of 0.5, the voice is 10 * 0.2 + 3 * 0.5 = 3.5, and
        // composure 0.1 + 3.5 / 13, about 0.37.
        const float voice = (kStarters - 1) * composure + kCaptainsVoice * captain->skill(Tec_Leadership);
        composure = std::min(1.0f, kHoldOfAnyCaptain + voice / (kStarters - 1 + kCaptainsVoice));
    }
}

void Team::swapCards(int slot, int otherSlot) {
    const auto cardIn = [this](int which) -> Card& {
        const auto at = static_cast<std::size_t>(which);
        return which < kStarters ? players[at].card : bench[at - kStarters];
    };
    // Only the cards move: orders, keeper flag and composure stay as they were until `setTactics`
    // runs again.
    std::swap(cardIn(slot), cardIn(otherSlot));
}

Player* Team::holderOf(int licence) {
    const auto found = std::ranges::find_if(players, [licence](const Player& player) {
        return !player.isKeeper && player.card.licence == licence;
    });
    // Licence 0 means that nobody is named, so it gives null whatever the search found.
    return licence == 0 || found == players.end() ? nullptr : &*found;
}

float Team::meanSkill(eAbilType ability) const {
    float sum = 0;
    for (const Player& player : players) {
        if (!player.isKeeper) sum += player.skill(ability);
    }
    return sum / (kStarters - 1);
}

Player& Team::nearestTo(Vec point) {
    // `best` seeks the highest merit, hence the minus sign; of two equally near, the lower slot
    // wins.
    return best([point](const Player& player) { return -squaredDistance(player.pos, point); });
}

const Player& Team::nearestTo(Vec point) const {
    return best([point](const Player& player) { return -squaredDistance(player.pos, point); });
}

float Team::gapAt(Vec point) const {
    // Squares are compared and one root taken at the end; the result is at most the pitch length.
    float least = square(kPitchLength);
    for (const Player& player : players) {
        if (!player.isKeeper) least = lesser(least, squaredDistance(player.pos, point));
    }
    return std::sqrt(least);
}

}  // namespace ozm::starvane
