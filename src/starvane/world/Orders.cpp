/*
 * Turns a side's raw tactics into the orders of one starter, as plain numbers such as shares,
 * factors, ranges and lanes. The player's place comes first, then his instruction digits set base
 * values, and the side's two styles adjust or replace these. Costs are worked out last, from the
 * adjusted values, so that a bold style is paid for just as bold digits are. Raw values that pick
 * an array entry or an enumerator are first brought into range, because the tables here have no
 * bounds checks of their own.
 */
#include "starvane/world/Orders.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace ozm::starvane {
namespace {

using enum ePlayerInstruction;

// One digit for each instruction, found by the enum value, so the order here must follow
// ePlayerInstruction. Each must lie in 1 to 5, since it is used unchecked when a player's own
// digit is missing.
constexpr std::string_view kUsualDigits = "332522345233121321";
constexpr int kHighestDigit = 5;

constexpr int kBackRow = static_cast<int>(eFmtVertical::DF);
constexpr int kMiddleColumn = static_cast<int>(eFmtHorizon::CenterC);
constexpr int kLastColumn = static_cast<int>(eFmtHorizon::WingR);
constexpr float kWingLane = 25;
// Which of the two lanes applies depends on whether the row has a starter in the middle column;
// see stationOf.
constexpr float kLaneOfPair = 8.5f;  // two central players side by side
constexpr float kLaneOfTrio = 13;    // with a third between them
constexpr float kSharedCellGap = 5;

constexpr float kPushPerDigit = 3;
constexpr float kWidthPerDigit = 0.11f;
constexpr float kLikingPerDigit = 0.13f;
constexpr float kUsualPressRange = 14;
constexpr float kPressRangePerDigit = 4;
constexpr float kHighPressPush = 4.5f;
constexpr float kDeepBlockDrop = 3.5f;
constexpr float kWorkOfUrgency = 1;
constexpr float kWorkPerMetreOfPress = 0.14f;
constexpr float kLatenessPerMetre = 0.026f;
constexpr float kLatenessOfTrap = 0.15f;
constexpr float kLatenessPerMissingDefender = 0.17f;
constexpr float kGapPerMissingDefender = 0.6f;
constexpr float kZonalHeadStart = 0.08f;
constexpr float kFavouredSide = 1.1f;
constexpr float kNeglectedSide = 0.94f;

// Starts at 1 because an instruction digit is cast straight to it.
enum class Direction { Left = 1, Right, Centre, Wings, Anywhere };

/// Reads one player's digits.
struct Digits {
    const STRUCT_PLAYER_INSTRUCTION& record;

    static int usual(ePlayerInstruction which) { return kUsualDigits[static_cast<std::size_t>(which)] - '0'; }

    // Gives 1 to 5 whatever the record holds: below 1 means not set and yields the usual digit,
    // above 5 counts as 5. The five-entry tables below rely on this when they index with the digit
    // less one.
    int operator[](ePlayerInstruction which) const {
        const int digit = record.byrgPersonalInstruction[static_cast<std::size_t>(which)];
        return digit < 1 ? usual(which) : std::min(digit, kHighestDigit);
    }

