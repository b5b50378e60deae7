/*
 * Decides who takes a set piece and where everybody stands for it. chooseTaker comes first, and
 * its result goes into assignPlaces, which builds a Layout for this one set piece, applies it and
 * drops it. The result is left in each player's place, in pitch coordinates; nobody is moved here.
 * Inside the Layout both sides are worked out in the taking side's view, with their goal at
 * positive x. The attackers go first, because the defenders mark by the places the attackers have
 * been given.
 */
#include "starvane/laws/SetPiece.hpp"

#include <algorithm>

#include "starvane/play/Keeper.hpp"
#include "starvane/play/Shape.hpp"

namespace ozm::starvane {
namespace {

using Kind = SetPiece::Kind;

constexpr float kDangerRange = 36;
constexpr float kRunUp = 2.4f;
constexpr float kElbowRoom = 2.6f;
constexpr float kTouchTight = 1.1f;
constexpr int kNeededAtTheBack = 2;
constexpr int kLargestWall = 4;
constexpr float kWallSpacing = 0.7f;
constexpr float kAtCorners = 0.5f;  // of how far a keeper stands off his line for a cross

/// Lays out one set piece. Everything in it is in the view of the side that takes it.
class Layout {
public:
    // The defenders' line is ten yards and one more beyond the ball, but no further out than the
    // edge of the box and no deeper than the six-yard line. m_ball, m_side and m_line are each
    // worked out from members before them, so the order of declaration matters.
    Layout(World& world, const SetPiece& setPiece, Player& taker)
        : m_dice(world.dice),
          m_kind(setPiece.kind),
          m_dangerous(setPiece.isDangerousFreeKick(world)),
          m_attackers(world.team(setPiece.team)),
          m_defenders(world.team(1 - setPiece.team)),
          m_taker(taker),
          m_ball(m_attackers.view(setPiece.spot)),
          m_side(sign(m_ball.z)),
          m_line(std::clamp(m_ball.x + kTenYards + 1, kBoxLine, kSixYardLine)) {}

    // The spare defender has to be known before the attackers are placed, and all attackers placed
    // before the defenders. The taker comes last, overwriting the place the loop gave him. His
    // skips the clamp in give, so he may stand off the pitch for his run-up at a corner.
    void apply() {
        if (m_kind == Kind::Corner || m_dangerous) m_spareDefender = findSpareDefender();
        for (Player& player : m_attackers.players) give(player, attackersPlace(player) + looseness(player));
        for (Player& player : m_defenders.players) give(player, clearOfBall(defendersPlace(player)));
        m_taker.place = m_attackers.view(takersPlace());
    }

private:
    // Turns a place from the taking side's view back to the pitch and keeps it within the lines.
    void give(Player& player, Vec place) const { player.place = m_attackers.view(onPitch(place, 0.4f)); }

    /// Where more stay back than are needed there, the best of them in the air goes up after all.
    const Player* findSpareDefender() {
        const auto staysBack = [this](const Player& player) {
            const Orders& orders = player.orders;
            return !player.isKeeper && &player != &m_taker &&
                   (m_dangerous ? orders.freeKickAttack == FreeKickAtk::Defence
                                : orders.cornerAttack == CornerKickAtk::Defence);
        };
        // With three men staying back one goes up and two remain; with two nobody is spared.
        if (std::ranges::count_if(m_attackers.players, staysBack) <= kNeededAtTheBack) return nullptr;
        return &m_attackers.best([&](const Player& player) {
            const float inTheAir =
                player.card.height + player.skill(Tec_Heading) / 10 - (player.orders.onWing ? 0.1f : 0);
            // Those who don't stay back score 0, so the choice falls among the ones who do.
            return staysBack(player) ? inTheAir : 0;
        });
    }

    /// No two set pieces look quite alike.
    Vec looseness(const Player& player) {
        if (player.isKeeper || m_kind == Kind::KickOff || m_kind == Kind::Penalty) return {};
        // The shift in x is never forward, so an attacker placed just short of the defenders' line
        // does not stray beyond it.
        const float most = m_dangerous || m_kind == Kind::Corner ? 1.5f : 4;
        return {m_dice.between(-most, 0), m_dice.between(-most, most)};
    }

