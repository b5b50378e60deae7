// A club's equipment: the cabinet, what its cards wear, and upgrading, combining and selling.

#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"

namespace ozm::local {
namespace {

// Moves equipment between the cabinet, where a piece is a record with an id, and the slots of a
// card, where it is a Worn entry without one. pieceOn and putOn translate between the two forms,
// so both upgrade messages share tryUpgrade and then store the result where the piece came from.
// Throughout, grade 0 marks an empty slot. Combining pays SP and turns two matching pieces into
// one new piece, while selling turns pieces into SP.
constexpr int kLastWearType = toInt(eOzmWearType::Shoes);
constexpr int kBestKind = toInt(eOzmCabinetType::Rare);

// Percentages that tryUpgrade adds up: with 40, 5 and 20, two earlier failures and the aid give 40
// + 2 * 5 + 20 = 70, before any buff.
struct UpgradeOdds {
    int percent;
    int perFailure;
    int withAid;
};

// combinationOf rolls at most one of these: nextGrade while either piece is below the top level,
// betterKind when both have reached it.
struct CombineOdds {
    int nextGrade;
    int betterKind;
};

/// The codes with which one of the two upgrade messages refuses.
struct UpgradeErrors {
    Error atMaxLevel;
    Error shortOfSP;
};

// The id is 0 because a worn piece has no cabinet record. The slot number doubles as the wear
// type, which holds because wear accepts a piece only in the slot of its own type.
Equipment pieceOn(const Card& card, int slot) {
    const Card::Worn& worn = card.worn[slot];
    return {0, worn.type, slot, worn.posType, worn.grade, worn.level, worn.levelFail};
}

/// The socket belongs to the card, and stays.
void putOn(Card& card, int slot, const Equipment& piece) {
    // The right side is complete before the assignment, so the old socket is read before the slot
    // is overwritten.
    card.worn[slot] = {piece.type,  piece.posType,   piece.grade,
                       piece.level, piece.levelFail, card.worn[slot].socket};
}

void list(Call& call) {
    call.reply.set(call.club.info());
    call.reply.set(rowsOf(call.club.cabinet()));
    call.reply.set(call.club.rowsOf(call.club.cards()));
}

void wear(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const Equipment piece = call.club.equipment(call.data.integer("CabinetID"));
    const int slot = call.data.integer("CabinetSlot", 0, kLastWearType);
    // The slot must be empty: a worn piece has to be detached first, as putOn would overwrite it.
    require(card.isPlayer() && piece.wearType == slot && card.worn[slot].grade == 0);

    // Removing the piece from the cabinet and saving the card are two halves of one move; without
    // the first the piece would exist twice.
    call.club.remove(piece);
    putOn(card, slot, piece);
    call.club.save(card);
    call.club.did({Deed::EquipmentWorn});
}

void detach(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const int slot = call.data.integer("CabinetSlot", 0, kLastWearType);
    require(card.worn[slot].grade > 0, Error::DetachEquipment_IsNotWearEquipment);
    // Room is checked before anything moves, since the piece needs a cabinet place to go to.
    require(call.club.freeCabinetSlots() > 0, Error::DetachEquipment_CabinetFull);

    call.club.add(pieceOn(card, slot));
    // Resets the slot to its defaults and carries over just the socket, which belongs to the card.
    card.worn[slot] = {.socket = card.worn[slot].socket};
    call.club.save(card);
}

/// A failed roll is no refusal: it is paid for, counts as a try, and the reply's param is 1.
void tryUpgrade(Call& call, Equipment& piece, const UpgradeErrors& errors) {
    // Read from the server table at the first upgrade and kept from then on.
    static const auto kOdds = readServerTable<UpgradeOdds>("EquipmentUpgrade", [](const OzmCSV& row) {
        return UpgradeOdds{row.GetFieldToInt(1), row.GetFieldToInt(2), row.GetFieldToInt(3)};
    });
    // Comes first because the price below is looked up with level + 1.
    require(piece.level < OzmGlobal::iMaxEquipLevel, errors.atMaxLevel);
    const bool usesAid = call.data.integer("UseEquipUpgrade", 0, 1) == 1;
    // The price is that of the level to be reached, the odds are those of the present level: going
    // from 4 to 5 reads price 5 and odds row 4.
    call.club.pay(Currency::SP, OzmGlobal::m_cabinetUpgradeSP[piece.level + 1], errors.shortOfSP);
    // The aid is used up whether or not the roll succeeds.
    if (usesAid) call.club.useItem(toInt(eOzmInventory::EquipUgrade));

    const UpgradeOdds& odds = kOdds.at(piece.level);
    // The club's buff acts on the base percentage alone, not on the shares for failures and aid.
    const bool succeeds = call.dice.chance(call.club.boosted(Buff::EquipUpgrade, odds.percent) +
                                           piece.levelFail * odds.perFailure + (usesAid ? odds.withAid : 0));
    piece.level += succeeds ? 1 : 0;
    // Failures in a row raise the next chance; a success starts the count again from 0.
    piece.levelFail = succeeds ? 0 : piece.levelFail + 1;
    call.club.did({Deed::EquipmentUpgradeTried});
    call.reply.setParam(succeeds ? 0 : 1);
    // So far the piece has changed in memory only. The caller has to store it, in the cabinet or
    // on the card.
    call.reply.set(rowsOf({piece}));
}

void upgradeInCabinet(Call& call) {
    Equipment piece = call.club.equipment(call.data.integer("UpgradeCabinetID"));
    tryUpgrade(call, piece,
               {Error::UpgradeEquipment_EquipmentMaxLevel, Error::UpgradeEquipment_IsNotEnoughSP});
    call.club.save(piece);
}

void upgradeOnCard(Call& call) {
    Card card = call.club.card(call.data.integer("PlayerID"));
    const int slot = call.data.integer("UpgradeEquipmentWearType", 0, kLastWearType);
    Equipment piece = pieceOn(card, slot);
    // An empty slot yields a piece of grade 0, which is refused here before any payment.
    require(piece.grade > 0);
    tryUpgrade(
        call, piece,
        {Error::PlayerUpgradeEquipment_EquipmentMaxLevel, Error::PlayerUpgradeEquipment_IsNotEnoughSP});
    putOn(card, slot, piece);
    call.club.save(card);
}

Equipment combinationOf(Call& call, const Equipment& first, const Equipment& second) {
    static const auto kOdds = readServerTable<CombineOdds>("EquipmentCombine", [](const OzmCSV& row) {
        return CombineOdds{row.GetFieldToInt(1), row.GetFieldToInt(2)};
    });
    // Grades start at 1 and rows at 0, so grade 1 reads row 0.
    const CombineOdds& odds = kOdds.at(first.grade - 1);
    const auto isLucky = [&](int percent) {
        return call.dice.chance(call.club.boosted(Buff::EquipCombine, percent));
    };

    // Kind and grade carry over from the pair, while the wear type and position are drawn anew,
    // whatever the two pieces had.
    Equipment piece{.type = first.type,
                    .wearType = call.dice.between(0, kLastWearType),
                    .posType = call.dice.between(0, toInt(eOzmPosition::ST)),
                    .grade = first.grade};
    // One piece below the top level is enough for this case, and a missed roll gives a piece of
    // the same grade. With both at the top, the better kind is tried; if there is none or the roll
    // fails, the new piece starts at the top level.
    if (std::min(first.level, second.level) < OzmGlobal::iMaxEquipLevel) {
        if (isLucky(odds.nextGrade)) ++piece.grade;
    } else if (first.type < kBestKind && isLucky(odds.betterKind)) {
        // Any higher kind can come out, not just the next one.
        piece.type = call.dice.between(first.type + 1, kBestKind);
    } else {
        piece.level = OzmGlobal::iMaxEquipLevel;
    }
    return piece;
}

void combine(Call& call) {
    const Equipment first = call.club.equipment(call.data.integer("CabinetID1"));
    const Equipment second = call.club.equipment(call.data.integer("CabinetID2"));
    // The ids are compared because a piece paired with itself would match in kind and grade.
    require(first.id != second.id && first.type == second.type && first.grade == second.grade);
    call.club.pay(Currency::SP, OzmGlobal::m_itemCombineSP[first.grade]);

    call.club.remove(first);
    call.club.remove(second);
    // first and second are copies, so they can still be read after their removal from the cabinet.
    const Equipment combined = call.club.add(combinationOf(call, first, second));
    call.club.did({Deed::EquipmentCombined});
    call.club.did({Deed::EquipmentGained, 1, combined.grade});
    call.reply.set(rowsOf({combined}));
}

int sell(Club& club, const Equipment& piece) {
    const int price = OzmGlobal::m_cabinetSellSP[piece.grade];
    club.remove(piece);
    club.earn(Currency::SP, price);
    club.did({Deed::EquipmentSold});
    return price;
}

void sellOne(Call& call) {
    sell(call.club, call.club.equipment(call.data.integer("SellCabinetID")));
}

void sellUpToGrade(Call& call) {
    const int grade = call.data.integer("GradeType", 1, OzmGlobal::iMaxEquipGrade);
    int proceeds = 0;
    for (const Equipment& piece : call.club.cabinet()) {
        // Selling in bulk touches the Normal kind alone: with grade 3, Normal pieces of grades 1
        // to 3 go, and better kinds stay whatever their grade.
        if (piece.type == toInt(eOzmCabinetType::Normal) && piece.grade <= grade)
            proceeds += sell(call.club, piece);
    }
    // Proceeds of 0 stand for no matching piece.
    require(proceeds > 0, Error::SellEquipmentGrade_IsNotEquipmentGrade);
    call.reply.setParam(proceeds);
}

}  // namespace

void installCabinet(Features& features) {
    features.query(eOzmMessage::CabinetList, list);
    features.action(eOzmMessage::WearEquipment, wear);
    features.action(eOzmMessage::DetachEquipment, detach);
    features.action(eOzmMessage::UpgradeEquipment, upgradeInCabinet);
    features.action(eOzmMessage::PlayerUpgradeEquipment, upgradeOnCard);
    features.action(eOzmMessage::CombineEquipment, combine);
    features.action(eOzmMessage::SellEquipment, sellOne);
    features.action(eOzmMessage::SellEquipmentGrade, sellUpToGrade);
}

}  // namespace ozm::local
