// A club's cabinet of equipment, and its inventory.

#include "localserver/core/World.hpp"
#include "localserver/model/Club.hpp"

namespace ozm::local {
namespace {

constexpr int kFirstCabinetCapacity = 60;
constexpr int kCabinetSlotsPerExpansion = 10;

// Each cell is looked up at its column's number in the enum, so the SELECTs below must list the
// columns in the enum's order. A new column has to be added to both of them.
Equipment equipmentOf(const Database::Record& record) {
    const auto cell = [&](eOzmMSGCabinet column) { return record.at(toInt(column)).integer(); };
    using enum eOzmMSGCabinet;
    return {cell(ID), cell(Type), cell(WearType), cell(PosType), cell(Grade), cell(Level), cell(LevelFail)};
}

}  // namespace

Equipment Club::equipment(int id) const {
    const auto found = m_world->db.records(
        "SELECT ID, Type, WearType, PosType, Grade, Level, LevelFail FROM equipment WHERE ID = ? AND ClubID "
        "= ?",
        id, m_id);
    // The condition includes ClubID, so a piece of another club and a piece that does not exist
    // get the same refusal.
    if (found.empty()) throw Refusal::badRequest("the club has no such equipment");
    return equipmentOf(found.front());
}

std::vector<Equipment> Club::cabinet() const {
    std::vector<Equipment> pieces;
    for (const Database::Record& record : m_world->db.records(
             "SELECT ID, Type, WearType, PosType, Grade, Level, LevelFail FROM equipment WHERE ClubID = ? "
             "ORDER BY ID",
             m_id)) {
        pieces.push_back(equipmentOf(record));
    }
    return pieces;
}

// Works on a copy, so only the returned piece carries the new id; the caller's own still has the
// old one and cannot be saved in its place.
Equipment Club::add(Equipment piece) {
    piece.id = m_world->db.insert(
        "INSERT INTO equipment (ClubID, Type, WearType, PosType, Grade, Level, LevelFail) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        m_id, piece.type, piece.wearType, piece.posType, piece.grade, piece.level, piece.levelFail);
    return piece;
}

void Club::save(const Equipment& piece) {
    const int changed = m_world->db.run(
        "UPDATE equipment SET Type = ?, WearType = ?, PosType = ?, Grade = ?, Level = ?, LevelFail = ? "
        "WHERE ID = ? AND ClubID = ?",
        piece.type, piece.wearType, piece.posType, piece.grade, piece.level, piece.levelFail, piece.id, m_id);
    // No row matches when the piece has been removed or belongs to another club.
    require(changed == 1);
}

void Club::remove(const Equipment& piece) {
    require(m_world->db.run("DELETE FROM equipment WHERE ID = ? AND ClubID = ?", piece.id, m_id) == 1);
}

int Club::cabinetCount() const {
    return m_world->db.value("SELECT count(*) FROM equipment WHERE ClubID = ?", m_id);
}

int Club::cabinetCapacity() const {
    // With 3 expansions this is 60 + 3 * 10 = 90.
    return kFirstCabinetCapacity + get(ClubColumn::ExpansionCabinetCount) * kCabinetSlotsPerExpansion;
}

int Club::freeCabinetSlots() const {
    return cabinetCapacity() - cabinetCount();
}

int Club::itemCount(int itemId) const {
    return m_world->db.value("SELECT Count FROM inventory WHERE ClubID = ? AND ItemID = ?", m_id, itemId);
}

void Club::addItem(int itemId, int count) {
    require(count >= 0);
    // Writes the new total, not the increase, because REPLACE puts a whole row in place of the old
    // one: holding 3 and adding 2 writes 5. The deed below reports only the 2.
    m_world->db.run("REPLACE INTO inventory VALUES (?, ?, ?)", m_id, itemId, itemCount(itemId) + count);
    did({Deed::ItemGained, count, itemId});
}

void Club::useItem(int itemId, int count) {
    // A negative count would add items, so it is refused as well. The check comes before the
    // subtraction, which has no lower limit of its own.
    require(count >= 0 && itemCount(itemId) >= count);
    m_world->db.run("UPDATE inventory SET Count = Count - ? WHERE ClubID = ? AND ItemID = ?", count, m_id,
                    itemId);
}

}  // namespace ozm::local