    Vec takersPlace() const {
        if (m_kind == Kind::ThrowIn || m_kind == Kind::KeepersHands) return m_ball;
        // At a kick-off he stands on the far side of the ball, as he plays it back towards his own
        // half.
        if (m_kind == Kind::KickOff) return m_ball + Vec{1.2f, 0};
        // On the line through the ball from where the kick is likely to go, 2.4 behind it, which
        // leaves him a run-up.
        return m_ball - towards(m_ball, m_kind == Kind::Corner ? kPenaltySpot : kTheirGoal) * kRunUp;
    }

    Vec attackersPlace(const Player& player) {
        if (player.isKeeper)
            return keeperPlace(m_kind == Kind::KickOff ? Vec{-kFinalThird, 0} : m_ball, player);
        if (&player == &m_taker) return m_ball;
        const Vec inShape = openPlayPlace(player.orders);
        if (m_kind == Kind::KickOff) return clearOfBall(kickOffPlace(player.orders));
        if (m_kind == Kind::Penalty) return vacant(outsideTheBox(inShape));
        // Tested before the duties, since his own duty would keep him back.
        if (&player == m_spareDefender)
            return vacant({m_dangerous ? m_line - 1.5f : kPenaltySpot.x + 1, m_side * 2});
        if (m_kind == Kind::Corner) return vacant(placeFor(player.orders.cornerAttack, inShape));
        if (m_kind == Kind::ThrowIn) return vacant(placeFor(player.orders.throwInAttack, inShape));
        return m_dangerous ? vacant(placeFor(player.orders.freeKickAttack, inShape)) : inShape;
    }

    Vec defendersPlace(const Player& player) {
        // At these three the keeper stays near his line; at the others he stands as in open play.
        // At a dangerous free kick he shifts half a step away from the ball's side, because the
        // wall covers the near post.
        const bool guardsLine = m_kind == Kind::Penalty || m_kind == Kind::Corner || m_dangerous;
        // At a corner a keeper who commands the air stands off his line, to come for it.
        const float offTheLine = m_kind == Kind::Corner ? kAtCorners * commandOfTheBox(player) : 0;
        if (player.isKeeper && guardsLine)
            return {kGoalLine - 0.6f - offTheLine, m_dangerous ? -0.5f * m_side : 0};
        if (player.isKeeper)
            return keeperPlace(m_kind == Kind::KickOff ? Vec{-kFinalThird, 0} : m_ball * -1, player) * -1;
        // Shape and keeperPlace work in a side's own view. For the defenders the ball is therefore
        // negated on the way in and the place on the way out; leaving out either would put them at
        // the wrong end.
        const Vec inShape = Shape::defending(focus() * -1).placeOf(player.orders) * -1;
        if (m_kind == Kind::GoalKick && pressesGoalKick(player.orders)) return inFrontOfNextOutlet();
        if (m_kind == Kind::KickOff) return kickOffPlace(player.orders) * -1;
        if (m_kind == Kind::Penalty) return vacant(outsideTheBox(inShape));
        if (m_kind == Kind::Corner) return placeFor(player.orders.cornerDefence, inShape);
        if (m_kind == Kind::ThrowIn) return placeFor(player.orders.throwInDefence, inShape);
        return m_dangerous ? placeFor(player.orders.freeKickDefence, inShape) : inShape;
    }

    /// Both sides move up for a kick from the back, as if the ball were already on its way.
    Vec focus() const { return {std::max(m_ball.x, -kFinalThird), m_ball.z}; }

    Vec openPlayPlace(const Orders& orders) const {
        // Takes the x of default Orders in the rivals' defending shape as their line, turned into
        // this view. The attacking shape is given a limit two short of it.
        const float theirLine = -Shape::defending(focus() * -1).placeOf(Orders{}).x;
        return Shape::attacking(focus(), theirLine - 2).placeOf(orders);
    }

    static Vec kickOffPlace(const Orders& orders) {
        // An advance of 0 gives -29 and 1 gives -1.5, so everyone starts in his own half. Lanes
        // are drawn in to 85%.
        return {mix(-29, -1.5f, orders.station.advance), orders.station.lane * 0.85f};
    }

    static Vec outsideTheBox(Vec place) {
        // Pulled back behind the edge of the box first, then pushed straight away from the penalty
        // spot until he is ten yards and 1.5 off it. The push leads away from the box, so it
        // cannot undo the first step.
        const Vec behindLine{std::min(place.x, kBoxLine - 1.5f), place.z};
        const float far = std::max(distance(behindLine, kPenaltySpot), kTenYards + 1.5f);
        return kPenaltySpot + towards(kPenaltySpot, behindLine) * far;
    }

