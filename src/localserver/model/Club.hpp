#pragma once

#include <string>
#include <vector>

#include "localserver/core/Refusal.hpp"
#include "localserver/core/Row.hpp"
#include "localserver/model/Card.hpp"
#include "localserver/model/Deed.hpp"
#include "localserver/model/Equipment.hpp"
#include "protocol/columns/ClubColumns.hpp"

namespace ozm::local {

class World;

using ClubColumn = eOzmMSGClubInfo;
using Alarm = eOzmMSGMyClubAlarm;

inline constexpr std::size_t kMaxClubNameLength = 20;

enum class Currency { GP, SP, TP, HP };
/// What matches cost, and what returns by the clock.
enum class Points { Match, Condition };

/// A club, a player's or the computer's. This is only a handle: every operation reads or writes the
/// database at once, so copies and a feature's own SQL always agree, and there is nothing to save.
class Club {
public:
    Club(World& world, int id) : m_world(&world), m_id(id) {}
    /// A club with full points and nothing else. The name must be free.
    static Club create(World& world, const std::string& name, const std::string& nation);

    World& world() const { return *m_world; }
    int id() const { return m_id; }
    std::string name() const { return text(ClubColumn::Name); }
    int level() const { return get(ClubColumn::Level); }
    bool isComputer() const;
    /// Since its last request. A computer-run club looks in once a day, at a time of its own.
    int secondsSinceSeen() const;

    // The club record. Not stored, and so only in `info`: counts and capacities, and what features fill in
    // (the association's name and emblem, FreeBuy).

    Row<eOzmMSGClubInfo> info();
    int get(ClubColumn column) const;
    std::string text(ClubColumn column) const;
    void set(ClubColumn column, const Value& value);
    void increase(ClubColumn column, int amount = 1);
    /// For the "Cool" columns, which run down by themselves.
    int secondsLeft(ClubColumn timer) const;
    void startTimer(ClubColumn timer, int seconds);

    // Money, experience and points.

    int balance(Currency currency) const;
    void earn(Currency currency, int amount);
    /// Refuses when the club is short. GP that is paid counts as VIP points.
    void pay(Currency currency, int amount, Error whenShort);
    void pay(Currency currency, int amount);
    /// A new level fills the match and condition points. Bonuses are the caller's: see `boosted`.
    void gainExp(int amount);

    int points(Points kind);
    int maxPoints(Points kind) const;
    /// Never below 0: the caller checks first where too few are a refusal.
    void spend(Points kind, int amount);
    void refill(Points kind);

    // Cards and equipment are values: change one, then `save` it.

    /// Another club's card is a bad request.
    Card card(int id) const;
    /// As `card` for each id. An id that comes twice is a bad request.
    std::vector<Card> cards(const std::vector<int>& ids) const;
    std::vector<Card> cards();
    /// The eleven and the seven substitutes, by slot.
    std::vector<Card> squad();
    /// Gives the card its id. The caller checks `freeCardSlots`.
    Card add(Card card);
    void save(const Card& card);
    void remove(const Card& card);
    /// Raises the card's level as far as the experience and its limit allow, and saves it.
    void train(Card& card, int exp);
    int freeCardSlots() const;
    Rows<eOzmMSGPlayer> rowsOf(const std::vector<Card>& cards) const;

    /// Another club's piece is a bad request.
    Equipment equipment(int id) const;
    std::vector<Equipment> cabinet() const;
    /// Gives the piece its id. The caller checks `freeCabinetSlots`.
    Equipment add(Equipment piece);
    void save(const Equipment& piece);
    void remove(const Equipment& piece);
    int freeCabinetSlots() const;

    /// The average rating of the eleven, as of the club's last action. It is the column `Strength`.
    int strength() const;
    void updateStrength();
    /// Hands the nine roles, from captain to corner taker, to the starters who suit them best.
    void assignRoles();

    // The inventory, which also holds the items of collect events.

    int itemCount(int itemId) const;
    void addItem(int itemId, int count);
    /// Having too few is a bad request.
    void useItem(int itemId, int count = 1);

    // What other features hear, and what they add.

    void raise(Alarm alarm);
    void clear(Alarm alarm);
    Row<eOzmMSGMyClubAlarm> alarms();
    void did(const Deed& deed);
    /// In percent, from all sources together.
    double bonus(Buff buff);
    int boosted(Buff buff, int amount);

private:
    Time endOf(ClubColumn timer) const;
    int cardCount() const;
    int cardCapacity() const;
    int cabinetCount() const;
    int cabinetCapacity() const;
    int secondsPerPoint(Points kind) const;

    World* m_world;
    int m_id;
};

}  // namespace ozm::local