    // Steps from the usual digit, so an instruction that is not set gives 0 and leaves formulas
    // built on it neutral.
    float aboveUsual(ePlayerInstruction which) const {
        return static_cast<float>((*this)[which] - usual(which));
    }
    // A factor around 1: two steps above the usual digit give 1.26, two below give 0.74.
    float liking(ePlayerInstruction which) const { return 1 + kLikingPerDigit * aboveUsual(which); }
};

// Must come before stationOf, which uses the column as an index into its five lanes.
STRUCT_POSITION validCell(STRUCT_POSITION cell) {
    return {std::clamp(cell.byX, 0, kLastColumn), std::clamp(cell.byY, 0, kBackRow)};
}

/// How many of the first `starters` outfield players stand in this cell.
int playersIn(const OZM_TACTICS& tactics, STRUCT_POSITION cell, int starters) {
    const auto first = tactics.krgPlayer.begin();
    return static_cast<int>(std::count_if(first, first + starters, [cell](const auto& player) {
        return player.kPosition.byX == cell.byX && player.kPosition.byY == cell.byY;
    }));
}

// Depth runs from 0 at the back row to 1 at row 0, and lanes fall from 25 in the first column to
// -25 in the last. A back four in columns 0, 1, 3 and 4 has nobody in the middle, so its inner
// pair stands at 8.5 and -8.5; a player in the middle column moves them out to 13 and -13. The
// middle is judged by starting cells even when the station is for an overlap.
Station stationOf(const OZM_TACTICS& tactics, STRUCT_POSITION cell) {
    const bool hasMiddle = playersIn(tactics, {kMiddleColumn, cell.byY}, kStarters) > 0;
    const float inner = hasMiddle ? kLaneOfTrio : kLaneOfPair;
    const std::array lanes{kWingLane, inner, 0.0f, -inner, -kWingLane};
    return {1 - static_cast<float>(cell.byY) / kBackRow, lanes[static_cast<std::size_t>(cell.byX)]};
}

void readPlace(Orders& orders, const OZM_TACTICS& tactics, int slot) {
    const auto& record = tactics.krgPlayer[static_cast<std::size_t>(slot)];
    const STRUCT_POSITION cell = validCell(record.kPosition);
    orders.row = static_cast<eFmtVertical>(cell.byY);
    orders.onWing = cell.byX == 0 || cell.byX == kLastColumn;
    orders.station = stationOf(tactics, cell);
    orders.overlapStation = stationOf(tactics, validCell(record.kOverlap));

    // Players who share a cell line up beside each other.
    const int before = playersIn(tactics, record.kPosition, slot);
    // The player himself is in the full count, hence the 1 taken off; this needs a slot among the
    // starters. Two in a cell are shifted by 2.5 and -2.5, three by 5, 0 and -5, so the group
    // stays centred on its lane.
    const int after = playersIn(tactics, record.kPosition, kStarters) - before - 1;
    orders.station.lane += kSharedCellGap * static_cast<float>(after - before) / 2;
}

// Sets the likings outright instead of scaling them, so a later call replaces an earlier one.
// Anywhere leaves them as they were.
void favour(Orders& orders, Direction direction) {
    if (direction == Direction::Anywhere) return;
    const auto liking = [](bool favoured) { return favoured ? kFavouredSide : kNeglectedSide; };
    orders.leftLiking = liking(direction == Direction::Left || direction == Direction::Wings);
    orders.centreLiking = liking(direction == Direction::Centre);
    orders.rightLiking = liking(direction == Direction::Right || direction == Direction::Wings);
}

void readAttack(Orders& orders, Digits digits) {
    constexpr std::array kDirectnessByPassType{-1.0f, -0.5f, 0.5f, 1.0f, 0.0f};
    constexpr std::array kOverlapRates{0.2f, 1.0f, 2.5f, 4.0f, 6.0f};
    // The minus means that a lower digit pushes the line further up: one step below the usual
    // gives 3. Width works the same way, with a lower digit being wider.
    orders.attackPush = -kPushPerDigit * digits.aboveUsual(AttackLineHeight);
    orders.attackWidth = 1 - kWidthPerDigit * digits.aboveUsual(AttackLineWidth);
    orders.dribbleLiking = digits.liking(DribbleRating);
    orders.throughBallLiking = digits.liking(ThroughPassRating);
    // Squared, so a digit tells more on crosses than on dribbles or through balls: one step up
    // gives about 1.28 instead of 1.13.
    orders.crossLiking = digits.liking(CrossRating) * digits.liking(CrossRating);
    orders.directness = kDirectnessByPassType[static_cast<std::size_t>(digits[PassType] - 1)];
    orders.overlapRate = kOverlapRates[static_cast<std::size_t>(digits[OverlapRating] - 1)];
    orders.counters = digits[CounterAttack] > 1;
    using From = starvane::CrossFrom;
    using To = starvane::CrossTo;
    // Digits beyond the last choice count as that choice, as these enums may have fewer than five.
    orders.crossFrom = std::min(static_cast<From>(digits[ePlayerInstruction::CrossFrom]), From::Either);
    orders.crossTo = std::min(static_cast<To>(digits[ePlayerInstruction::CrossTo]), To::BestPlaced);
    favour(orders, static_cast<Direction>(digits[AttackDirection]));
}

// Sets base values that the defence style then shifts. Push and width follow the same inverted
// digits as in attack, while the press range grows with its digit: one step up turns 14 into 18.
void readDefence(Orders& orders, Digits digits) {
    constexpr std::array kUrgencyByTempo{-0.7f, 0.0f, 0.4f, 0.7f, 1.0f};
    constexpr std::array kAggressionByTackle{0.65f, 1.0f, 1.35f, 1.6f, 1.85f};
    orders.defencePush = -kPushPerDigit * digits.aboveUsual(DefenseLineHeight);
    orders.defenceWidth = 1 - kWidthPerDigit * digits.aboveUsual(DefenseLineWidth);
    orders.urgency = kUrgencyByTempo[static_cast<std::size_t>(digits[DefenseTempo] - 1)];
    orders.pressRange = kUsualPressRange + kPressRangePerDigit * digits.aboveUsual(PressRange);
    orders.manMarking = digits[DefenseType] > 1 ? 0.55f : 0.2f;
    orders.aggression = kAggressionByTackle[static_cast<std::size_t>(digits[Tackle] - 1)];
    orders.holdsLine = digits[OffsideTrap] > 1;
}

// Works on what readAttack has set, so it must run after it. A style without a case changes
// nothing.
void applyStyle(Orders& orders, AttackStyle style) {
    switch (style) {
        case AttackStyle::CounterAttack:
            orders.counters = true;
            orders.directness += 0.1f;
            orders.dribbleLiking *= 1.05f;
            orders.throughBallLiking *= 1.05f;
            break;
        case AttackStyle::ThroughTheMiddle:
            // Overrides the direction that the player's own digit asked for.
            favour(orders, Direction::Centre);
            orders.attackWidth *= 0.9f;
            orders.directness -= 0.2f;
            orders.dribbleLiking *= 1.07f;
            orders.crossLiking *= 0.8f;
            break;
        case AttackStyle::WingPlay:
            favour(orders, Direction::Wings);
            orders.attackWidth *= 1.07f;
            orders.crossLiking *= 1.25f;
            orders.dribbleLiking *= 0.96f;
            orders.overlapRate *= 2;
            break;
        case AttackStyle::LongBall:
            // Added on top of the pass type, so directness can leave the range of -1 to 1: the
            // most direct type reaches 1.6.
            orders.directness += 0.6f;
            orders.longBallError *= 0.6f;
            orders.attackPush += 3;
            break;
        default: break;
    }
}

void applyStyle(Orders& orders, DefenseStyle style) {
    switch (style) {
        // With the base of 0.2 or 0.55, the styles keep this between 0.05 and 0.85.
        case DefenseStyle::ManMarking: orders.manMarking += 0.3f; break;
        case DefenseStyle::Zonal:
            orders.manMarking -= 0.15f;
            orders.defenceWidth *= 0.93f;
            orders.lateness -= kZonalHeadStart;
            break;
        case DefenseStyle::HighPress:
            orders.defencePush += kHighPressPush;
            orders.pressRange += 3;
            // Capped at 1, the most that the tempo digit can give by itself.
            orders.urgency = std::min(orders.urgency + 0.2f, 1.0f);
            break;
        case DefenseStyle::DeepBlock:
            orders.defencePush -= kDeepBlockDrop;
            orders.pressRange -= 1;
            break;
        default: break;
    }
}

/// Pressing and stepping up win the ball sooner, but they tire a player and leave him slow to turn.
void payForBoldness(Orders& orders) {
    const float furtherPress = orders.pressRange - kUsualPressRange;
    // Exactly 1 at urgency 0 and the usual range. The exponential makes the two costs multiply: a
    // high press from there gives urgency 0.2 and 3 more of range, so exp(0.62), about 1.86.
    orders.workRate = std::exp(kWorkOfUrgency * orders.urgency + kWorkPerMetreOfPress * furtherPress);
    // A line that drops back has a negative push and so earns some lateness back: a deep block's
    // 3.5 is worth about 0.09.
    orders.lateness += kLatenessPerMetre * orders.defencePush;
    if (orders.holdsLine && orders.row == eFmtVertical::DF) orders.lateness += kLatenessOfTrap;
}

/// With too few in the back line, nobody is sure whose runner is whose.
void payForMissingDefenders(Orders& orders, const OZM_TACTICS& tactics) {
    constexpr int kEnoughDefenders = 3;
    int defenders = 0;
    for (int column = 0; column <= kLastColumn; ++column)
        defenders += playersIn(tactics, {column, kBackRow}, kStarters);
    // Three or more cost nothing. With two, lateness rises by 0.17 and the gap grows by 1.6 times;
    // with none, by 0.51 and 2.8 times. The count is the side's, so the player pays whatever his
    // own row.
    const auto missing = static_cast<float>(std::max(0, kEnoughDefenders - defenders));
    orders.lateness += kLatenessPerMissingDefender * missing;
    orders.markingGap *= 1 + kGapPerMissingDefender * missing;
}

// The duty's type comes from the field passed in. Its enum must count up from 0 and end in Total,
// as values outside are moved to the first or last duty.
template <typename Duty>
void readDuty(Duty& duty, const STRUCT_PLAYER_INSTRUCTION& record, ePersonalSetPiece which) {
    const int value = record.byrgPersonalSetPiece[static_cast<std::size_t>(which)];
    duty = static_cast<Duty>(std::clamp(value, 0, static_cast<int>(Duty::Total) - 1));
}

}  // namespace