    // out is the distance from the goal line, and both places are 0.3 inside the post.
    Vec nearPost(float out) const { return {kGoalLine - out, m_side * (kPost - 0.3f)}; }
    Vec farPost(float out) const { return {kGoalLine - out, -m_side * (kPost - 0.3f)}; }
    static Vec upfield(Vec inShape) { return {kFinalThird, inShape.z}; }
    // A little ahead of his place in the shape but short of the final third, and half as far from
    // the centre.
    static Vec stayingBack(Vec inShape) { return {std::min(inShape.x + 3, kFinalThird - 3), inShape.z / 2}; }

    Vec placeFor(CornerKickAtk duty, Vec inShape) const {
        switch (duty) {
            case CornerKickAtk::ReadyAttack: return {kPenaltySpot.x, inShape.z / 3};
            case CornerKickAtk::DisturbGK: return {kSixYardLine + 1, m_side};
            case CornerKickAtk::BehindKicker: return {m_ball.x - 10, m_ball.z - m_side * 5};
            case CornerKickAtk::ClosePost: return nearPost(6);
            case CornerKickAtk::FarPost: return farPost(10);
            case CornerKickAtk::LooseBall: return {kBoxLine - 2, inShape.z / 3};
            case CornerKickAtk::Penalty: return kPenaltySpot;
            default: return stayingBack(inShape);
        }
    }

    // The type of the duty picks the overload. Unlike the attackers' versions, this one and the
    // one for free kicks change the layout: they use up places, marks and spots in the wall, so
    // the order of the players counts.
    Vec placeFor(CornerKickDef duty, Vec inShape) {
        switch (duty) {
            case CornerKickDef::HalfLine: return upfield(inShape);
            case CornerKickDef::ClosePost: return nearPost(0.6f);
            case CornerKickDef::FarPost: return farPost(0.6f);
            case CornerKickDef::CloseKicker: return m_ball + towards(m_ball, kPenaltySpot) * kTenYards;
            case CornerKickDef::Penalty: return vacant(kPenaltySpot);
            default: return besideNextMan(inShape);
        }
    }

    Vec placeFor(FreeKickAtk duty, Vec inShape) const {
        switch (duty) {
            case FreeKickAtk::ReadyAttack: return {m_line - 1.5f, std::clamp(inShape.z / 2, -9.0f, 9.0f)};
            // Position -3 is 2.1 to the outer side of the wall's first man, and 1.5 is then taken
            // off x to bring him in front of it.
            case FreeKickAtk::FakeWall: return inWall(-3) - Vec{1.5f, 0};
            case FreeKickAtk::DisturbGK: return {m_line - 1, 0};
            case FreeKickAtk::BehindKicker: return m_ball - Vec{5, m_side * 3};
            default: return stayingBack(inShape);
        }
    }

    Vec placeFor(FreeKickDef duty, Vec inShape) {
        switch (duty) {
            case FreeKickDef::HalfLine: return upfield(inShape);
            // Positions are handed out from 0 upwards. When the wall is full, further men with
            // this duty mark an attacker instead.
            case FreeKickDef::Wall: return m_wall < wallSize() ? inWall(m_wall++) : besideNextMan(inShape);
            case FreeKickDef::ClosePost: return {m_line, nearPost(0).z};
            case FreeKickDef::FarPost: return {m_line, farPost(0).z};
            case FreeKickDef::InPenaltyBox: return vacant({m_line, 0});
            default: return besideNextMan(inShape);
        }
    }

    Vec placeFor(ThrowInAtk duty, Vec inShape) const {
        if (duty == ThrowInAtk::NearThrower) return nearThrower(inShape, 0.55f);
        return duty == ThrowInAtk::ReadyAttack ? nearThrower(inShape, 0.35f) : inShape;
    }

    Vec placeFor(ThrowInDef duty, Vec inShape) const {
        if (duty == ThrowInDef::NearThrower) return nearThrower(inShape, 0.25f);
        if (duty == ThrowInDef::Defence) return inShape;
        // Goes halfway towards a point two goal-side of the attacker nearest to his place in the
        // shape. Marks are not consulted here, so two defenders may pick the same man.
        const Player& man = m_attackers.best(
            [&](const Player& player) { return -squaredDistance(m_attackers.view(player.place), inShape); });
        return mix(inShape, m_attackers.view(man.place) + Vec{2, 0}, 0.5f);
    }

