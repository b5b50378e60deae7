#include "starvane/play/Chase.hpp"

#include "starvane/play/Judgement.hpp"

namespace ozm::starvane {
namespace {

constexpr float kSampleTime = 0.08f;
constexpr int kSamples = 44;
constexpr float kNever = 100;
constexpr float kReceiversClaim = 0.6f;  // seconds by which a team-mate must beat the man it was meant for
constexpr float kKeepersCaution = 0.25f;
constexpr float kKeepersEdge = 0.3f;
constexpr float kLostCause = 0.35f;

static_assert(kSamples < Course::kLongest);

/// Where the free ball is going, until it leaves the pitch.
struct Path {
    Path(Course& course, const Ball& ball) {
        course.follow(ball, kSampleTime);
        while (count < kSamples) {
            const Ball& later = course.ahead(count + 1);
            leavesPitch = std::abs(later.pos.x) > kGoalLine || std::abs(later.pos.z) > kTouchline;
            if (leavesPitch && count > 0) break;
            samples[count++] = later;
        }
    }

    std::array<Ball, kSamples> samples;
    std::size_t count = 0;
    bool leavesPitch = false;
};

struct Meeting {
    Player* player = nullptr;
    Vec point;
    float time = kNever;
};

bool isReceiver(const World& world, const Player& player) {
    return world.flight.kick.isPass() && world.flight.kick.receiver == &player;
}

/// The seconds until the player has seen where the ball is going. A keeper good in the air reads a high ball
/// or a cross sooner; a poor one is slow to come for it.
float delayOf(const World& world, const Player& player) {
    constexpr float kJudgingTheFlight = 0.8f;
    if (isReceiver(world, player)) return std::max(0.0f, setsOffAt(world, player) - world.time);
    const Kick& kick = world.flight.kick;
    const bool judged = player.isKeeper && (kick.lofted() || kick.kind == KickKind::Cross);
    const float reaction =
        reactionTime(player) * (judged ? player.byGift(GK_AerialAbility, -kJudgingTheFlight) : 1);
    return std::max(0.0f, world.flight.began + reaction - world.time);
}

bool canPlayAt(const World& world, const Player& player, const Ball& ball) {
    constexpr float kComesToMeetIt = 2.5f;
    constexpr float kClearOfTheLimit = 0.2f;
    const Flight& flight = world.flight;
    if (isReceiver(world, player) && flight.kick.kind == KickKind::Pass &&
        ball.speed() > kComesToMeetIt * 2 &&
        distance(flight.from, ball.pos) < distance(flight.from, flight.kick.target) - kComesToMeetIt) {
        return false;
    }
    if (ball.y < kHighestTrap - kClearOfTheLimit) return true;
    return ball.y < player.highestReach() - kClearOfTheLimit && wouldHead(world, player, ball.pos);
}

Meeting firstMeeting(const World& world, Player& player, const Path& path, float before) {
    const float delay = delayOf(world, player);
    const float top = player.topSpeed();
    for (std::size_t i = 0; i < path.count; ++i) {
        const Ball& ball = path.samples[i];
        const float time = kSampleTime * static_cast<float>(i + 1);
        if (time > before) return {};
        if (squaredDistance(player.pos, ball.pos) > square(top * time + kReach)) continue;
        if (delay + player.leastTimeToReach(ball.pos, kReach * 0.7f) > time) continue;
        const bool inTime = delay + player.timeToReach(ball.pos, kReach * 0.7f) <= time;
        if (inTime && canPlayAt(world, player, ball)) return {&player, ball.pos, time};
    }
    const Vec across =
        nearestOnSegment(world.ball.pos, path.samples[path.count - 1].pos, player.pos + player.vel * 0.4f);
    const bool closing = dot(world.ball.vel, across - world.ball.pos) > 0;
    if (isReceiver(world, player) && closing && !world.ball.airborne()) {
        return {&player, across, player.timeToReach(across, 0) + kSampleTime};  // he stretches for it
    }
    if (path.leavesPitch && !isReceiver(world, player)) return {};
    const Vec last = path.samples[path.count - 1].pos;
    const float horizon = kSampleTime * kSamples;
    return {&player, last, std::max(horizon, delay + player.timeToReach(last, kReach))};
}

Meeting bestOutfieldMeeting(const World& world, Team& team, const Path& path) {
    Meeting best;
    float bestTime = kNever;
    for (Player& player : team.players) {
        const bool receiver = isReceiver(world, player);
        if (!receiver && (player.isKeeper || player.offside || player.action.lunge)) continue;
        const float claim = receiver ? kReceiversClaim : 0;
        const Meeting meeting = firstMeeting(world, player, path, bestTime + claim);
        if (!meeting.player || meeting.time - claim >= bestTime) continue;
        best = meeting;
        bestTime = meeting.time - claim;
    }
    return best;
}

/// The seconds by which a rival may beat the keeper to a high ball in his box and the keeper still come for
/// it: in the air his hands give him the edge. One poor in the air misjudges the flight and comes for balls
/// that he never reaches.
float inTheAirEdge(const World& world, const Player& keeper) {
    constexpr float kMisjudges = 0.5f;  // seconds, for a keeper whose errors in the air are twice the usual
    if (!world.flight.kick.lofted()) return 0;
    const float misjudged = kMisjudges * (keeper.failings(GK_AerialAbility, 2) - 1);
    return kKeepersEdge * keeper.bySkill(GK_AerialAbility, 1) + misjudged;
}

/// The keeper comes for a ball in his box if he is first to it.
void considerKeeper(const World& world, Team& team, const Path& path, Meeting& own, float rivalTime) {
    Player& keeper = team.keeper();
    if (world.flight.kick.kind == KickKind::Shot || keeper.action.lunge) return;
    const float edge = inTheAirEdge(world, keeper);
    const Meeting meeting = firstMeeting(world, keeper, path, own.time + std::max(kKeepersCaution, edge));
    if (!meeting.player || !inOwnBox(team.view(meeting.point))) return;
    const float caution =
        world.flight.kick.lofted() ? -edge : kKeepersCaution * keeper.bySkill(GK_OneToOne, -0.6f);
    if (meeting.time + caution < rivalTime) own = meeting;
}

void goFor(const World& world, const Meeting& meeting) {
    constexpr float kInGoodTime = 1.15f;
    constexpr float kRunThrough = 2;
    Player& player = *meeting.player;
    if (delayOf(world, player) > 0) return;
    player.intent = {meeting.point, kSprint, eAIStrategy::BallChase, Stance::Watchful};

    // With some way to go he takes the ball in his stride, and does not brake for it.
    const float way = distance(player.pos, meeting.point);
    const float speed = kInGoodTime * way / meeting.time;
    if (way < kReach || speed < kJog * player.topSpeed()) return;
    const Vec direction = towards(player.pos, meeting.point);
    player.intent.target += direction * kRunThrough;
    if (dot(player.vel, direction) > speed) player.intent.pace = speed / player.topSpeed();
}

}  // namespace

void planChase(World& world) {
    const Path path(world.course, world.ball);
    std::array meetings{bestOutfieldMeeting(world, world.team(0), path),
                        bestOutfieldMeeting(world, world.team(1), path)};
    const std::array rivalTimes{meetings[1].time, meetings[0].time};

    for (std::size_t side = 0; side < meetings.size(); ++side) {
        Meeting& meeting = meetings[side];
        considerKeeper(world, world.teams[side], path, meeting, rivalTimes[side]);
        // A pass that cannot be cut out is left to the presser, who stays on the goal side of it.
        const bool theirPass =
            world.flight.kick.isPass() && world.flight.sender->team != static_cast<int>(side);
        // A keeper coming for a high ball in his box goes as far as his judgement of it takes him.
        const Player& keeper = world.teams[side].keeper();
        const float lostCause =
            meeting.player == &keeper ? std::max(kLostCause, inTheAirEdge(world, keeper)) : kLostCause;
        if (theirPass && meeting.time > rivalTimes[side] + lostCause) meeting = {};
        world.chasers[side] = meeting.player;
        if (meeting.player) goFor(world, meeting);
    }
}

bool wouldHead(const World& world, const Player& player, Vec point) {
    constexpr float kContested = 2.5f;
    if (inTheirBox(world.teamOf(player).view(point))) return true;
    return world.flight.sender->team != player.team || world.rivalsOf(player).gapAt(point) < kContested;
}

}  // namespace ozm::starvane