// The order matters: styles scale and override what the digits assign, and payForBoldness needs
// the final push, range and urgency as well as the row from readPlace. Lateness, the marking gap
// and the long ball error are only adjusted here, so they build on the defaults of Orders.
Orders readOrders(const OZM_TACTICS& tactics, int slot) {
    const auto& record = tactics.krgPlayer[static_cast<std::size_t>(slot)];
    Orders orders;
    readPlace(orders, tactics, slot);
    readAttack(orders, {record});
    readDefence(orders, {record});
    applyStyle(orders, static_cast<AttackStyle>(tactics.iAttackStyle));
    applyStyle(orders, static_cast<DefenseStyle>(tactics.iDefenseStyle));
    payForBoldness(orders);
    payForMissingDefenders(orders, tactics);
    readDuty(orders.freeKickAttack, record, ePersonalSetPiece::FreeKickAtk);
    readDuty(orders.freeKickDefence, record, ePersonalSetPiece::FreeKickDef);
    readDuty(orders.cornerAttack, record, ePersonalSetPiece::CornerKickAtk);
    readDuty(orders.cornerDefence, record, ePersonalSetPiece::CornerKickDef);
    readDuty(orders.throwInAttack, record, ePersonalSetPiece::ThrowInKickAtk);
    readDuty(orders.throwInDefence, record, ePersonalSetPiece::ThrowInKickDef);
    return orders;
}

}  // namespace ozm::starvane