    Vec nearThrower(Vec inShape, float pull) const {
        constexpr float kShortThrow = 8;
        // Pulls him part of the way to a point 8 from the ball. A man 28 away moves to 17 with a
        // pull of 0.55, and to 23 with 0.25.
        return mix(inShape, m_ball + towards(m_ball, inShape) * kShortThrow, pull);
    }

    // Four men in front of the box, two when the ball is wider than it.
    int wallSize() const { return std::abs(m_ball.z) < kBoxSide ? kLargestWall : kLargestWall / 2; }

    /// The wall covers the near post and grows towards the middle of the goal.
    Vec inWall(int position) const {
        // Position 0 stands ten yards from the ball, right on its line to the near post; each
        // further man is 0.7 along.
        const Vec line = towards(m_ball, nearPost(0));
        return m_ball + line * kTenYards +
               rightOf(line) * (m_side * kWallSpacing * static_cast<float>(position));
    }

    /// On the goal side of the most dangerous attacker whom nobody marks yet.
    Vec besideNextMan(Vec inShape) {
        constexpr float kWorthMarking = 24;
        const auto range = [this](const Player& player) {
            const bool passedOver = &player == &m_taker || m_marked[static_cast<std::size_t>(player.slot)];
            // The taker and marked men count as a whole pitch away, which puts them beyond
            // kWorthMarking. When no free attacker is near enough, the defender keeps to the
            // shape.
            return passedOver ? kPitchLength : distance(m_attackers.view(player.place), kTheirGoal);
        };
        const Player& man = m_attackers.best([&](const Player& player) { return -range(player); });
        if (range(man) > kWorthMarking) return vacant(inShape);
        // Noted at once, so that the next defender to ask gets the next man.
        m_marked[static_cast<std::size_t>(man.slot)] = true;
        const Vec place = m_attackers.view(man.place);
        return place + towards(place, kTheirGoal) * kTouchTight;
    }

    /// At a goal kick the forwards, the attacking midfielders and the wide midfielders press high.
    static bool pressesGoalKick(const Orders& orders) {
        // Smaller rows are further forward, so this takes in AM and the rows ahead of it.
        return orders.row <= eFmtVertical::AM || (orders.row == eFmtVertical::MF && orders.onWing);
    }

    /// At a goal kick each player who presses stands in the way of the nearest team-mate of the keeper whom
    /// nobody blocks yet, so that a short ball is seldom free and only a keeper who kicks far and true finds
    /// a man beyond them.
    Vec inFrontOfNextOutlet() {
        constexpr float kInTheWay = 2;
        const auto range = [this](const Player& player) {
            const bool passedOver =
                player.isKeeper || &player == &m_taker || m_marked[static_cast<std::size_t>(player.slot)];
            return passedOver ? kPitchLength : distance(m_attackers.view(player.place), m_ball);
        };
        const Player& man = m_attackers.best([&](const Player& player) { return -range(player); });
        // Shares m_marked with besideNextMan, but a goal kick does not use that one, so the marks
        // don't mix.
        m_marked[static_cast<std::size_t>(man.slot)] = true;
        const Vec place = m_attackers.view(man.place);
        // On the line of the short pass, two from the receiver. apply still pushes him out to ten
        // yards from the ball if this is closer.
        return place + towards(place, m_ball) * kInTheWay;
    }

    /// The place itself, or one beside it if it has been given to another.
    Vec vacant(Vec wanted) {
        const auto taken = [this](Vec place) {
            // The limit of 2.34 is a little under the sideways step of 2.6, so that a neighbour
            // one step away does not count as too close.
            return std::any_of(m_given.begin(), m_given.begin() + m_givenCount,
                               [place](Vec other) { return distance(other, place) < kElbowRoom * 0.9f; });
        };
        Vec place = wanted;
        // Tries both sides in turn, further out and a little further back each time. With m_side 1
        // the offsets are (-0.5, -2.6), (-0.5, 2.6), (-1, -5.2) and so on. Only finitely many
        // places are taken, so the search ends.
        for (float step = 1; taken(place); ++step) {
            const float side = std::fmod(step, 2.0f) > 0 ? -m_side : m_side;
            place = wanted + Vec{-0.5f, side * kElbowRoom} * std::ceil(step / 2);
        }
        // Each player asks at most once per layout, so the array, with room for both sides, cannot
        // overflow.
        return m_given[static_cast<std::size_t>(m_givenCount++)] = place;
    }

