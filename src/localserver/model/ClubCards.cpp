// A club's cards, and how they are stored.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "foundation/rules/Growth.hpp"
#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"
#include "localserver/model/ComputerClubs.hpp"

namespace ozm::local {
namespace {

// These three feed `cardCapacity`, which shows how they add up.
constexpr int kFirstCardCapacity = 100;
constexpr int kCardSlotsPerLevel = 2;
constexpr int kCardSlotsPerExpansion = 10;

/// Shows `visit` each stored field of a card but its id, with the column's name in up to three pieces.
void forEachColumn(auto& card, auto visit) {
    // The pieces are joined without a separator: "Equip", "2" and "Grade" name the column
    // Equip2Grade. Visitors that only want the value skip the joining.
    const auto field = [&](auto& value, const char* name, const char* middle = "", const char* end = "") {
        visit(value, std::array{name, middle, end});
    };
    const auto tally = [&](auto& counts, const char* name) {
        field(counts.matches, name, "Match");
        field(counts.goals, name, "Goal");
        field(counts.assists, name, "Assist");
    };

    // The order of these calls is the order of the columns in each statement, of the bound values
    // and of the cells read back. One new call here therefore adds a field to loading, inserting
    // and saving alike, provided that the table has the column.
    field(card.license, "License");
    field(card.type, "CardType");
    field(card.position, "Position");
    field(card.gradeExp, "GradeExp");
    field(card.name, "Name");
    field(card.level, "Level");
    field(card.levelExp, "LevelExp");
    field(card.enhance, "Enhance");
    field(card.slot, "Formation");
    field(card.privateTactics, "PrivateTactics");
    field(card.trainingEnds, "TrainingCampCool");
    field(card.locked, "Locking");
    // Columns count from 1 and the arrays from 0, so Equip1Type belongs to worn[0]. The list of
    // numbers must stay as long as kCardSlots.
    for (int i = 0; const char* number : {"1", "2", "3"}) {
        field(card.worn[i].type, "Equip", number, "Type");
        field(card.worn[i].posType, "Equip", number, "PosType");
        field(card.worn[i].grade, "Equip", number, "Grade");
        field(card.worn[i].level, "Equip", number, "Level");
        field(card.worn[i].levelFail, "Equip", number, "LevelFail");
        field(card.worn[i].socket, "Equip", number, "Socket");
        field(card.skills[i].id, "Skill", number);
        field(card.skills[i].level, "SkillLevel", number);
        field(card.skills[i].socket, "SkillSocket", number);
        field(card.camps[i].id, "TrainingCamp", number);
        field(card.camps[i].gain, "TrainingCampAd", number);
        field(card.camps[i].penalty, "TrainingCampPn", number);
        field(card.camps[i].socket, "TrainingCampSocket", number);
        ++i;
    }
    tally(card.leagueTotal, "LumenLeagueTotal");
    tally(card.leagueSeason, "LumenLeagueSeason");
    tally(card.rankingTotal, "WorldRankingTotal");
    tally(card.rankingSeason, "WorldRankingSeason");
}

/// The statement with the columns in place of {0}, and a parameter for each in place of {1}.
std::string withColumns(std::string_view statement) {
    std::vector<std::string> names;
    // Serves only to walk the columns; its values are ignored.
    const Card any;
    forEachColumn(any, [&](const auto&, auto name) { names.push_back(fmt::to_string(fmt::join(name, ""))); });
    const std::vector<char> marks(names.size(), '?');
    // The statement is known only at run time, hence fmt::runtime. A SELECT uses just {0}, and fmt
    // ignores the argument left over. Any other brace in a statement would be read as a
    // placeholder.
    return fmt::format(fmt::runtime(statement), fmt::join(names, ", "), fmt::join(marks, ", "));
}

// In the same order as the names from `withColumns`, so values and question marks pair up. Callers
// append the parameters that follow the columns.
std::vector<Value> valuesOf(const Card& card) {
    std::vector<Value> values;
    forEachColumn(card, [&](const auto& field, auto) { values.emplace_back(field); });
    return values;
}

// The condition becomes part of the SQL text, so variable values belong in `parameters`. It may
// end with an ORDER BY, as in `squad`; without one the order of the cards is not fixed.
std::vector<Card> selectCards(Database& db, const char* condition, const auto&... parameters) {
    static const std::string kSelect = withColumns("SELECT ID, {0} FROM card WHERE ");
    std::vector<Card> cards;
    for (const Database::Record& record : db.records(Sql::composed(kSelect + condition), parameters...)) {
        Card& card = cards.emplace_back(Card{.id = record[0].integer()});
        // Starts on the ID, which has been read already; the step before each read moves on to the
        // first field.
        auto cell = record.begin();
        forEachColumn(card, [&]<class Field>(Field& field, auto) { field = (++cell)->as<Field>(); });
    }
    return cards;
}

}  // namespace

Card Club::card(int id) const {
    std::vector<Card> found = selectCards(m_world->db, "ID = ? AND ClubID = ?", id, m_id);
    if (found.empty()) throw Refusal::badRequest("the club has no such card");
    return std::move(found.front());
}

std::vector<Card> Club::cards(const std::vector<int>& ids) const {
    // The set drops repeated ids, so {4, 7, 4} leaves two of three and is refused. Without this a
    // caller could use one card twice. The result keeps the order of the ids.
    require(std::set(ids.begin(), ids.end()).size() == ids.size());
    std::vector<Card> found;
    for (const int id : ids) found.push_back(card(id));
    return found;
}

std::vector<Card> Club::cards() {
    // Comes before the SELECT, so that whatever it stores is in the result.
    signSquadIfComputer(*this);
    std::vector<Card> all = selectCards(m_world->db, "ClubID = ?", m_id);
    std::ranges::sort(all, {}, &Card::id);
    return all;
}

std::vector<Card> Club::squad() {
    signSquadIfComputer(*this);
    // Relies on the enum's order: starters and substitutes come up to Sub6, reserves after it.
    // Other methods rely on the sorting by slot.
    return selectCards(m_world->db, "ClubID = ? AND Formation <= ? ORDER BY Formation", m_id,
                       eOzmFormation::Sub6);
}

Card Club::add(Card card) {
    static const std::string kInsert = withColumns("INSERT INTO card ({0}, ClubID) VALUES ({1}, ?)");
    std::vector<Value> values = valuesOf(card);
    // The club's id goes last, to match the question mark after {1}.
    values.emplace_back(m_id);
    m_world->db.query(Sql::composed(kInsert), values);
    // Must follow the insert directly, before another insert changes the last id. Only the
    // returned copy carries it.
    card.id = m_world->db.insertedId();
    return card;
}

void Club::save(const Card& card) {
    static const std::string kUpdate =
        withColumns("UPDATE card SET ({0}) = ({1}) WHERE ID = ? AND ClubID = ?");
    // The parameters must come in the statement's order: the fields, then the card's id, then the
    // club's.
    std::vector<Value> values = valuesOf(card);
    values.emplace_back(card.id);
    values.emplace_back(m_id);
    m_world->db.query(Sql::composed(kUpdate), values);
    // Fails when the card is gone or belongs to another club, instead of losing the change
    // unnoticed.
    require(m_world->db.changedRows() == 1);
}

void Club::remove(const Card& card) {
    require(m_world->db.run("DELETE FROM card WHERE ID = ? AND ClubID = ?", card.id, m_id) == 1);
}

void Club::train(Card& card, int exp) {
    const int levelBefore = card.level;
    // Passes the experience held in the current level plus the gain, and gets back the level
    // reached and the experience to keep there.
    const GrowthStep step = OzmGlobal::CalcExpectedLevel(m_world->tables, card.type, card.level,
                                                         card.maxLevel(), card.levelExp + exp);
    card.level = step.reached;
    card.levelExp = step.exp;
    // Writes the whole card, so other changes that the caller made to it are stored too. The
    // caller's card is up to date afterwards.
    save(card);
    did({Deed::CardLevelGained, card.level - levelBefore, card.level});
}

int Club::cardCount() const {
    return m_world->db.value("SELECT count(*) FROM card WHERE ClubID = ?", m_id);
}

int Club::cardCapacity() const {
    // Level 1 adds nothing: a club at level 5 with 2 expansions holds 100 + 4 * 2 + 2 * 10 = 128
    // cards.
    return kFirstCardCapacity + (level() - 1) * kCardSlotsPerLevel +
           get(ClubColumn::ExpansionPlayerCardCount) * kCardSlotsPerExpansion;
}

int Club::freeCardSlots() const {
    return cardCapacity() - cardCount();
}

Rows<eOzmMSGPlayer> Club::rowsOf(const std::vector<Card>& cards) const {
    // Read once for all rows, because each call of `name` is a query.
    const std::string clubName = name();
    Rows<eOzmMSGPlayer> rows;
    for (const Card& card : cards) rows.push_back(card.row(m_world->tables, m_id, clubName, m_world->now));
    return rows;
}

int Club::strength() const {
    // Has its own SQL because Strength is not among the stored columns that `get` knows.
    return m_world->db.value("SELECT Strength FROM club WHERE ID = ?", m_id);
}

void Club::updateStrength() {
    m_world->db.run("UPDATE club SET Strength = ? WHERE ID = ?", strengthOf(m_world->tables, squad()), m_id);
}

void Club::assignRoles() {
    // The index is the role, counted from the Captain column. Roles with the same ability go to
    // the same player: entries 3 and 4 are both Strength, so one starter takes both.
    constexpr std::array kAbilityOfRole{eStat::Teamwork,  eStat::Attack,   eStat::Pass,
                                        eStat::Strength,  eStat::Strength, eStat::Technique,
                                        eStat::Technique, eStat::Pass,     eStat::Pass};
    std::vector<Card> outfield = squad();
    // Leaves the ten outfield starters at most; the goalkeeper gets no role.
    std::erase_if(outfield,
                  [](const Card& card) { return !isStarter(card.slot) || card.slot == eOzmFormation::GK; });
    // With nobody left, `max_element` would return the end, which must not be dereferenced.
    require(!outfield.empty());

    for (int role = 0; role < toInt(eOzmRolePos::Num); ++role) {
        // On a tie the first card wins, which is the one in the lowest slot. One player may hold
        // several roles. Base abilities leave out equipment, skills and camps, so changing those
        // does not move a role.
        const auto best = std::ranges::max_element(outfield, {}, [&](const Card& card) {
            return card.baseAbilities(m_world->tables)[toInt(kAbilityOfRole[role])];
        });
        set(columnAfter(ClubColumn::Captain, role), best->id);
    }
}

}  // namespace ozm::local
