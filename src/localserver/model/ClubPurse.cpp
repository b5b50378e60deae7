// A club's money, experience and points.

#include <algorithm>

#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"

namespace ozm::local {
namespace {

constexpr int kMaxConditionPoints = 100;
/// An hour's play costs more than returns in that hour, once the league and the world ranking are open.
constexpr int kSecondsPerMatchPoint = 5 * kMinute;

ClubColumn columnOf(Currency currency) {
    // Needs the four currency columns to follow GP in the order of `Currency`.
    return columnAfter(ClubColumn::GP, static_cast<int>(currency));
}

ClubColumn columnOf(Points kind) {
    return kind == Points::Match ? ClubColumn::MatchPoint : ClubColumn::ConditionPoint;
}

/// When the next point returns; 0 while the points are full.
ClubColumn timerOf(Points kind) {
    return kind == Points::Match ? ClubColumn::MatchPointCool : ClubColumn::ConditionPointCool;
}

/// The table ends with a row after the top level, so that the top level's bar has a length.
bool isTopLevel(const GameTables& tables, int level) {
    // A level without a row reads as iLevel 0. If the top level is 50, the table ends at 51: level
    // 49 still finds row 51, while level 50 looks for 52 and finds none.
    return tables.GetClubLevel(level + 2).iLevel == 0;
}

}  // namespace

int Club::balance(Currency currency) const {
    return get(columnOf(currency));
}

void Club::earn(Currency currency, int amount) {
    require(amount >= 0);
    increase(columnOf(currency), amount);
    // Counts all TP ever earned; paying does not lower it.
    if (currency == Currency::TP) increase(ClubColumn::AchieveTP, amount);
    did({Deed::Earned, amount, static_cast<int>(currency)});
}

void Club::pay(Currency currency, int amount, Error whenShort) {
    // Checked here first, so that the caller's error is used and not the general one below.
    require(balance(currency) >= amount, whenShort);
    pay(currency, amount);
}

void Club::pay(Currency currency, int amount) {
    require(amount >= 0 && balance(currency) >= amount);
    increase(columnOf(currency), -amount);
    if (currency == Currency::GP) increase(ClubColumn::VIP, amount);
    did({Deed::Paid, amount, static_cast<int>(currency)});
}

void Club::gainExp(int amount) {
    const GameTables& tables = m_world->tables;
    increase(ClubColumn::Exp, amount);
    // One gain may bring several levels. With 290 experience and needs of 100 and then 150, the
    // club rises twice and keeps 40. Each level reports its own deed, and at the top level the
    // experience is set to 0.
    while (!isTopLevel(tables, level())) {
        const int needed = tables.GetClubLevel(level() + 1).iEXP;
        if (get(ClubColumn::Exp) < needed) return;

        increase(ClubColumn::Exp, -needed);
        increase(ClubColumn::Level);
        // After the level has been raised, because the maximum is that of the new level.
        refill(Points::Match);
        refill(Points::Condition);
        did({Deed::LevelReached, 1, level()});
    }
    set(ClubColumn::Exp, 0);
}

int Club::maxPoints(Points kind) const {
    return kind == Points::Match ? m_world->tables.GetClubLevel(level()).iStamina : kMaxConditionPoints;
}

int Club::secondsPerPoint(Points kind) const {
    if (kind == Points::Match) return kSecondsPerMatchPoint;
    // Never below 1, since `points` divides by it.
    return std::max(1, m_world->tables.GetClubLevel(level()).iCondiCooltime);
}

int Club::points(Points kind) {
    const int held = get(columnOf(kind));
    const int missing = maxPoints(kind) - held;
    const Time due = endOf(timerOf(kind));
    if (missing <= 0 || due > m_world->now) return held;

    const int period = secondsPerPoint(kind);
    // The 1 is the point that was due at `due`. With a period of 300 and `due` 700 seconds ago, 1
    // + 700 / 300 gives 3 points, and the next is due 200 seconds from now, so time already waited
    // is not lost.
    const Time returned = 1 + (m_world->now - due) / period;
    if (returned >= missing) {
        refill(kind);
    } else {
        set(columnOf(kind), held + returned);
        set(timerOf(kind), due + returned * period);
    }
    return get(columnOf(kind));
}

void Club::spend(Points kind, int amount) {
    // Through `points`, so that what has returned is credited before the cost is taken.
    const int held = points(kind);
    const int left = std::max(0, held - amount);
    set(columnOf(kind), left);
    // Starts the timer only on the drop from full. A timer that already runs goes on, or each
    // spending would put off the next point.
    if (held >= maxPoints(kind) && left < maxPoints(kind)) startTimer(timerOf(kind), secondsPerPoint(kind));
}

void Club::refill(Points kind) {
    set(columnOf(kind), maxPoints(kind));
    set(timerOf(kind), 0);
}

}  // namespace ozm::local