    Vec clearOfBall(Vec place) const {
        const float room = m_kind == Kind::ThrowIn ? 3 : kTenYards;
        // Pushed straight out from the ball: a man 5 away at a kick-off ends up ten yards off,
        // still in his own half.
        return distance(place, m_ball) < room ? m_ball + towards(m_ball, place) * room : place;
    }

    Dice& m_dice;
    Kind m_kind;
    bool m_dangerous;
    Team& m_attackers;
    Team& m_defenders;
    Player& m_taker;
    Vec m_ball;
    float m_side;  // the sign of z on the ball's side of the pitch
    float m_line;  // the defenders' line at a dangerous free kick
    const Player* m_spareDefender = nullptr;
    // How many places in the wall have been given out.
    int m_wall = 0;
    // Attackers already marked or blocked, by slot.
    std::array<bool, kStarters> m_marked{};
    // Places given out by vacant to either side. Entries from m_givenCount on are not set and must
    // not be read.
    std::array<Vec, kTeams * kStarters> m_given;
    int m_givenCount = 0;
};

// Falls back when nobody in the side holds the licence. The fallback is worked out by the caller
// before the call, whether it is needed or not.
Player& roleOr(Team& team, int licence, Player& otherwise) {
    Player* holder = team.holderOf(licence);
    return holder ? *holder : otherwise;
}

Player& centreForward(Team& team) {
    return team.best([](const Player& player) {
        // Furthest forward wins, less his distance from the middle, so a central striker beats a
        // winger who is just as advanced.
        return player.orders.station.advance * kGoalLine - std::abs(player.orders.station.lane);
    });
}

/// Skill counts most, but a player who is near saves time.
Player& bestNear(Team& team, eAbilType ability, Vec spot) {
    constexpr float kMetresPerSkill = 60;
    return team.best([&](const Player& player) {
        // A lead of 0.1 in skill makes up for being 6 further away.
        return player.skill(ability) - distance(player.pos, spot) / kMetresPerSkill;
    });
}

}  // namespace

bool SetPiece::isDangerousFreeKick(const World& world) const {
    const bool freeKick = kind == Kind::FreeKick || kind == Kind::IndirectFreeKick;
    // Measured in the view of the side that takes it, so it holds in both halves. Other kinds of
    // set piece are never dangerous in this sense.
    return freeKick && distance(world.team(team).view(spot), kTheirGoal) < kDangerRange;
}

Player& chooseTaker(World& world, const SetPiece& setPiece) {
    Team& team = world.team(setPiece.team);
    const STRUCT_SET_PIECE& roles = team.roles;
    const Vec spot = setPiece.spot;
    const bool left = team.view(spot).z > 0;
    switch (setPiece.kind) {
        case Kind::KickOff: return centreForward(team);
        case Kind::GoalKick: return team.keeper();
        // Needs the carrier to be set still, so the taker has to be chosen before a restart clears
        // anything.
        case Kind::KeepersHands: return *world.carrier;
        case Kind::ThrowIn:
            return roleOr(team, left ? roles.iThrowerLeft : roles.iThrowerRight, team.nearestTo(spot));
        case Kind::Corner:
            return roleOr(team, left ? roles.iCornerKickerLeft : roles.iCornerKickerRight,
                          bestNear(team, Tec_Cross, spot));
        case Kind::Penalty: return roleOr(team, roles.iTargeter, bestNear(team, Att_Finish, spot));
        default:
            // In his own half whoever is nearest takes it; the appointed takers are for free kicks
            // further up.
            if (team.view(spot).x < 0) return team.nearestTo(spot);
            return roleOr(team, left ? roles.iFreeKickerLeft : roles.iFreeKickerRight,
                          bestNear(team, Att_Shoot, spot));
    }
}

void assignPlaces(World& world, const SetPiece& setPiece, Player& taker) {
    // A fresh Layout each time, so no marks, wall places or given places carry over from the last
    // set piece.
    Layout(world, setPiece, taker).apply();
}

}  // namespace ozm::starvane
